// The house cards: built from the UI kit's pictures on a canvas of their own above every other one. While the
// full-screen card is up the game's frames stand still, so the card lays itself out and reads the pointer itself.
#include "platform/norva_ads/house_card.hpp"

#include "engine/core/engine.hpp"
#include "engine/input/input.hpp"
#include "engine/render/sprites.hpp"
#include "engine/text/font.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace platform::norva_ads {
namespace {
// Above the framework's ad overlay.
constexpr int kCardSortingOrder = 32000;
constexpr engine::Color kDim{0.10f, 0.07f, 0.16f, 0.88f};
constexpr glm::vec2 kCardSize{980.0f, 600.0f};
constexpr glm::vec2 kPictureSize{900.0f, 440.0f};
// Positions count from the card's centre, with y going up. The picture spans y -170 to 270, and
// the play button, centred at -232 and 120 high, tops out at -172, so the two just clear each
// other; a taller picture needs the button moved.
constexpr glm::vec2 kPicturePosition{0.0f, 50.0f};
constexpr glm::vec2 kCloseSize{104.0f, 104.0f};
// The card's corner is at (490, 300), so the close button straddles it and sticks out by 32 units
// on both sides.
constexpr glm::vec2 kClosePosition{470.0f, 280.0f};
constexpr glm::vec2 kPlaySize{260.0f, 120.0f};
constexpr glm::vec2 kPlayPosition{0.0f, -232.0f};
constexpr glm::vec2 kRingSize{120.0f, 120.0f};
constexpr glm::vec2 kRingPosition{-440.0f, 270.0f};
constexpr glm::vec2 kBadgeSize{84.0f, 84.0f};
constexpr glm::vec2 kBadgePosition{380.0f, -232.0f};
constexpr glm::vec2 kIconSize{64.0f, 64.0f};
constexpr float kCountFontSize = 56.0f;
constexpr float kPopSeconds = 0.3f;
constexpr float kPopFrom = 0.6f;
constexpr float kOvershoot = 1.70158f;
constexpr float kBreathSpeed = 3.0f;
constexpr float kBreathAmount = 0.04f;
// Seconds after the countdown's end before a card that nobody closes closes itself.
constexpr double kLingerSeconds = 3.0;
constexpr const char* kRingSprite = "badge_dot";
constexpr engine::Color kRingColor{1.0f, 0.78f, 0.25f, 1.0f};
constexpr engine::Color kRingTrackColor{1.0f, 0.95f, 0.85f, 1.0f};
constexpr engine::Color kCountColor{0.36f, 0.20f, 0.05f, 1.0f};
constexpr glm::vec2 kPanelSize{300.0f, 190.0f};
constexpr glm::vec2 kPanelMargin{24.0f, 24.0f};
constexpr glm::vec2 kPanelPictureSize{270.0f, 132.0f};
constexpr glm::vec2 kPanelPicturePosition{0.0f, 14.0f};
constexpr glm::vec2 kPanelPlaySize{110.0f, 52.0f};
constexpr glm::vec2 kPanelPlayPosition{0.0f, -70.0f};

// Eases from 0 to 1 and shoots past the end before settling: t = 0 gives 0, t = 0.5 gives about
// 1.09, t = 1 gives exactly 1. Callers clamp t to 1, as the curve keeps rising beyond it.
float OutBack(float t) {
    float u = t - 1.0f;
    return 1.0f + (kOvershoot + 1.0f) * u * u * u + kOvershoot * u * u;
}

engine::Image& AddImage(engine::RectTransform& element, const char* sprite, bool sliced = false) {
    auto& image = element.object().AddComponent<engine::Image>();
    image.sprite = engine::Sprites::Find(sprite);
    if (sliced) image.type = engine::ImageType::Sliced;
    return image;
}

// A glossy button with a centred icon.
engine::RectTransform& AddButton(engine::Object& parent, std::string name, const char* face, const char* icon,
                                 glm::vec2 size, glm::vec2 position) {
    engine::RectTransform& button = engine::CreateElement(parent, std::move(name), size, position);
    AddImage(button, face, true);
    engine::RectTransform& picture = engine::CreateElement(button.object(), "Icon", kIconSize);
    // The icon lets pointer hits through, so the button's face beneath it stays the target.
    AddImage(picture, icon).raycastTarget = false;
    return button;
}

// An element that is gone, hidden or under a hidden parent can't be hit, so a press where the
// close button will later appear does nothing.
bool Hit(const engine::Ref<engine::RectTransform>& element, glm::vec2 screen) {
    return element && element->object().activeInHierarchy() && element->ContainsScreenPoint(screen);
}
}  // namespace

HouseCard::HouseCard(std::string picture, std::string badge_icon, double seconds, bool closable_early,
                     double close_itself_after, CardEvents events)
    : picture_(std::move(picture)),
      badge_icon_(std::move(badge_icon)),
      seconds_(seconds),
      closable_early_(closable_early),
      close_itself_after_(close_itself_after),
      events_(std::move(events)) {
    Build();
}

HouseCard::~HouseCard() {
    // The card may outlive the engine at shutdown, hence the check. Destroying a card that is
    // still open sends no closed event; only Close does that.
    if (root_ && engine::Engine::Exists()) engine::Engine::Current().DestroyImmediate(*root_);
}

void HouseCard::Build() {
    engine::Engine& engine = engine::Engine::Current();
    engine::Canvas& canvas = engine::CreateCanvas(engine.persistentScene(), "NorvaAdsCard");
    canvas.sortingOrder = kCardSortingOrder;
    root_ = canvas.object();
    engine::RectTransform& dim = engine::CreateElement(canvas.object(), "Dim", glm::vec2(0.0f));
    dim.Stretch();
    dim.object().AddComponent<engine::Image>().color = kDim;

    engine::RectTransform& card = engine::CreateElement(canvas.object(), "Card", kCardSize);
    AddImage(card, "panel_mint", true);
    card_ = card;
    engine::RectTransform& picture = engine::CreateElement(card.object(), "Picture", kPictureSize, kPicturePosition);
    AddImage(picture, picture_.c_str()).preserveAspect = true;
    play_ = AddButton(card.object(), "NorvaAdsPlay", "button_green", "icon_play", kPlaySize, kPlayPosition);
    engine::RectTransform& badge = engine::CreateElement(card.object(), "Kind", kBadgeSize, kBadgePosition);
    AddImage(badge, badge_icon_.c_str()).raycastTarget = false;

    // The whole disc stays faintly in place, so that the part the countdown has used up still reads as a ring.
    engine::RectTransform& track = engine::CreateElement(card.object(), "CountdownTrack", kRingSize, kRingPosition);
    engine::Image& track_image = AddImage(track, kRingSprite);
    track_image.color = kRingTrackColor;
    track_image.raycastTarget = false;
    engine::RectTransform& ring = engine::CreateElement(card.object(), "Countdown", kRingSize, kRingPosition);
    engine::Image& ring_image = AddImage(ring, kRingSprite);
    // A radial fill starting at the top lets Layout drain the ring by changing fillAmount alone,
    // over the track of the same size and place.
    ring_image.type = engine::ImageType::Filled;
    ring_image.fillMethod = engine::FillMethod::Radial360;
    ring_image.fillOrigin = engine::FillOrigin::Top;
    ring_image.color = kRingColor;
    ring_ = ring_image;
    engine::RectTransform& count = engine::CreateElement(ring.object(), "Seconds", kRingSize);
    auto& text = count.object().AddComponent<engine::Text>();
    text.style.font = engine::Font::Default();
    text.style.fontSize = kCountFontSize;
    text.style.color = kCountColor;
    text.style.horizontal = engine::HorizontalAlign::Center;
    text.style.vertical = engine::VerticalAlign::Middle;
    text.raycastTarget = false;
    count_ = text;

    close_ = AddButton(card.object(), "NorvaAdsClose", "button_red", "icon_close", kCloseSize, kClosePosition);
    // Unless the card is closable early, the button stays hidden until Tick sees the countdown
    // end, and TapClose relies on that state to refuse early taps.
    close_->object().SetActive(closable_early_);
    engine.FlushWakes();
    // Places everything for elapsed time 0, so the card starts at scale 0.6 with the full count
    // before the first Tick.
    Layout();
}

void HouseCard::Layout() {
    if (!card_ || !count_ || !ring_) return;
    // The pop is over after 0.3 s. Halfway, OutBack gives about 1.09 and the scale is 0.6 + 0.4 *
    // 1.09, about 1.04; from then on it settles at 1.
    float pop = std::min(1.0f, float(elapsed_) / kPopSeconds);
    float scale = kPopFrom + (1.0f - kPopFrom) * OutBack(pop);
    card_->transform().SetLocalScale(glm::vec3(scale, scale, 1.0f));
    if (play_) {
        // The play button swings between 0.96 and 1.04 of its size, one full breath taking about
        // 2.1 s.
        float breath = 1.0f + kBreathAmount * std::sin(float(elapsed_) * kBreathSpeed);
        play_->transform().SetLocalScale(glm::vec3(breath, breath, 1.0f));
    }
    double left = std::max(0.0, seconds_ - elapsed_);
    // Rounding up keeps a number on screen until the time is really used up: 4.2 s left shows 5,
    // and 0.1 s left shows 1. Once finished, the text is empty instead of 0.
    count_->text = finished_ ? std::string() : fmt::format("{}", int(std::ceil(left)));
    // A countdown of zero seconds gives an empty ring rather than a division by zero.
    ring_->fillAmount = seconds_ > 0 ? float(left / seconds_) : 0.0f;
    if (root_)
        if (auto* canvas = root_->GetComponent<engine::Canvas>()) canvas->Rebuild();
}

void HouseCard::Tick(double real_seconds) {
    if (!open_) return;
    elapsed_ += real_seconds;
    // The flag makes the finished event fire once, and it is set before the callback, so Layout
    // and Close already see the ended state. The close button also appears before the pointer is
    // read, so a press in this same tick can use it.
    if (!finished_ && elapsed_ >= seconds_) {
        finished_ = true;
        if (close_) close_->object().SetActive(true);
        if (events_.finished) events_.finished();
    }
    Layout();
    if (engine::Input::GetMouseButtonDown(0)) {
        glm::vec2 pointer = engine::Input::mousePosition();
        // The close button is asked first and ends the tick, so one press never counts as both a
        // close and a click. A press on the play button leaves the card open and the time checks
        // below still run.
        if (Hit(close_, pointer)) return TapClose();
        if (Hit(play_, pointer)) TapCard();
    }
    // A negative close_itself_after turns the early exit off. With a 5 s countdown, a value of 2
    // closes the card at 2 s as early; with -1 an untouched card closes at 8 s, after the linger.
    bool gave_up = close_itself_after_ >= 0 && elapsed_ >= close_itself_after_;
    if (gave_up || elapsed_ >= seconds_ + kLingerSeconds) Close();
}

void HouseCard::TapClose() {
    if (open_ && close_ && close_->object().activeSelf()) Close();
}

void HouseCard::TapCard() {
    // A click neither closes the card nor stops the countdown, and each further tap reports again
    // while the card is open.
    if (open_ && events_.clicked) events_.clicked();
}

void HouseCard::Close() {
    if (!open_) return;
    // Cleared before the callback, so a nested or repeated Close returns at once and the closed
    // event is sent a single time. The objects are only hidden here; the destructor removes them.
    open_ = false;
    if (root_) root_->SetActive(false);
    // Early means that the countdown had not ended, whoever closed the card: a tap on a button
    // shown from the start counts just like the card closing itself.
    if (events_.closed) events_.closed(!finished_);
}

PanelCard::PanelCard(std::string picture, int offset_x, int offset_y, std::function<void()> clicked) {
    engine::Engine& engine = engine::Engine::Current();
    engine::Canvas& canvas = engine::CreateCanvas(engine.persistentScene(), "NorvaAdsPanel");
    canvas.sortingOrder = kCardSortingOrder;
    root_ = canvas.object();
    engine::RectTransform& panel = engine::CreateElement(canvas.object(), "Panel", kPanelSize);
    // With anchors and pivot all at zero, the position is the distance from the canvas's lower
    // left corner to the panel's own. An offset of (10, 0) puts it at (34, 24).
    panel.SetAnchors(glm::vec2(0.0f), glm::vec2(0.0f));
    panel.pivot = glm::vec2(0.0f);
    panel.anchoredPosition = kPanelMargin + glm::vec2(float(offset_x), float(offset_y));
    AddImage(panel, "panel_pink", true);
    engine::RectTransform& image =
        engine::CreateElement(panel.object(), "Picture", kPanelPictureSize, kPanelPicturePosition);
    AddImage(image, picture.c_str()).preserveAspect = true;
    engine::RectTransform& play =
        AddButton(panel.object(), "NorvaAdsPanelPlay", "button_green", "icon_play", kPanelPlaySize, kPanelPlayPosition);
    // Unlike the full-screen card, the panel has no Tick of its own; clicks arrive through the
    // engine's button while the game runs.
    auto& button = play.object().AddComponent<engine::Button>();
    button.onClick.Connect(std::move(clicked));
    engine.FlushWakes();
}

PanelCard::~PanelCard() {
    if (root_ && engine::Engine::Exists()) engine::Destroy(*root_);
}

}  // namespace platform::norva_ads
