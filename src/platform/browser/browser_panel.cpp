/*
 * Builds and removes the one panel that can be on screen, as a tree of UI elements on a canvas of
 * its own. ShowPanel clears any earlier panel, makes the canvas, has Build fill it and stores a
 * reference in Shown, the only state kept between calls. HidePanel destroys the canvas through
 * that reference. The close button leads back here: its handler hides the panel first and then
 * runs the caller's callback.
 */
#include "platform/browser/browser_panel.hpp"

#include "platform/browser/browser_library.hpp"

#include "engine/core/engine.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"

namespace platform::browser {
namespace {
using namespace engine;

// Above the game's own canvases, as a browser window covers the app.
constexpr int kPanelSortingOrder = 30000;
// The sizes depend on each other. Measured from the card's centre, the view spans y -275 to 195
// and the title 235 to 295. The title ends at x 400 and the close button starts at 434, so
// widening one means moving the other.
constexpr glm::vec2 kCardSize{1040.0f, 620.0f};
constexpr glm::vec2 kViewSize{960.0f, 470.0f};
constexpr glm::vec2 kViewPosition{0.0f, -40.0f};
constexpr glm::vec2 kTitleSize{860.0f, 60.0f};
constexpr glm::vec2 kTitlePosition{-30.0f, 265.0f};
constexpr glm::vec2 kCloseSize{72.0f, 72.0f};
constexpr glm::vec2 kClosePosition{470.0f, 260.0f};
constexpr float kTitleFontSize = 34.0f;
constexpr float kBodyFontSize = 26.0f;
constexpr float kCloseFontSize = 40.0f;
constexpr Color kBackdrop = Color::Hex(0x000000, 0.6f);
constexpr Color kCard = Color::Hex(0xfdf8ef);
constexpr Color kInk = Color::Hex(0x3b2f2a);
constexpr Color kCloseColor = Color::Hex(0xe8664f);

Ref<Object>& Shown() {
    static Ref<Object> panel;
    return panel;
}

Text& AddText(RectTransform& rect, const std::string& content, float size, HorizontalAlign align) {
    auto& text = rect.object().AddComponent<Text>();
    text.text = content;
    text.style.fontSize = size;
    text.style.color = kInk;
    text.style.horizontal = align;
    // Page text may hold decoded angle brackets, such as "&lt;b&gt;" in the source; they must show
    // as written, not act as markup.
    text.style.richText = false;
    return text;
}

void Build(Canvas& canvas, const std::string& title, const std::string& body, std::function<void()> closed) {
    RectTransform& backdrop = CreateElement(canvas, "Backdrop", glm::vec2(0.0f));
    backdrop.Stretch();
    backdrop.object().AddComponent<Image>().color = kBackdrop;

    RectTransform& card = CreateElement(backdrop, "Card", kCardSize);
    card.object().AddComponent<Image>().color = kCard;

    RectTransform& heading = CreateElement(card, "Title", kTitleSize, kTitlePosition);
    AddText(heading, title, kTitleFontSize, HorizontalAlign::Left).style.wrap = false;

    RectTransform& view = CreateElement(card, "Viewport", kViewSize, kViewPosition);
    view.object().AddComponent<RectMask>();
    view.object().AddComponent<Image>().color = Color::Clear();
    RectTransform& content = CreateElement(view, "Text", glm::vec2(0.0f));
    // Anchored along the view's top edge with the pivot at the top, so that the height the fitter
    // sets extends downwards and the page starts at its first line.
    content.SetAnchors({0.0f, 1.0f}, {1.0f, 1.0f});
    content.pivot = {0.5f, 1.0f};
    AddText(content, body, kBodyFontSize, HorizontalAlign::Left);
    content.object().AddComponent<ContentSizeFitter>().fitHeight = true;
    auto& scroll = view.object().AddComponent<ScrollRect>();
    scroll.viewport = Ref<RectTransform>(view);
    scroll.content = Ref<RectTransform>(content);
    scroll.horizontal = false;
    scroll.movementType = MovementType::Clamped;

    RectTransform& close = CreateElement(card, "Close", kCloseSize, kClosePosition);
    close.object().AddComponent<Image>().color = kCloseColor;
    auto& button = close.object().AddComponent<Button>();
    RectTransform& cross = CreateElement(close, "Label", glm::vec2(0.0f));
    cross.Stretch();
    auto& label = AddText(cross, "X", kCloseFontSize, HorizontalAlign::Center);
    label.style.vertical = VerticalAlign::Middle;
    label.style.color = Color::White();
    button.onClick.Connect(Ref<Button>(button), [closed = std::move(closed)] {
        // The copy keeps the callback usable even if removing the panel releases this handler. The
        // panel goes before the call, so a callback that shows another page does not have its new
        // panel hidden again.
        auto then = closed;
        HidePanel();
        if (then) then();
    });
}
}  // namespace

void ShowPanel(const std::string& title, const std::string& text, std::function<void()> closed) {
    // A page replaced here goes without its `closed` callback being run, since only the button's
    // handler calls it.
    HidePanel();
    Engine& engine = Engine::Current();
    Canvas& canvas = CreateCanvas(engine.persistentScene(), std::string(kPanelName));
    canvas.sortingOrder = kPanelSortingOrder;
    Build(canvas, title, text, std::move(closed));
    Shown() = Ref<Object>(canvas.object());
}

void HidePanel() {
    // At the end of the frame, so that the close button may hide its own panel.
    if (Object* panel = Shown().get()) Engine::Current().Destroy(*panel);
    Shown() = {};
}

}  // namespace platform::browser
