/*
 * Shows a room's gained gifts on a badge, and points a mini-game's room buttons, badges and
 * progress handler at the room the player came from. The controller finds that room by comparing
 * scene names with ScenesManagement::previousRoomName, which it fills from correspondingScene when
 * empty. It then hands the room to its listed badges, which read their count from GiftStatus.
 */
#include "economy/gifts/gift_gained_tracker.hpp"

#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_progress_handler_controller.hpp"
#include "economy/gifts/gift_status.hpp"
#include "engine/core/engine.hpp"
#include "engine/ui/text.hpp"
#include "framework/logging/log.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/ui/button_on_click.hpp"

#include <algorithm>

void GiftGainedTracker::OnEnable() {
    if (container) container->SetActive(false);
    TryToShowGainedGifts();
}

void GiftGainedTracker::TryToShowGainedGifts() {
    int count = GiftStatus::GetGiftGainedCount(room);
    // A count of zero leaves the container as it is; the hiding is done by OnEnable.
    if (count <= 0) return;
    if (container) container->SetActive(true);
    if (giftCountText) giftCountText->text = std::to_string(count);
}

void GiftProgressHandlerController::Start() {
    if (!registered()) return;
    if (ScenesManagement::previousRoomName.empty())
        ScenesManagement::previousRoomName = std::string(SceneName(correspondingScene));
    struct Candidate {
        Scenes scene;
        engine::Ref<GiftBoxProgressHandler> handler;
    };
    for (const Candidate& candidate : {Candidate{Scenes::CatsRoom, catsGiftProgressHandler},
                                       Candidate{Scenes::HorsesRoom, horsesGiftProgressHandler},
                                       Candidate{Scenes::BearsRoom, bearsGiftProgressHandler}}) {
        if (SceneName(candidate.scene) != ScenesManagement::previousRoomName) continue;
        if (candidate.handler) candidate.handler->object().SetActive(true);
        for (const auto& button : roomButtons)
            if (button) button->scene = int(candidate.scene);
        // The handler's own room wins over the one derived from the scene; CatsRoom remains only
        // when neither gives an answer.
        RoomsEnum room = SceneRoom(candidate.scene).value_or(RoomsEnum::CatsRoom);
        if (candidate.handler) room = candidate.handler->GetRoomsEnum();
        for (const auto& tracker : giftGainedTrackers)
            if (tracker) tracker->SetRoom(room);
        break;
    }
}

// Returns the trackers that Start would not reach: one absent from giftGainedTrackers keeps the
// room it was set up with.
std::vector<GiftGainedTracker*> GiftProgressHandlerController::Validate() const {
    std::vector<GiftGainedTracker*> missing;
    for (GiftGainedTracker* tracker : engine::Engine::Current().FindAll<GiftGainedTracker>(true)) {
        bool listed = std::any_of(giftGainedTrackers.begin(), giftGainedTrackers.end(),
                                  [tracker](const auto& ref) { return ref.get() == tracker; });
        if (!listed) missing.push_back(tracker);
    }
    if (!missing.empty()) Log::Error("'GiftProgressHandlerController' is missing 'GiftGainedTracker'", &object());
    return missing;
}
