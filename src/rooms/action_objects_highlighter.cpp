/*
 * Pulses the outlines of objects a pet can act on, in a good or a bad colour depending on whether
 * the action can be performed. Sprites each get a tween of their own that fades the outline's
 * alpha. Skeleton renderers are instead gathered in two lists, and one width tween per colour
 * drives its whole list. That tween starts when a renderer joins and none is running, and stops
 * when its list runs empty. The current colour and width are kept in mpbGood and mpbBad for
 * renderers that join later.
 */
#include "engine/core/object.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "rooms/highlight_controller.hpp"

#include <algorithm>

namespace {
using RendererList = std::vector<engine::Ref<engine::Renderer>>;

// Also sweeps out references whose renderer is gone, and counts them as removed. A list holding
// only such a reference therefore gives true and ends up empty, which lets the callers stop its
// pulse.
bool Remove(RendererList& list, const engine::Renderer& renderer) {
    auto at =
        std::remove_if(list.begin(), list.end(), [&](const auto& held) { return !held || held.get() == &renderer; });
    bool removed = at != list.end();
    list.erase(at, list.end());
    return removed;
}

bool Contains(const RendererList& list, const engine::Renderer& renderer) {
    return std::any_of(list.begin(), list.end(), [&](const auto& held) { return held.get() == &renderer; });
}
}  // namespace

void ActionObjectsHighlighter::OnDestroy() {
    // The endless pulses do not finish by themselves, so they are cancelled before the base class
    // is torn down.
    engine::tween::Cancel(skeletonObjectsGoodTweenId);
    engine::tween::Cancel(skeletonObjectsBadTweenId);
    MonoSingleton::OnDestroy();
}

void ActionObjectsHighlighter::EnableActionOutline(const ActionHighlight& _highlight, bool _canPerform) {
    engine::SpriteRenderer* sprite = _highlight.spriteRenderer.get();
    if (!sprite) return;
    engine::Object& holder = sprite->object();
    // A sprite shown in the other colour stops that pulse first, so that only one colour writes to it.
    engine::tween::Cancel(holder);
    holder.SetActive(true);
    engine::Color colour = _canPerform ? outlineColorGood : outlineColorBad;
    sprite->material.kind = engine::MaterialKind::Outline;
    // A positive width set on the sprite is kept; only a missing one gets the default.
    if (sprite->material.outlineWidth <= 0.0f) sprite->material.outlineWidth = MAX_OUTLINE_WIDTH;
    sprite->material.outlineColor = colour;
    engine::Ref<engine::SpriteRenderer> held(sprite);
    // The sprite may be destroyed while the tween runs, so it is checked at each step. The colour
    // is a copy: a later change of outlineColorGood shows only after the next enable.
    auto setAlpha = [held, colour](float alpha) {
        if (held) held->material.outlineColor = colour.WithAlpha(alpha);
    };
    engine::tween::Value(holder, 1.0f, MIN_FADE_ALPHA_VALUE, FADE_SPEED, setAlpha)
        .Loop(engine::tween::kInfinite, engine::LoopType::Yoyo);
}

void ActionObjectsHighlighter::DisableActionOutline(const ActionHighlight& _highlight) {
    engine::SpriteRenderer* sprite = _highlight.spriteRenderer.get();
    if (!sprite) return;
    sprite->object().SetActive(false);
    engine::tween::Cancel(sprite->object());
}

void ActionObjectsHighlighter::AnimateSkeletonActionOutline(engine::Renderer& _meshRenderer, bool _canPerform) {
    // A renderer outlined in the other colour leaves that list first; an emptied list stops its pulse.
    RendererList& other = _canPerform ? highlightedSkeletonMeshRenderersBad : highlightedSkeletonMeshRenderersGood;
    if (Remove(other, _meshRenderer) && other.empty()) StopWidthPulse(!_canPerform);
    RendererList& list = _canPerform ? highlightedSkeletonMeshRenderersGood : highlightedSkeletonMeshRenderersBad;
    // Joins the list before a pulse may start below, because starting one writes the colour to the
    // renderers already listed. Asking twice for the same renderer adds it once.
    if (!Contains(list, _meshRenderer)) list.emplace_back(&_meshRenderer);
    _meshRenderer.material.kind = engine::MaterialKind::Outline;
    _meshRenderer.material.outlineColor = _canPerform ? mpbGood.color : mpbBad.color;
    // Takes the width the pulse has reached, so a renderer joining midway moves in step with the
    // rest.
    _meshRenderer.material.outlineWidth = _canPerform ? mpbGood.width : mpbBad.width;
    engine::TweenId running = _canPerform ? skeletonObjectsGoodTweenId : skeletonObjectsBadTweenId;
    // A second renderer of the same colour joins the running tween; a new one would restart the
    // pulse for the whole list.
    if (!engine::tween::IsTweening(running)) {
        if (_canPerform)
            StartAnimateSkeletonObjectsGood();
        else
            StartAnimateSkeletonObjectsBad();
    }
}

void ActionObjectsHighlighter::StopAnimatingSkeletonActionOutline(engine::Renderer& _meshRenderer) {
    if (Remove(highlightedSkeletonMeshRenderersGood, _meshRenderer) && highlightedSkeletonMeshRenderersGood.empty())
        StopWidthPulse(true);
    if (Remove(highlightedSkeletonMeshRenderersBad, _meshRenderer) && highlightedSkeletonMeshRenderersBad.empty())
        StopWidthPulse(false);
}

void ActionObjectsHighlighter::StartAnimateSkeletonObjectsGood() {
    StartWidthPulse(true);
}

void ActionObjectsHighlighter::StartAnimateSkeletonObjectsBad() {
    StartWidthPulse(false);
}

void ActionObjectsHighlighter::StartWidthPulse(bool _good) {
    // Renews the stored colour from the configured one before the first width step.
    if (_good)
        SetMbpColorGood(outlineColorGood);
    else
        SetMbpColorBad(outlineColorBad);
    engine::Ref<ActionObjectsHighlighter> self(this);
    auto width = [self, _good](float value) {
        // The tween callback can be reached after this component is gone.
        if (!self) return;
        if (_good)
            self->SetMbpWidthGood(value);
        else
            self->SetMbpWidthBad(value);
    };
    // Narrowing eases in and widening eases out: a yoyo of an in-sine curve plays back as an out-sine one.
    engine::TweenId id = engine::tween::Value(object(), MAX_OUTLINE_WIDTH, 0.0f, FADE_SPEED, width)
                             .Ease(engine::Ease::InSine)
                             .Loop(engine::tween::kInfinite, engine::LoopType::Yoyo);
    (_good ? skeletonObjectsGoodTweenId : skeletonObjectsBadTweenId) = id;
}

// Both width pulses are tied to this component's own object, so they are stopped by id: cancelling
// by object would end the other colour's pulse too. The id is zeroed so that it no longer names
// the cancelled tween.
void ActionObjectsHighlighter::StopWidthPulse(bool _good) {
    engine::TweenId& id = _good ? skeletonObjectsGoodTweenId : skeletonObjectsBadTweenId;
    engine::tween::Cancel(id);
    id = 0;
}

void ActionObjectsHighlighter::ApplyColor(bool _good, engine::Color _color) {
    for (auto& renderer : _good ? highlightedSkeletonMeshRenderersGood : highlightedSkeletonMeshRenderersBad)
        if (renderer) renderer->material.outlineColor = _color;
}

void ActionObjectsHighlighter::ApplyWidth(bool _good, float _width) {
    for (auto& renderer : _good ? highlightedSkeletonMeshRenderersGood : highlightedSkeletonMeshRenderersBad)
        if (renderer) renderer->material.outlineWidth = _width;
}

// Stores the colour as well as applying it, because AnimateSkeletonActionOutline reads the stored
// one for renderers that join later.
void ActionObjectsHighlighter::SetMbpColorGood(engine::Color _color) {
    mpbGood.color = _color;
    ApplyColor(true, _color);
}

void ActionObjectsHighlighter::SetMbpColorBad(engine::Color _color) {
    mpbBad.color = _color;
    ApplyColor(false, _color);
}

void ActionObjectsHighlighter::SetMbpWidthGood(float _width) {
    mpbGood.width = _width;
    ApplyWidth(true, _width);
}

void ActionObjectsHighlighter::SetMbpWidthBad(float _width) {
    mpbBad.width = _width;
    ApplyWidth(false, _width);
}

// Changes this one renderer and not the stored colour, so a listed renderer is overwritten by the
// next ApplyColor.
void ActionObjectsHighlighter::SetMaterialColor(engine::Renderer& _material, engine::Color _color) {
    _material.material.outlineColor = _color;
}
