// The animator's editor helpers, which read the object's state into a step or put a step on at once, and the value
// setter that snaps an object to authored values.
#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "shell/animation/tween_animator.hpp"

// Writes only the values, so the step's flags, timing and ease stay as authored. An empty list
// gets a first step and the given index is then ignored; otherwise an index out of range makes
// at() throw. The returned reference lasts only until `data` grows.
TweenData& TweenAnimator::CollectCurrentData(int index) {
    if (!componentsCollected) CollectComponents();
    if (data.empty()) {
        data.emplace_back();
        index = 0;
    }
    TweenData& step = data.at(std::size_t(index));
    step.position = rectTransform ? glm::vec3(rectTransform->anchoredPosition, 0.0f) : transform().localPosition();
    step.rotation = transform().localEulerAngles();
    step.scale = transform().localScale();
    if (spriteRenderer) step.color = spriteRenderer->color;
    if (image) step.alpha = image->color.a;
    // Comes after the image, so the group's alpha wins when an object has both.
    if (canvasGroup) step.alpha = canvasGroup->alpha;
    return step;
}

// Position, scale and rotation are put on whatever the step's flags say; colour and alpha follow
// changeColor and changeAlpha. Unlike CollectCurrentData, an empty list makes at() throw here.
void TweenAnimator::ApplyCurrentData(int index) {
    if (!componentsCollected) CollectComponents();
    const TweenData& step = data.at(std::size_t(index));
    if (rectTransform)
        rectTransform->anchoredPosition = glm::vec2(step.position);
    else
        transform().SetLocalPosition(step.position);
    transform().SetLocalScale(step.scale);
    transform().SetLocalEulerAngles(step.rotation);
    if (spriteRenderer) {
        // Colour goes first because it carries an alpha of its own: with a colour alpha of 1 and a
        // step alpha of 0.3, the sprite must end at 0.3.
        if (step.changeColor) spriteRenderer->color = step.color;
        if (step.changeAlpha) spriteRenderer->color.a = step.alpha;
    }
    if (image) {
        if (step.changeColor) image->color = step.color;
        if (step.changeAlpha) image->color.a = step.alpha;
    }
    if (canvasGroup && step.changeAlpha) canvasGroup->alpha = step.alpha;
}

void TweenValueSetter::SetPosition() {
    // Not SetLocalPosition: the value is not in the local or anchored terms that a TweenData
    // position uses.
    transform().SetPosition(position);
}

void TweenValueSetter::SetScale() {
    transform().SetLocalScale(scale);
}

// Components are looked up at each call; an object with both gets the colour on both, and one with
// neither is left as it is.
void TweenValueSetter::SetColor() {
    if (auto* sprite = object().GetComponent<engine::SpriteRenderer>()) sprite->color = color;
    if (auto* picture = object().GetComponent<engine::Image>()) picture->color = color;
}

void TweenValueSetter::SetAll() {
    SetPosition();
    SetScale();
    SetColor();
}
