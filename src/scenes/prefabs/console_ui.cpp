/*
 * Builds the console's controls out of engine UI components. Each builder adds its graphics and
 * child elements first, then the control component, and points that component at the children it
 * drives. Anchor does the placing for nearly all of them, and Fill is its common case. Elements
 * are created under the parent's RectTransform, which is dereferenced directly, so every parent
 * passed in must already have one.
 */
#include "scenes/prefabs/console_ui.hpp"

#include "engine/core/object.hpp"
#include "engine/text/font.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_objects.hpp"

namespace scenes::prefabs::console_ui {
namespace {
using engine::RectTransform;
constexpr float kPadding = 6.0f;
constexpr float kCheckSize = 24.0f;
constexpr engine::Color kCheck = engine::Color::Hex(0x6ee7a0);
constexpr engine::Color kCheckFrame = engine::Color::Hex(0x09080e);

// Buttons are tapped, never pressed in: no squash.
void Flat(engine::Selectable& control) {
    control.pressedScale = 1.0f;
}
}  // namespace

RectTransform& Anchor(RectTransform& rect, glm::vec2 anchor_min, glm::vec2 anchor_max, glm::vec2 offset_min,
                      glm::vec2 offset_max) {
    rect.SetAnchors(anchor_min, anchor_max);
    // sizeDelta is the size beyond the span between the anchors, so it goes negative when the
    // element is inset: offsets of 8 and -8 on stretched anchors give -16.
    rect.sizeDelta = offset_max - offset_min;
    // The position is that of the pivot, not of a corner. With offsets 8 and -8 and a pivot of 0.5
    // it comes to 8 - 16 * 0.5 = 0, which is centred. The pivot in force at this moment is used,
    // so changing it later moves an element whose sizeDelta is not zero.
    rect.anchoredPosition = offset_min + rect.sizeDelta * rect.pivot;
    return rect;
}

RectTransform& Fill(engine::Object& parent, std::string name, float margin) {
    RectTransform& rect = engine::CreateElement(*parent.GetComponent<RectTransform>(), std::move(name), glm::vec2(0));
    return Anchor(rect, {0, 0}, {1, 1}, glm::vec2(margin), glm::vec2(-margin));
}

RectTransform& Box(engine::Object& parent, std::string name, engine::Color color) {
    RectTransform& rect = Fill(parent, std::move(name));
    rect.object().AddComponent<engine::Image>().color = color;
    return rect;
}

RectTransform& Line(engine::Object& list, std::string name, float height) {
    // The width of 100 is only a starting value: the column made by List controls its children's
    // width and stretches them. The height is the part that lasts.
    return engine::CreateElement(*list.GetComponent<RectTransform>(), std::move(name), {100.0f, height});
}

engine::Text& Label(RectTransform& rect, std::string text, float size) {
    auto& label = rect.object().AddComponent<engine::Text>();
    label.text = std::move(text);
    label.style.font = engine::Font::Default();
    label.style.fontSize = size;
    label.style.color = kInk;
    label.style.horizontal = engine::HorizontalAlign::Left;
    label.style.vertical = engine::VerticalAlign::Middle;
    label.style.wrap = true;
    // The text must not catch touches, or it would cover the button, field or switch it is laid
    // on.
    label.raycastTarget = false;
    return label;
}

engine::Text& FillLabel(engine::Object& parent, std::string name, std::string text, float size) {
    return Label(Fill(parent, std::move(name), kPadding), std::move(text), size);
}

engine::Button& TextButton(RectTransform& rect, std::string label, engine::Color color) {
    rect.object().AddComponent<engine::Image>().color = color;
    auto& button = rect.object().AddComponent<engine::Button>();
    Flat(button);
    // The label is a child, because the button's own object already carries the background image
    // as its graphic.
    engine::Text& text = FillLabel(rect.object(), "Label", std::move(label), kSmallSize);
    text.style.horizontal = engine::HorizontalAlign::Center;
    return button;
}

engine::InputField& Field(RectTransform& rect, std::string placeholder) {
    rect.object().AddComponent<engine::Image>().color = kField;
    // Placeholder and typed text fill the same area with the same margin, so the typed text begins
    // where the hint stood.
    engine::Text& hint = FillLabel(rect.object(), "Placeholder", std::move(placeholder));
    hint.color = kDim;
    engine::Text& typed = FillLabel(rect.object(), "Text", "");
    // Label turns wrapping on; the field holds one line, so it is turned off again here.
    typed.style.wrap = false;
    auto& field = rect.object().AddComponent<engine::InputField>();
    Flat(field);
    field.textComponent = &typed;
    field.placeholder = &hint;
    field.caretColor = kInk;
    return field;
}

engine::Toggle& Switch(RectTransform& rect, std::string label) {
    rect.object().AddComponent<engine::Image>().color = kRow;
    RectTransform& frame = engine::CreateElement(rect, "Box", glm::vec2(kCheckSize));
    // Anchored to the middle of the left edge: x runs from 6 to 30 and y from -12 to 12, a 24-unit
    // square that stays centred whatever the row's height.
    Anchor(frame, {0, 0.5f}, {0, 0.5f}, {kPadding, -kCheckSize / 2}, {kPadding + kCheckSize, kCheckSize / 2});
    frame.object().AddComponent<engine::Image>().color = kCheckFrame;
    RectTransform& mark = Fill(frame.object(), "Check", 4.0f);
    auto& check = mark.object().AddComponent<engine::Image>();
    check.color = kCheck;
    check.raycastTarget = false;
    RectTransform& text = engine::CreateElement(rect, "Label", glm::vec2(0));
    // The label starts at 24 + 2 * 6 = 36, one padding to the right of the box.
    Anchor(text, {0, 0}, {1, 1}, {kCheckSize + 2 * kPadding, 0}, {-kPadding, 0});
    Label(text, std::move(label));
    auto& toggle = rect.object().AddComponent<engine::Toggle>();
    Flat(toggle);
    // The toggle's graphic is the inner mark alone, so the frame stays visible when the switch is
    // off.
    toggle.graphic = &check;
    return toggle;
}

engine::Dropdown& Choice(RectTransform& rect) {
    rect.object().AddComponent<engine::Image>().color = kField;
    engine::Text& caption = FillLabel(rect.object(), "Caption", "");
    auto& dropdown = rect.object().AddComponent<engine::Dropdown>();
    Flat(dropdown);
    dropdown.captionText = &caption;
    dropdown.listColor = kRow;
    dropdown.itemColor = kButton;
    // List entries are as tall as a row of a page's top bar.
    dropdown.itemHeight = kBarHeight;
    return dropdown;
}

engine::Slider& Bar(RectTransform& rect) {
    rect.object().AddComponent<engine::Image>().color = kField;
    RectTransform& fill = Fill(rect.object(), "Fill", kPadding);
    auto& fill_image = fill.object().AddComponent<engine::Image>();
    fill_image.color = kButton;
    fill_image.raycastTarget = false;
    // The handle moves in an area with the same inset as the fill, so the handle's travel and the
    // fill's full length cover the same span.
    RectTransform& area = Fill(rect.object(), "HandleArea", kPadding);
    RectTransform& handle = engine::CreateElement(area, "Handle", glm::vec2(kCheckSize));
    // The handle is 24 wide, centred on its anchor. The extra padding above and below cancels the
    // area's inset, so it stands as tall as the whole bar.
    Anchor(handle, {0, 0}, {0, 1}, {-kCheckSize / 2, -kPadding}, {kCheckSize / 2, kPadding});
    auto& knob = handle.object().AddComponent<engine::Image>();
    knob.color = kCheck;
    knob.raycastTarget = false;
    auto& slider = rect.object().AddComponent<engine::Slider>();
    Flat(slider);
    slider.fillRect = &fill;
    slider.handleRect = &handle;
    return slider;
}

ScrollList List(RectTransform& view, float spacing) {
    view.object().AddComponent<engine::RectMask>();
    // The clear image shows nothing but gives the view a surface to touch, so a drag that starts
    // between lines can still scroll.
    view.object().AddComponent<engine::Image>().color = engine::Color::Clear();
    RectTransform& content = engine::CreateElement(view, "Content", glm::vec2(0));
    Anchor(content, {0, 1}, {1, 1}, {0, 0}, {0, 0});
    // With the pivot on the top edge the content grows downward as lines are added, and the first
    // line stays put. Setting it after Anchor is harmless here, since all offsets are zero and the
    // position is zero for any pivot.
    content.pivot = {0.5f, 1.0f};
    auto& column = content.object().AddComponent<engine::VerticalLayoutGroup>();
    column.spacing = spacing;
    column.controlChildWidth = true;
    column.childForceExpandWidth = true;
    column.padding = {kPadding, kPadding, kPadding, kPadding};
    // The content's height follows the column's lines; the scroll range depends on it, as the
    // element itself was made with no height.
    content.object().AddComponent<engine::ContentSizeFitter>().fitHeight = true;
    auto& scroll = view.object().AddComponent<engine::ScrollRect>();
    scroll.viewport = &view;
    scroll.content = &content;
    scroll.horizontal = false;
    scroll.movementType = engine::MovementType::Clamped;
    return {&scroll, &content};
}

engine::Object& Templates(engine::Object& parent) {
    engine::Object& holder = parent.CreateChild("Templates");
    // The builders create elements under the parent's RectTransform, so the holder needs one
    // although it is never shown.
    holder.AddComponent<RectTransform>();
    holder.SetActive(false);
    return holder;
}

}  // namespace scenes::prefabs::console_ui
