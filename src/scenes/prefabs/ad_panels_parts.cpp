/*
 * Small builders for the pieces the panels share: dims, framed panels, pictures, labels and
 * buttons. Each creates an element under the given parent, sets up its components and returns a
 * reference for further changes. The larger ones are made of the smaller: a round button puts a
 * button component over a face, and a face holds a picture. Who receives taps is decided here as
 * well, as pictures and labels let them through and the element under them takes them.
 */
#include "scenes/prefabs/ad_panels_parts.hpp"

#include "ads/panels/ui_sounds.hpp"
#include "engine/render/sprites.hpp"
#include "engine/text/font.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"

namespace scenes::prefabs {
namespace {
const engine::Color kDim{0.16f, 0.1f, 0.24f, 0.55f};
// The icon's share of its disc.
constexpr float kIconShare = 0.58f;
// Kit buttons and panels are drawn at twice their size; their corners are shown at half.
constexpr float kKitCornerScale = 2.0f;

// Both button builders call this, so a button made here needs no click sound from its caller. The
// reference is tested because the handler may outlive the button.
void PlayClickOn(engine::Button& button) {
    engine::Ref<engine::Button> pressed(&button);
    button.onClick.Connect(pressed, [pressed] {
        if (pressed) Norvale::PlayUiSound(pressed->object());
    });
}
}  // namespace

// A plain tinted image without a sprite, stretched over the parent. Add it before the window it
// belongs behind, as later siblings are drawn over earlier ones. The gate widens its anchors
// through the returned transform.
engine::RectTransform& AddDim(engine::RectTransform& parent, std::string name) {
    engine::RectTransform& dim = engine::CreateElement(parent, std::move(name), glm::vec2(0.0f));
    dim.Stretch();
    auto& image = dim.object().AddComponent<engine::Image>();
    image.color = kDim;
    return dim;
}

// Sliced drawing keeps the corners in shape while the middle stretches to `size`, so one sprite
// serves windows, bars and buttons. Taps are not switched off here: a text button relies on that,
// and purely decorative uses such as the countdown's bar switch them off themselves.
engine::RectTransform& AddPanel(engine::RectTransform& parent, std::string name, std::string_view sprite,
                                glm::vec2 size, glm::vec2 at, engine::Color tint) {
    engine::RectTransform& panel = engine::CreateElement(parent, std::move(name), size, at);
    auto& image = panel.object().AddComponent<engine::Image>();
    image.sprite = engine::Sprites::Find(sprite);
    image.type = engine::ImageType::Sliced;
    image.pixelsPerUnitMultiplier = kKitCornerScale;
    image.color = tint;
    return panel;
}

// The picture keeps its proportions, so it may fill only part of `size`. It ignores taps, which
// lets an icon lie on a button without blocking it.
engine::RectTransform& AddPicture(engine::RectTransform& parent, std::string name, std::string_view sprite,
                                  glm::vec2 size, glm::vec2 at) {
    engine::RectTransform& picture = engine::CreateElement(parent, std::move(name), size, at);
    auto& image = picture.object().AddComponent<engine::Image>();
    image.sprite = engine::Sprites::Find(sprite);
    image.preserveAspect = true;
    image.raycastTarget = false;
    return picture;
}

// Only the look of a round button, with nothing to press, so it also serves as a badge. The icon
// scales with the disc: a size of 150 gives an icon of 87.
engine::RectTransform& AddRoundButtonFace(engine::RectTransform& parent, std::string name, std::string_view disc,
                                          std::string_view icon, float size, glm::vec2 at) {
    engine::RectTransform& face = engine::CreateElement(parent, std::move(name), glm::vec2(size), at);
    auto& image = face.object().AddComponent<engine::Image>();
    image.sprite = engine::Sprites::Find(disc);
    image.preserveAspect = true;
    image.raycastTarget = false;
    AddPicture(face, "Icon", icon, glm::vec2(size * kIconShare), glm::vec2(0.0f));
    return face;
}

// The button is on the outer element and the disc on a child, so the face must be told to take
// taps; `AddRoundButtonFace` leaves it deaf to them.
engine::Button& AddRoundButton(engine::RectTransform& parent, std::string name, std::string_view disc,
                               std::string_view icon, float size, glm::vec2 at) {
    engine::RectTransform& holder = engine::CreateElement(parent, std::move(name), glm::vec2(size), at);
    auto& button = holder.object().AddComponent<engine::Button>();
    engine::RectTransform& face = AddRoundButtonFace(holder, "Face", disc, icon, size, glm::vec2(0.0f));
    // The disc takes the taps for the whole button.
    face.object().GetComponent<engine::Image>()->raycastTarget = true;
    PlayClickOn(button);
    return button;
}

engine::Text& AddLabel(engine::RectTransform& parent, std::string name, std::string text, glm::vec2 size, glm::vec2 at,
                       const LabelStyle& style) {
    engine::RectTransform& element = engine::CreateElement(parent, std::move(name), size, at);
    auto& label = element.object().AddComponent<engine::Text>();
    label.text = std::move(text);
    label.style.font = engine::Font::Default();
    label.style.fontSize = style.size;
    label.style.color = style.color;
    label.style.outlineColor = style.outline;
    label.style.outlineWidth = style.outline_width;
    label.style.horizontal = engine::HorizontalAlign::Center;
    label.style.vertical = engine::VerticalAlign::Middle;
    label.style.wrap = true;
    // Otherwise a label as large as its button would catch the taps meant for the button.
    label.raycastTarget = false;
    return label;
}

// Panel image and button share one element, so the panel's whole area can be pressed. The label
// starts empty and fills the button; whoever uses the button has to write its text, as the answers
// of the gate need.
engine::Button& AddTextButton(engine::RectTransform& parent, std::string name, std::string_view sprite, glm::vec2 size,
                              glm::vec2 at, const LabelStyle& style) {
    engine::RectTransform& holder = AddPanel(parent, std::move(name), sprite, size, at);
    auto& button = holder.object().AddComponent<engine::Button>();
    AddLabel(holder, "Label", "", size, glm::vec2(0.0f), style);
    PlayClickOn(button);
    return button;
}

}  // namespace scenes::prefabs
