/*
 * Shows a caption for the chosen option and builds the open list as temporary objects. Show
 * creates a catcher and then the list under the canvas root, and Hide destroys both. The reference
 * to the list doubles as the open or closed state. Clicks on rows and on the catcher come back
 * through a Ref to the dropdown, and both public setters go through Set, which clamps, updates the
 * caption and notifies.
 */
#include "engine/ui/dropdown.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/layout.hpp"

#include <algorithm>

namespace engine {
namespace {
constexpr float kTextInset = 16;
// Room above and below the rows, so that the list's rounded rim shows.
constexpr float kListPadding = 8;

// A full-canvas catcher behind the list: tapping it closes the list without reaching what lies below.
class DropdownBlocker : public Component, public PointerClickHandler {
public:
    Ref<Dropdown> owner;
    void OnPointerClick(PointerEventData&) override {
        if (Dropdown* dropdown = owner.get()) dropdown->Hide();
    }
};

class DropdownItem : public Component, public PointerClickHandler {
public:
    Ref<Dropdown> owner;
    int index = 0;
    void OnPointerClick(PointerEventData&) override {
        Dropdown* dropdown = owner.get();
        if (!dropdown) return;
        // The list is closed before the value is set, so listeners of onValueChanged find
        // isExpanded() false.
        dropdown->Hide();
        dropdown->SetValue(index);
    }
};
}  // namespace

void Dropdown::SetValue(int value) {
    Set(value, true);
}

void Dropdown::SetValueWithoutNotify(int value) {
    Set(value, false);
}

void Dropdown::Set(int value, bool notify) {
    // Out-of-range values go to the nearest option: with three options, 7 becomes 2. The empty
    // case is split off because std::clamp must not get an upper bound of -1 below its lower bound
    // of 0.
    value = options.empty() ? 0 : std::clamp(value, 0, int(options.size()) - 1);
    bool changed = value != value_;
    value_ = value;
    // The caption is refreshed even when the index is unchanged, so setting the same value again
    // picks up edited option texts.
    RefreshCaption();
    if (changed && notify) onValueChanged.Emit(value_);
}

void Dropdown::RefreshCaption() {
    if (Text* caption = captionText.get())
        caption->text = options.empty() ? std::string() : options[std::size_t(value_)];
}

void Dropdown::Start() {
    RefreshCaption();
}

void Dropdown::OnPointerClick(PointerEventData&) {
    if (!IsInteractable()) return;
    if (isExpanded())
        Hide();
    else
        Show();
}

void Dropdown::Show() {
    Canvas* canvas = object().GetComponentInParent<Canvas>();
    auto* own = object().GetComponent<RectTransform>();
    if (isExpanded() || !canvas || !own) return;
    // Lays the canvas out now, because the corners read below decide where the list goes and how
    // wide it is.
    canvas->Rebuild();
    Scene& scene = object().scene();
    Transform& root = canvas->transform();

    // Created before the list, so that the list comes later in the hierarchy and wins the clicks
    // where the two overlap.
    Object& blocker = scene.Create("Dropdown Blocker", &root);
    blocker.AddComponent<RectTransform>().Stretch();
    auto& catcher = blocker.AddComponent<Image>();
    // Invisible, yet it still catches taps: picking tests the graphic's rectangle, not its colour.
    catcher.color = Color::Clear();
    blocker.AddComponent<DropdownBlocker>().owner = Ref<Dropdown>(this);
    blocker_ = Ref<Object>(blocker);

    // The list hangs below the dropdown, as wide as it, in canvas space.
    auto corners = own->canvasCorners();
    Rect canvas_rect = canvas->rootRect();
    float width = corners[3].x - corners[0].x;
    // Three options at the default height of 64 give 3 * 64 + 2 * 8 = 208.
    float height = itemHeight * float(options.size()) + 2 * kListPadding;
    Object& list = scene.Create("Dropdown List", &root);
    auto& list_rect = list.AddComponent<RectTransform>();
    // Anchored to the canvas's bottom left corner with the pivot at the list's top left, so the
    // position is the dropdown's bottom left corner measured from the canvas minimum. A corner at
    // (-100, 20) on a canvas that starts at (-960, -540) gives (860, 560).
    list_rect.anchorMin = list_rect.anchorMax = glm::vec2(0.0f);
    list_rect.pivot = {0.0f, 1.0f};
    list_rect.anchoredPosition = corners[0] - canvas_rect.min();
    list_rect.sizeDelta = {width, height};
    auto& background = list.AddComponent<Image>();
    background.sprite = listSprite;
    background.type = listSprite && listSprite->sliced() ? ImageType::Sliced : ImageType::Simple;
    background.color = listColor;
    auto& column = list.AddComponent<VerticalLayoutGroup>();
    column.controlChildWidth = column.controlChildHeight = true;
    column.childForceExpandWidth = true;
    column.padding = {0, 0, kListPadding, kListPadding};
    list_ = Ref<Object>(list);

    for (std::size_t i = 0; i < options.size(); ++i) {
        Object& row = list.CreateChild(options[i]);
        row.AddComponent<RectTransform>();
        row.AddComponent<LayoutElement>().preferredSize = {width, itemHeight};
        auto& highlight = row.AddComponent<Image>();
        highlight.sprite = itemSprite;
        highlight.color = int(i) == value_ ? itemColor : Color::Clear();
        auto& pick = row.AddComponent<DropdownItem>();
        pick.owner = Ref<Dropdown>(this);
        pick.index = int(i);
        Object& label = row.CreateChild("Label");
        auto& label_rect = label.AddComponent<RectTransform>();
        label_rect.Stretch();
        // On a stretched rectangle sizeDelta is added to the parent's size, so the label is 32
        // units narrower than its row.
        label_rect.sizeDelta = {-2 * kTextInset, 0};
        auto& text = label.AddComponent<Text>();
        // The caption's style is copied first, since the two settings after it must override it.
        // With rich text off, an option holding markup characters is shown literally.
        if (Text* caption = captionText.get()) text.style = caption->style;
        text.style.vertical = VerticalAlign::Middle;
        text.style.richText = false;
        text.text = options[i];
    }
}

// Does nothing when the list is closed. Clearing the references makes isExpanded() false at once,
// whenever the destroyed objects really go away.
void Dropdown::Hide() {
    if (Object* list = list_.get()) Destroy(*list);
    if (Object* blocker = blocker_.get()) Destroy(*blocker);
    list_ = nullptr;
    blocker_ = nullptr;
}

std::vector<Object*> Dropdown::items() const {
    std::vector<Object*> rows;
    if (Object* list = list_.get())
        for (Transform* child : list->transform().children())
            rows.push_back(&child->object());
    return rows;
}

// The list and the catcher hang under the canvas root, not under the dropdown, so they would stay
// on screen if they were not removed here and in OnDestroy.
void Dropdown::OnDisable() {
    Selectable::OnDisable();
    Hide();
}

void Dropdown::OnDestroy() {
    Hide();
}

}  // namespace engine
