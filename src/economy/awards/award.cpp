/*
 * Decides whether an award is earned and whether its picture is shown plain or tinted. GetUnboxed
 * asks the gifts, SeenUnboxed adds the saved stat, and OnEnable picks the colour from both.
 * Nothing here writes that stat: Reveal only plays the effect and restores the colour.
 */
#include "economy/awards/award.hpp"

#include "economy/awards/award_reveal_effect.hpp"
#include "economy/gifts/gift_box_controller.hpp"
#include "economy/gifts/gift_item.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/scenes/scenes_management.hpp"

#include <algorithm>

void Award::Awake() {
    StatKey();
}

const std::string& Award::StatKey() {
    // A key already set is kept, so the room and object name count only on the first call. An
    // object "Tabby" gives the room's name followed by "_Tabby_award_item_seen". The key names
    // saved progress, so changing its parts loses what was seen.
    if (!savedStatKey.empty()) return savedStatKey;
    RoomsEnum room = RoomsEnum::CatsRoom;
    if (GiftBoxController* gifts = GiftBoxController::instance()) room = gifts->GetRoomEnum();
    savedStatKey = std::string(RoomName(room)) + "_" + object().name() + SEEN_SUFFIX;
    return savedStatKey;
}

void Award::OnEnable() {
    // An award earned but not yet seen stays tinted, which leaves Reveal something to uncover.
    if (visualImage) visualImage->color = SeenUnboxed() ? engine::Color::White() : inactiveColor;
}

void Award::FindNamedItems() {
    std::vector<std::string> missing;
    for (const std::string& name : correspondingItemNames) {
        engine::Object* found = engine::Engine::Current().Find(name, true);
        GiftItem* gift = found ? found->GetComponent<GiftItem>() : nullptr;
        if (gift)
            correspondingItems.emplace_back(gift);
        else
            missing.push_back(name);
    }
    // Found gifts have moved to correspondingItems; only the missing names are kept for the next
    // search, so no gift is added twice.
    correspondingItemNames = std::move(missing);
}

bool Award::GetUnboxed() {
    if (!correspondingItemNames.empty()) FindNamedItems();
    if (!correspondingItemNames.empty()) return false;
    // An empty list passes, while a gift that has since been destroyed counts as not open.
    return std::all_of(correspondingItems.begin(), correspondingItems.end(),
                       [](const auto& item) { return item && item->GetUnboxed(); });
}

bool Award::SeenUnboxed() {
    return GetUnboxed() && SavedStats::GetStat(StatKey(), NEVER_SEEN) == SEEN_UNBOXED;
}

void Award::Reveal(float _duration) {
    if (awardRevealEffect && visualImage) {
        engine::Transform* parent = itemRevealContainer ? &itemRevealContainer->transform() : &transform();
        engine::Object& effect = engine::Instantiate(*awardRevealEffect, parent);
        effect.SetActive(true);
        if (auto* reveal = effect.GetComponent<AwardRevealEffect>())
            reveal->Initialize(visualImage->sprite, visualImage->rectTransform(), _duration);
    }
    engine::Ref<engine::Image> picture = visualImage;
    // The picture itself turns white only when the wipe has run its time, and does so even when
    // there is no effect to play.
    engine::tween::DelayedCall(*this, _duration, [picture] {
        if (picture) picture->color = engine::Color::White();
    }).IgnoreTimeScale();
}
