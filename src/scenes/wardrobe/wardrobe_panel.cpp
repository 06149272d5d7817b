// The wardrobe's interface: up to four rows of clothes cards on a panel at the right, each a sideways scroll view
// with its arrows and new-item hints; the done button, the next- and previous-pet buttons, and the soft cover that
// fades the screen while the camera moves.
#include "economy/purchases/clothes_purchasable.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/prefabs/hud_parts.hpp"
#include "scenes/wardrobe/wardrobe_parts.hpp"
#include "shell/animation/tween_animator.hpp"
#include "shell/ui/input_helpers.hpp"
#include "shell/ui/pulsate.hpp"
#include "wardrobe/dressup_controller.hpp"
#include "wardrobe/dressup_notification_hint_controller.hpp"

#include <fmt/format.h>

namespace scenes::wardrobe {
namespace {
namespace hud = prefabs::hud;

// Under the pop-ups, over the HUD.
constexpr int kCanvasOrder = hud::kPopupOrder - 1;
// Sized for four rows: the outer rows are centred 249 from the middle and reach 326, which leaves
// 22 of the panel's half height of 348.
constexpr glm::vec2 kPanelSize{540.0f, 696.0f};
constexpr float kPanelInset = 14.0f;
// Twelve more than a row's height, which is the gap between two rows.
constexpr float kRowStep = 166.0f;
constexpr glm::vec2 kRowSize{508.0f, 154.0f};
// Eight wider than a card, so neighbouring cards stand eight units apart.
constexpr float kSlotWidth = 112.0f;
constexpr int kShownSlots = 3;
constexpr float kViewHeight = 146.0f;
constexpr glm::vec2 kCardSize{104.0f, 130.0f};
constexpr float kPictureSize = 78.0f;
constexpr glm::vec2 kPictureAt{0.0f, 14.0f};
constexpr float kArrowSize = 72.0f;
// An arrow spans 180 to 252 from the row's middle. That fits between the view's edge at 168 and
// the row's edge at 254, so a change to the slot width or the number shown has to be checked
// against it.
constexpr float kArrowX = 216.0f;
constexpr float kHintSize = 40.0f;
// Lifts the star from the arrow's centre to its upper rim, where it covers only the arrow's top
// four units.
constexpr glm::vec2 kHintOffset{0.0f, 52.0f};
constexpr glm::vec2 kTagSize{92.0f, 34.0f};
// Puts the tag just inside the card's lower edge: it spans -61 to -27, below the picture, which
// ends at -25.
constexpr glm::vec2 kTagAt{0.0f, -44.0f};
constexpr float kTagIcon = 26.0f;
constexpr float kDoneSize = 124.0f;
constexpr glm::vec2 kDoneAt{96.0f, 96.0f};
constexpr float kChoiceSize = 100.0f;
constexpr glm::vec2 kPreviousAt{76.0f, -30.0f};
// The next-pet button stands just left of the panel.
constexpr float kNextGap = 76.0f;
// In seconds, for both directions of the cover.
constexpr float kFadeDuration = 0.45f;
// The item's picture in the not-bought pop-up: where it stands and how much bigger than drawn.
constexpr glm::vec2 kPopupPictureAt{0.0f, 80.0f};
constexpr float kPopupPictureScale = 2.0f;
const engine::Color kCover = engine::Color::Hex(0xfff0f7);
const engine::Color kPriceText = engine::Color::Hex(0x7a4a12);
const engine::Color kPriceOutline = engine::Color::Hex(0xfff4d6);
const engine::Color kRowTint = engine::Color::Hex(0xffe4f1);
const engine::Color kCardTint = engine::Color::Hex(0xffffff);

// Adds an animator with a single step that takes the object's alpha to the given value. Each call
// adds another component, so an object with two fades needs a reference kept to each; asking it
// for its TweenAnimator would not tell them apart.
TweenAnimator& Fade(engine::Object& cover, float alpha) {
    auto& fade = cover.AddComponent<TweenAnimator>();
    TweenData step;
    step.changeAlpha = true;
    step.alpha = alpha;
    step.duration = kFadeDuration;
    step.easeType = engine::Ease::InOutQuad;
    fade.data.push_back(step);
    return fade;
}

// Makes the full-screen cover with one fade to opaque and one back to clear, and gives both to the
// controller. The caller adds it to the root after the interface, so it lies over the panel and
// buttons and can stay on while they are switched off.
engine::RectTransform& Cover(engine::RectTransform& root, DressUp::DressupController& wardrobe) {
    engine::RectTransform& cover = engine::CreateElement(root, "DressUpCover", glm::vec2(0.0f));
    cover.Stretch();
    auto& image = cover.object().AddComponent<engine::Image>();
    image.color = kCover;
    // Set after the colour, which brings its own alpha. Starting clear lets the fade-in run from
    // nothing.
    image.color.a = 0;
    // The cover is only for show and lets taps through, even when opaque.
    image.raycastTarget = false;
    wardrobe.dressUpFadeIn = engine::Ref<TweenAnimator>(&Fade(cover.object(), 1.0f));
    wardrobe.dressUpFadeOut = engine::Ref<TweenAnimator>(&Fade(cover.object(), 0.0f));
    cover.object().SetActive(false);
    return cover;
}

// The price and ad tags are both made here at one spot on the card, so only one of them should
// show at a time.
engine::RectTransform& Tag(engine::RectTransform& card, std::string name, std::string_view icon) {
    engine::RectTransform& tag =
        hud::Sliced(card, std::move(name), "panel_inset", kTagSize, kTagAt, engine::Color::Hex(0xfff6dc));
    // The icon's centre is at -46 + 18.2 = -27.8, which leaves about five units to the tag's left
    // edge and room for the price on the right.
    hud::Picture(tag, "Icon", icon, glm::vec2(kTagIcon), glm::vec2(-kTagSize.x * 0.5f + kTagIcon * 0.7f, 0.0f));
    return tag;
}

// One card: the item's picture to tap, its price or ad tag, and the cover of a daily item not given yet.
Purchases::ClothesPurchasable& Card(engine::RectTransform& slot, const ClothesSpec& spec) {
    // The card's object carries the item's name, and the name of the item's price bubble is later
    // built from it.
    engine::RectTransform& card = hud::Sliced(slot, spec.name, "card", kCardSize, glm::vec2(0.0f), kCardTint);
    auto& item = card.object().AddComponent<Purchases::ClothesPurchasable>();
    item.price = spec.price;
    item.isFree = spec.free;
    item.priceIsAd = spec.ad;
    // One number becomes two fields: daily 3 gives a daily item for day 3, and 0 gives an ordinary
    // item. The data check has already ruled out a daily item that is also free or paid by ad.
    item.isDaily = spec.daily > 0;
    item.dayToGetOn = spec.daily;

    // The tap area is as large as the card. Its image is see-through but gives the button
    // something to be hit on, so the whole card reacts and not just the picture.
    engine::RectTransform& tap = engine::CreateElement(card, "Try", kCardSize);
    auto& face = tap.object().AddComponent<engine::Image>();
    face.color = engine::Color::Clear();
    auto& button = tap.object().AddComponent<engine::Button>();
    // The handler keeps a Ref and tests it, so a tap after the item is gone does nothing.
    engine::Ref<Purchases::ClothesPurchasable> self(&item);
    button.onClick.Connect(self, [self] {
        if (self) self->PreparePreview();
    });
    engine::RectTransform& picture =
        hud::Picture(tap, "Picture", "clothes-" + spec.name, glm::vec2(kPictureSize), kPictureAt);
    item.previewButton = engine::Ref<engine::Object>(&tap.object());
    item.visual = engine::Ref<engine::Object>(&picture.object());
    // The same sprite as on the card, kept with a place and scale of its own so that the
    // not-bought pop-up can draw it larger.
    item.panelElementSprite = engine::Sprites::Find("clothes-" + spec.name);
    item.panelElementPos = glm::vec3(kPopupPictureAt, 0.0f);
    item.panelElementScale = kPopupPictureScale;

    // Both tags are built for every item, whatever its price, and both are left on. The item holds
    // references to them to show the right one.
    engine::RectTransform& price = Tag(card, "PriceTag", "coin_small");
    item.listPriceText =
        engine::Ref<engine::Text>(&hud::Label(price, "Price", std::to_string(spec.price), 26, glm::vec2(60, 32),
                                              glm::vec2(12, 0), kPriceText, kPriceOutline));
    item.listPriceTag = engine::Ref<engine::Object>(&price.object());
    engine::RectTransform& ad = Tag(card, "AdTag", "icon_video");
    hud::Picture(ad, "Play", "icon_play", glm::vec2(kTagIcon), glm::vec2(14, 0));
    item.listAdTag = engine::Ref<engine::Object>(&ad.object());
    // Only daily items have a cover; for others dailyCover stays empty and must be tested before
    // use. It is the size of the card and added last, so it hides the picture and the tags when it
    // is on.
    if (item.isDaily) {
        engine::RectTransform& daily =
            hud::Sliced(card, "DailyCover", "card", kCardSize, glm::vec2(0.0f), engine::Color::Hex(0xe9ddff));
        hud::Picture(daily, "Gift", "icon_gift", glm::vec2(kPictureSize * 0.8f), kPictureAt);
        hud::Label(daily, "Day", fmt::format("{}", spec.daily), 30, glm::vec2(80, 36), kTagAt, kPriceText,
                   kPriceOutline);
        item.dailyCover = engine::Ref<engine::Object>(&daily.object());
        daily.object().SetActive(false);
    }
    return item;
}

engine::Button& Arrow(engine::RectTransform& row, std::string name, std::string_view icon, float x) {
    return hud::RoundButton(row, std::move(name), "button_pink", icon, kArrowSize, glm::vec2(0.5f), glm::vec2(x, 0.0f));
}

// A star over the row's arrow that says new clothes wait on that side.
engine::Object& Hint(engine::RectTransform& row, std::string name, float x) {
    // Placed from the arrow's x, so the star stays over its arrow if the arrows move.
    engine::RectTransform& hint =
        hud::Picture(row, std::move(name), "icon_star", glm::vec2(kHintSize), glm::vec2(x, 0.0f) + kHintOffset);
    hint.object().AddComponent<Pulsate>();
    // Starts hidden; the row's hint controller gets the reference to show it.
    hint.object().SetActive(false);
    return hint.object();
}

// Builds one row from the outside in: the inset, the clipped view, the sliding content, and a slot
// with a card for each item. The hint controller and arrows come last, since they need the view
// and the cells.
std::vector<Purchases::ClothesPurchasable*> Row(engine::RectTransform& panel, const RowSpec& spec, int index,
                                                DressUp::DressupController& wardrobe) {
    // Counts down from the top: rows 0 to 3 are at 249, 83, -83 and -249. With fewer rows the
    // upper places fill first and the bottom of the panel stays empty.
    const float y = kRowStep * (1.5f - float(index));
    engine::RectTransform& row =
        hud::Sliced(panel, fmt::format("ClothesRow{}", index), "panel_inset", kRowSize, {0.0f, y}, kRowTint);
    const int slots = int(spec.items.size());
    engine::RectTransform& view =
        engine::CreateElement(row, "View", {kSlotWidth * kShownSlots, kViewHeight}, glm::vec2(0.0f));
    // Clips the cards that have scrolled past the three places shown.
    view.object().AddComponent<engine::RectMask>();
    // Gives drags that start between two cards something to land on.
    view.object().AddComponent<engine::Image>().color = engine::Color::Clear();
    // As wide as all its slots: six items make 672 units behind a view of 336, so half of the row
    // is out of sight at any time.
    engine::RectTransform& content = engine::CreateElement(view, "Content", {kSlotWidth * slots, kViewHeight});
    // Anchored and pivoted at the left edge, so position 0 shows the first card. With a centred
    // pivot the row would open with its left half cut off.
    content.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
    content.pivot = {0.0f, 0.5f};
    content.anchoredPosition = glm::vec2(0.0f);
    auto& scroll = view.object().AddComponent<ScrollRectExtended>();
    scroll.viewport = engine::Ref<engine::RectTransform>(&view);
    scroll.content = engine::Ref<engine::RectTransform>(&content);
    scroll.vertical = false;
    scroll.movementType = engine::MovementType::Elastic;
    // Rows are built in index order, so the entry at this index belongs to this row. The arrows
    // below pass the same index to the controller.
    wardrobe.scrollRects.emplace_back(&scroll);

    std::vector<Purchases::ClothesPurchasable*> cells;
    for (int i = 0; i < slots; ++i) {
        engine::RectTransform& slot =
            engine::CreateElement(content, fmt::format("Slot{}", i), {kSlotWidth, kViewHeight});
        slot.SetAnchors({0.0f, 0.5f}, {0.0f, 0.5f});
        // The centre of slot i measured from the content's left edge: 56, 168 and 280 for the
        // first three, which just fill the view.
        slot.anchoredPosition = {kSlotWidth * (float(i) + 0.5f), 0.0f};
        cells.push_back(&Card(slot, spec.items[i]));
    }

    // Watches this row's view for new items out of sight, with one star for each side.
    auto& hints = row.object().AddComponent<DressUp::DressupNotificationHintController>();
    hints.rowIndex = index;
    hints.centerPoint = engine::Ref<engine::Object>(&view.object());
    hints.dressupMaskRect = engine::Ref<engine::RectTransform>(&view);
    hints.leftHint = engine::Ref<engine::Object>(&Hint(row, "LeftHint", -kArrowX));
    hints.rightHint = engine::Ref<engine::Object>(&Hint(row, "RightHint", kArrowX));
    wardrobe.hintControllers.emplace_back(&hints);
    // Each cell can reach its row's hints, so a change to one item can bring the stars up to date.
    for (Purchases::ClothesPurchasable* cell : cells)
        cell->notificationHintController = engine::Ref(&hints);

    engine::Ref<DressUp::DressupController> self(&wardrobe);
    // The index is captured by value, since the parameter is gone by the time the arrow is tapped.
    Arrow(row, "Left", "icon_arrow_left", -kArrowX).onClick.Connect(self, [self, index] {
        if (self) self->ScrollLeft(index);
    });
    Arrow(row, "Right", "icon_arrow_right", kArrowX).onClick.Connect(self, [self, index] {
        if (self) self->ScrollRight(index);
    });
    return cells;
}

// The buttons stand on the interface itself, not on the panel, and each is placed from a screen
// corner or edge. They therefore keep their distance to the sides on any screen width.
void Buttons(engine::RectTransform& ui, DressUp::DressupController& wardrobe) {
    engine::Ref<DressUp::DressupController> self(&wardrobe);
    hud::RoundButton(ui, "DressUpDone", "button_green", "icon_yes", kDoneSize, glm::vec2(0.0f), kDoneAt)
        .onClick.Connect(self, [self] {
            if (self) self->FinishDressUp();
        });
    engine::Button& previous =
        hud::RoundButton(ui, "PreviousPet", "button_purple", "icon_arrow_left", kChoiceSize, {0.0f, 0.5f}, kPreviousAt);
    previous.onClick.Connect(self, [self] {
        if (self) self->ChoosePreviousPet();
    });
    // Measured from the right edge: -(540 + 14 + 76) = -630. The button reaches to -580 and the
    // panel begins at -554, which leaves the same 26 units that the previous-pet button keeps from
    // the left edge.
    engine::Button& next = hud::RoundButton(ui, "NextPet", "button_purple", "icon_arrow_right", kChoiceSize,
                                            {1.0f, 0.5f}, {-(kPanelSize.x + kPanelInset + kNextGap), kPreviousAt.y});
    next.onClick.Connect(self, [self] {
        if (self) self->ChooseNextPet();
    });
    // Previous first, then next. The assignment replaces whatever the list held.
    wardrobe.choiceButtons = {engine::Ref<engine::Object>(&previous.object()),
                              engine::Ref<engine::Object>(&next.object())};
}
}  // namespace

// Call this before the price bubbles and the badge are placed, as both work on the cells returned
// here. The outer list follows the order of the data's rows, which the bubbles rely on to pair a
// cell with its row. The cells are plain pointers to components that live on the scene's objects,
// so they are no good once those are destroyed.
std::vector<std::vector<Purchases::ClothesPurchasable*>> PlaceRows(engine::Scene& scene, const WardrobeData& data,
                                                                   DressUp::DressupController& wardrobe) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "WardrobeCanvas");
    canvas.sortingOrder = kCanvasOrder;
    engine::RectTransform& root = engine::CreateElement(canvas, "WardrobeRoot", glm::vec2(0.0f));
    root.Stretch();
    // The interface and the cover are siblings under the root, so each can be switched on and off
    // without the other.
    engine::RectTransform& ui = engine::CreateElement(root, "DressUpUi", glm::vec2(0.0f));
    ui.Stretch();
    // Taps beside the panel land here, not on the room behind.
    engine::RectTransform& blocker = engine::CreateElement(ui, "Blocker", glm::vec2(0.0f));
    blocker.Stretch();
    blocker.object().AddComponent<engine::Image>().color = engine::Color::Clear();
    engine::RectTransform& panel =
        hud::Sliced(ui, "ClothesPanel", "panel_pink", kPanelSize, glm::vec2(0.0f), engine::Color::Hex(0xfff2f7));
    panel.SetAnchors({1.0f, 0.5f}, {1.0f, 0.5f});
    // Moves the panel in from the right edge by half its width and the inset: -(270 + 14) = -284,
    // so its right side is 14 units from the screen's edge.
    panel.anchoredPosition = {-(kPanelSize.x * 0.5f + kPanelInset), 0.0f};
    std::vector<std::vector<Purchases::ClothesPurchasable*>> cells;
    for (int i = 0; i < int(data.rows.size()); ++i)
        cells.push_back(Row(panel, data.rows[i], i, wardrobe));
    Buttons(ui, wardrobe);
    wardrobe.dressUpUi = engine::Ref<engine::Object>(&ui.object());
    // The interface stays hidden until dressing up begins. The root stays on, so the cover can
    // still be shown.
    ui.object().SetActive(false);
    Cover(root, wardrobe);
    return cells;
}

}  // namespace scenes::wardrobe
