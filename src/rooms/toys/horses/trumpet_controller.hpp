// The horses room's trumpet: a big horn on a stand that toots one of four tunes when tapped and plays its half of a
// horse's trumpet play. A grown horse lifts the trumpet off the floor, so its shadow fades while it is held; a foal
// blows into it from behind, so it is drawn in front of the foal.
#pragma once

#include "engine/input/pointer.hpp"
#include "framework/core/mono_singleton.hpp"
#include "pets/stage.hpp"

class AnimationsController;
class CustomShadow;
class ObjectDragController;
namespace engine {
class Collider;
class Renderer;
class Transform;
}  // namespace engine

class TrumpetController : public MonoSingleton<TrumpetController>,
                          public engine::PointerDownHandler,
                          public engine::PointerUpHandler {
public:
    static constexpr float MIX_DURATION = 0.25f;
    static constexpr float SHADOW_FADE = 0.25f;
    // The shadow comes back this share of the way through a grown horse's play, as the trumpet is set down.
    static constexpr float SHADOW_RETURN_SHARE = 0.97f;
    // Drawn over a foal that plays it.
    static constexpr int OVER_FOAL_ORDER = 20;
    static constexpr int CLICK_TUNES = 4;

    engine::Ref<ObjectDragController> dragController;
    engine::Ref<AnimationsController> animControl;
    engine::Ref<engine::Collider> clickCollider;
    engine::Ref<engine::Object> sortingGroupTransform;
    engine::Ref<CustomShadow> customShadow;
    engine::Ref<engine::Renderer> rend;
    float clickTime = 0;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    void PlayIdle();
    void OnClick();
    void StartSequence();
    // The trumpet's tune `index` (1 or 2) as a horse of that stage plays it.
    void PlaySequence(int index, Pet::Stage petStage);
    void FinishSequence(bool wasCanceled);
    bool IsInShelf() const;
    engine::Transform& GetSortingGroupTransform() const;
};
