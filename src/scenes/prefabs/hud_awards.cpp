// The awards tab: a row of award cards in a masked window that a finger scrolls, each with its picture, a badge that
// waits to be seen, and the reveal that wipes an earned picture in with sparkles; a badge on the tab's button.
#include "economy/awards/award.hpp"
#include "economy/awards/award_items_button_notification.hpp"
#include "economy/awards/award_items_notification_controller.hpp"
#include "economy/awards/award_reveal_effect.hpp"
#include "economy/awards/awards_data.hpp"
#include "economy/awards/unseen_award_item_notification.hpp"
#include "engine/core/object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_objects.hpp"
#include "rooms/arrows_controller.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "shell/ui/pulsate.hpp"

namespace scenes::prefabs::hud {
namespace {
constexpr glm::vec2 kViewport{800.0f, 330.0f};
constexpr glm::vec2 kViewportAt{0.0f, 20.0f};
constexpr glm::vec2 kEntry{200.0f, 250.0f};
// A card and its gap take 220. With the leading gap the window's 800 shows three whole cards, up
// to 680, and 120 of a fourth, which hints that the row goes on.
constexpr float kEntryGap = 20.0f;
constexpr float kPictureSize = 150.0f;
constexpr glm::vec2 kPictureAt{0.0f, 6.0f};
constexpr glm::vec2 kBadgeAt{76.0f, 100.0f};
constexpr float kBadgeSize = 52.0f;
constexpr float kBadgeIcon = 18.0f;
constexpr glm::vec2 kHintSize{70.0f, 70.0f};
// At x 405 the hint sits across the window's right edge, which is at 400, level with the window's
// middle.
constexpr glm::vec2 kHintAt{405.0f, 20.0f};
constexpr glm::vec2 kSpark{10.0f, 10.0f};
constexpr float kSparkleRate = 24.0f;
// The tab reaches 135 by 43 from its centre, so a badge of 40 here hangs over its upper right
// corner.
constexpr glm::vec2 kTabBadgeAt{118.0f, 34.0f};
constexpr float kTabBadge = 40.0f;
// Arrows under the window's two ends light up on the side with more awards to see.
constexpr float kArrowSize = 56.0f;
constexpr float kArrowGap = 14.0f;
constexpr glm::vec2 kArrowBounds{0.02f, 0.98f};
const engine::Color kUnrevealed = engine::Color::Hex(0x8d7fb0, 0.55f);
const engine::Color kEntryTint = engine::Color::Hex(0xfffaf0);

// Builds one reveal effect that is shared: PlaceAwards passes the same object to every card. It
// has the size and offset of a card's picture, so inside a card it lines up with the picture it
// reveals.
engine::Object& RevealTemplate(engine::RectTransform& parent) {
    engine::RectTransform& holder = engine::CreateElement(parent, "AwardReveal", glm::vec2(kPictureSize), kPictureAt);
    auto& reveal = holder.object().AddComponent<AwardRevealEffect>();
    reveal.particleSpawnRate = kSparkleRate;
    engine::RectTransform& picture = engine::CreateElement(holder, "Picture", glm::vec2(kPictureSize));
    auto& image = picture.object().AddComponent<engine::Image>();
    image.preserveAspect = true;
    image.raycastTarget = false;
    reveal.image = engine::Ref<engine::Image>(&image);
    reveal.imgRect = engine::Ref<engine::RectTransform>(&picture);
    // The two spawn points lie 67.5 to either side of the centre, just inside the edges of a
    // picture 150 wide.
    reveal.leftSpawn = engine::Ref<engine::RectTransform>(
        &engine::CreateElement(holder, "Left", kSpark, {-kPictureSize * 0.45f, 0.0f}));
    reveal.rightSpawn = engine::Ref<engine::RectTransform>(
        &engine::CreateElement(holder, "Right", kSpark, {kPictureSize * 0.45f, 0.0f}));
    reveal.particlesMovementTarget = engine::Ref<engine::RectTransform>(&engine::CreateElement(holder, "Row", kSpark));
    // A small burst of three sparkles, 20.4 to 34 in size. It comes back switched off, and so does
    // the whole template below.
    engine::Object& sparkle = StarBurstTemplate(holder, "Sparkle", "particle_sparkle", 3, 34.0f, 40.0f);
    reveal.customParticlePrefab = engine::Ref<engine::Object>(&sparkle);
    holder.object().SetActive(false);
    return holder.object();
}

// Builds one award card and its badge, and returns the badge so that the tab's badge can list it.
// The award must exist before the badge, which keeps a ref to it.
UnseenAwardItemNotification& Entry(engine::RectTransform& content, const AwardEntry& data, glm::vec2 at,
                                   engine::Object& reveal, AwardItemsNotificationController& controller) {
    engine::RectTransform& entry = Sliced(content, data.name, "card", kEntry, at, kEntryTint);
    // Anchored to the left middle of the list, so x counts from the list's left end, as the
    // positions worked out in PlaceAwards expect.
    entry.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    auto& award = entry.object().AddComponent<Award>();
    award.inactiveColor = kUnrevealed;
    award.correspondingItemNames = data.gifts;
    award.awardRevealEffect = engine::Ref<engine::Object>(&reveal);
    // The card itself is the container for the reveal, which makes the shared offset kPictureAt
    // fit both the reveal and the picture.
    award.itemRevealContainer = engine::Ref<engine::Object>(&entry.object());
    engine::RectTransform& picture = Picture(entry, "Picture", data.picture, glm::vec2(kPictureSize), kPictureAt);
    award.visualImage = engine::Ref<engine::Image>(picture.object().GetComponent<engine::Image>());

    engine::RectTransform& badgeHolder = Picture(entry, "Badge", "button_red", glm::vec2(kBadgeSize), kBadgeAt);
    auto& badge = badgeHolder.object().AddComponent<UnseenAwardItemNotification>();
    engine::RectTransform& icon = Picture(badgeHolder, "Icon", "icon_lock", glm::vec2(kBadgeIcon), glm::vec2(0.0f));
    badge.iconImage = engine::Ref<engine::Image>(icon.object().GetComponent<engine::Image>());
    badge.iconRect = engine::Ref<engine::RectTransform>(&icon);
    // The icon is built with the lock, and the badge also gets the gift sprite for its other
    // state.
    badge.lockedIconSprite = engine::Sprites::Find("icon_lock");
    badge.unboxedIconSprite = engine::Sprites::Find("icon_gift");
    badge.award = engine::Ref<Award>(&award);
    // The badge knows its card's rect, while the notification controller holds the rect of the
    // masked window the card scrolls through.
    badge.containerRect = engine::Ref<engine::RectTransform>(&entry);
    badge.notificationController = engine::Ref<AwardItemsNotificationController>(&controller);
    return badge;
}
}  // namespace

// Builds the window first and the list in it, then the arrows, reveal, badges and hint around it.
// The controller is created at the start because each card's badge takes a ref to it.
void PlaceAwards(engine::RectTransform& tab, engine::RectTransform& tabButton, RoomsEnum room) {
    auto& controller = tab.object().AddComponent<AwardItemsNotificationController>();
    engine::RectTransform& viewport = Sliced(tab, "AwardsWindow", "panel_inset", kViewport, kViewportAt);
    // Cuts off whatever of the list lies outside the window. The arrows and the hint are children
    // of the tab instead, since they reach past the window and would be clipped inside it.
    viewport.object().AddComponent<engine::RectMask>();
    // Sliced turns raycasts off; the window needs them back on so that a finger put down between
    // the cards can still drag the list.
    viewport.object().GetComponent<engine::Image>()->raycastTarget = true;
    controller.itemsMaskRect = engine::Ref<engine::RectTransform>(&viewport);

    const std::vector<AwardEntry>& awards = AwardsData::Packaged().Of(room);
    // Each award adds 220 and one more gap closes the row: five awards make 1120, which scrolls in
    // a window of 800, while three make 680, which fits. With no awards the width is just the gap
    // of 20.
    float width = float(awards.size()) * (kEntry.x + kEntryGap) + kEntryGap;
    engine::RectTransform& content = engine::CreateElement(viewport, "AwardsList", {width, kViewport.y});
    // Left anchors together with a left pivot start the list flush with the window's left edge, so
    // extra length runs off to the right.
    content.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    content.pivot = {0.0f, 0.5f};
    auto& scroll = viewport.object().AddComponent<engine::ScrollRect>();
    scroll.content = engine::Ref<engine::RectTransform>(&content);
    scroll.viewport = engine::Ref<engine::RectTransform>(&viewport);
    scroll.vertical = false;

    auto& arrows = viewport.object().AddComponent<ArrowsController>();
    arrows.scrollRect = engine::Ref<engine::ScrollRect>(&scroll);
    arrows.bounds = kArrowBounds;
    arrows.onSprite = engine::Sprites::Find("button_purple");
    arrows.offSprite = engine::Sprites::Find("button_grey");
    // The offset comes to (372, 207), used with both signs from the window's centre. That puts the
    // discs at y -187 with their tops at -159, a gap of 14 under the window's lower edge at -145.
    glm::vec2 arrowAt{kViewport.x * 0.5f - kArrowSize * 0.5f, kViewport.y * 0.5f + kArrowGap + kArrowSize * 0.5f};
    for (bool left : {true, false}) {
        engine::RectTransform& disc =
            Picture(tab, left ? "AwardsArrowLeft" : "AwardsArrowRight", "button_grey", glm::vec2(kArrowSize),
                    kViewportAt + glm::vec2(left ? -arrowAt.x : arrowAt.x, -arrowAt.y));
        Picture(disc, "Arrow", left ? "icon_arrow_left" : "icon_arrow_right", glm::vec2(kArrowSize * 0.6f),
                glm::vec2(0.0f));
        (left ? arrows.leftArrow : arrows.rightArrow) =
            engine::Ref<engine::Image>(disc.object().GetComponent<engine::Image>());
    }

    engine::Object& reveal = RevealTemplate(tab);
    engine::RectTransform& tabBadge = Picture(tabButton, "AwardsBadge", "badge_dot", glm::vec2(kTabBadge), kTabBadgeAt);
    tabBadge.object().AddComponent<Pulsate>().autoStart = true;
    auto& buttonBadge = tabBadge.object().AddComponent<AwardItemsButtonNotification>();
    // The controller reaches the tab's badge through this list, and the tab's badge in turn
    // collects the badge of each card in the loop below.
    controller.buttonNotifications.emplace_back(&buttonBadge);
    for (std::size_t i = 0; i < awards.size(); ++i) {
        // Card centres fall at 120, 340, 560 and so on. The fifth is at 1000 and ends at 1100,
        // leaving the closing gap that the width of 1120 counts in.
        glm::vec2 at{kEntryGap + kEntry.x * 0.5f + float(i) * (kEntry.x + kEntryGap), 0.0f};
        UnseenAwardItemNotification& badge = Entry(content, awards[i], at, reveal, controller);
        buttonBadge.unseenItemNotifications.emplace_back(&badge);
    }

    engine::RectTransform& hint = Picture(tab, "AwardsScrollHint", "button_orange", kHintSize, kHintAt);
    Picture(hint, "Arrow", "icon_arrow_right", kHintSize * 0.6f, glm::vec2(0.0f));
    hint.object().AddComponent<Pulsate>().autoStart = true;
    // The hint starts hidden, and the controller receives it to show when needed.
    hint.object().SetActive(false);
    controller.hint = engine::Ref<engine::Object>(&hint.object());

    // The list counts a badge as seen only once the tab has stood open a moment.
    engine::Ref<AwardItemsNotificationController> list(&controller);
    // A tab button without a Button component is tolerated: the list is still built, but no click
    // reports the panel as open.
    if (auto* open = tabButton.object().GetComponent<engine::Button>())
        open->onClick.Connect(list, [list] {
            if (list) list->OnItemPanelOpen();
        });
}

}  // namespace scenes::prefabs::hud
