// The pulsing outline a room object shows while a pet is carried over it (or it is carried over a pet): good when the
// pet can use it now, bad when it cannot. A good outline makes the object offer its action to the pet. The scene's
// highlighter pulses sprite outlines in alpha and skeleton outlines in width, one pulse per colour.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/render/color.hpp"
#include "engine/tween/tween.hpp"
#include "framework/core/mono_singleton.hpp"

#include <vector>

class ObjectDragController;
class RoomObject;
namespace Pet {
class PetBehaviour;
}
namespace engine {
class Renderer;
class SpriteRenderer;
}  // namespace engine

// One sprite that draws an outline around its object.
struct ActionHighlight {
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
};

class HighlightController : public engine::Component, public engine::TriggerHandler {
public:
    // The collider tag of a pet's highlight collider.
    static constexpr const char* HIGHLIGHTER_TAG = "Highlighter";

    // The skeleton's renderer, when the object is a skeleton.
    engine::Ref<engine::Renderer> meshRend;
    // With a skeleton: its outline material is on while this is set.
    bool customMaterials = false;
    std::vector<ActionHighlight> highlights;
    engine::Ref<RoomObject> roomObject;
    engine::Ref<Pet::PetBehaviour> assignedPet;
    engine::Ref<ObjectDragController> objectDragController;
    // True at first, so that the first DisableOutlines at start really switches everything off.
    bool outlinesEnabled = true;
    bool canPerform = false;

    void Start() override;
    void Update() override;
    void OnTriggerStay(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    void EnableOutlines(bool _canPerform);
    void DisableOutlines();
    // Withdraws the object's offer and hides the outline.
    void DisableHighlighter();

private:
    // The pet whose put-down this highlight listens to.
    engine::Ref<Pet::PetBehaviour> listenedPet;
    engine::Connection putConnection{};
    Pet::PetBehaviour* PetOf(engine::Collider& other) const;
    bool ObjectHeld() const;
    void StopListeningToPut();
};

class ActionObjectsHighlighter : public MonoSingleton<ActionObjectsHighlighter> {
public:
    // Seconds of each half pulse.
    static constexpr float FADE_SPEED = 0.5f;
    // Lowest alpha of a sprite outline.
    static constexpr float MIN_FADE_ALPHA_VALUE = 0.2f;
    // Widest skeleton outline, in texture pixels.
    static constexpr float MAX_OUTLINE_WIDTH = 8.0f;

    engine::Color outlineColorGood{0.35f, 0.86f, 0.38f, 1.0f};
    engine::Color outlineColorBad{0.95f, 0.33f, 0.33f, 1.0f};
    engine::TweenId skeletonObjectsGoodTweenId = 0;
    engine::TweenId skeletonObjectsBadTweenId = 0;
    std::vector<engine::Ref<engine::Renderer>> highlightedSkeletonMeshRenderersGood;
    std::vector<engine::Ref<engine::Renderer>> highlightedSkeletonMeshRenderersBad;

    void OnDestroy() override;

    void SetOutlineColor(engine::Color _color) { outlineColorGood = _color; }
    // Shows the outline sprite pulsing in the good or bad colour; a sprite shown in the other colour stops it first.
    void EnableActionOutline(const ActionHighlight& _highlight, bool _canPerform);
    void DisableActionOutline(const ActionHighlight& _highlight);
    // Outlines the skeleton in one colour; a renderer moves out of the other colour's list first.
    void AnimateSkeletonActionOutline(engine::Renderer& _meshRenderer, bool _canPerform);
    void StopAnimatingSkeletonActionOutline(engine::Renderer& _meshRenderer);
    void SetMbpColorGood(engine::Color _color);
    void SetMbpColorBad(engine::Color _color);
    void SetMbpWidthGood(float _width);
    void SetMbpWidthBad(float _width);
    static void SetMaterialColor(engine::Renderer& _material, engine::Color _color);

private:
    void StartAnimateSkeletonObjectsGood();
    void StartAnimateSkeletonObjectsBad();
    void StartWidthPulse(bool _good);
    void StopWidthPulse(bool _good);
    void ApplyWidth(bool _good, float _width);
    void ApplyColor(bool _good, engine::Color _color);
    // What the outline of each colour is drawn with: its colour and its pulsing width.
    struct OutlineProperties {
        engine::Color color{};
        float width = 0;
    };
    OutlineProperties mpbGood;
    OutlineProperties mpbBad;
};
