// The look of every gift box, wrapped level gifts and floor boxes alike: one skeleton whose skin is composed at run
// time from a shape, a paper pattern, a bow and (for flat boxes) a ribbon, tinted by a colour preset and stretched by
// four blend animations. It sizes the box's tap area to the composed shape, plays the idle, press and opening
// animations, and tells the gift arrows where the box stands.
#pragma once

#include "economy/gifts/gift_box_records.hpp"
#include "engine/core/component.hpp"
#include "engine/tween/tween.hpp"

#include <glm/glm.hpp>

#include <string>
#include <string_view>
#include <vector>

namespace engine {
class BoneFollower;
class BoxCollider;
class ParticleSystem;
}  // namespace engine
class AnimationsController;
class GiftItem;

class GiftBoxVisual : public engine::Component {
public:
    enum class Shape { shapeSquare = 0, shapeRound = 1, shapeFlat = 2 };

    struct ColliderArea {
        Shape shape = Shape::shapeSquare;
        engine::Ref<engine::BoneFollower> topBoneFollower;
        engine::Ref<engine::BoneFollower> botBoneFollower;
        float topOffset = 0;
        float botOffset = 0;
    };

    static constexpr const char* IDLE_ANIM_NAMES[] = {"00idle1", "00idle2"};
    static constexpr float BASE_WIDTH = 0.5f;
    static constexpr float WIDTH_EXTEND_MULT = 1.3f;
    static constexpr const char* EGG_SHAPE = "shapeEgg";
    static constexpr int COLOR_TRACK = 5;
    static constexpr float UNWRAP_VOLUME = 0.5f;

    Shape shape = Shape::shapeSquare;
    std::string patternSkin;
    std::string bowSkin;
    std::string ribbonSkin;
    std::string colorAnim;
    // 0..1; 0.5 is the authored size.
    float width = 0.5f;
    float height = 0.5f;
    float scale = 1.0f;
    float yOffset = 0;
    float xOffset = 0;
    float yColliderOffset = 0;
    float xColliderOffset = 0;
    bool destroyParentAfterUnbox = false;
    bool showHintArrows = true;
    bool autoSpawnGiftContainer = false;
    bool overrideShapeToEgg = false;
    engine::Ref<engine::Object> giftContainerPrefab;
    engine::Ref<engine::Object> rootTransform;
    engine::Ref<GiftItem> giftItem;
    bool colliderParamsSet = false;
    glm::vec3 colliderLocalPosition{0.0f};
    glm::vec3 colliderSize{1.0f};
    engine::TweenId alphaTweenId = 0;
    bool assignedToArrowHint = false;
    bool wasSpawned = false;
    engine::Ref<class GiftBoxContainerReferences> containerRefs;

    void Awake() override;
    void Start() override;
    void OnDisable() override;

    void SpawnGiftContainer();
    void InitializeGiftBox();
    void StartIdleAnimations();
    void PlayClickAnimation();
    void PlayUnboxAnimation(bool _autoReveal);
    void ApplyPattern(std::string_view _pattern, std::string_view _bow, std::string_view _color);
    GiftBoxVisualPattern RandomizePattern();
    void AssignToArrowHint();
    void AddGiftUnboxTrigger(GiftItem& _giftItem);
    bool WasSpawned() const { return wasSpawned; }
    float GetAnimationDuration(std::string_view _name);
    static float Remap(float _value, float _from1, float _to1, float _from2, float _to2);
    static std::string_view ShapeName(Shape _shape);
    // The blend weights of a pair (short/tall, slim/wide) for a size: below 0.5 the first grows, above it the second.
    static glm::vec2 BlendAlphas(float _size);

private:
    void ApplySkins();
    void ApplyDimensions();
    void ApplyColliderParams();
    void PlayNextIdle();
    glm::vec3 HintPosition() const;
};

// What the gift-box container template holds: the skeleton's controller, the opening particles and their parent,
// the part that is offset and scaled, the tap and trigger area and, per shape, where its top and bottom are.
class GiftBoxContainerReferences : public engine::Component {
public:
    engine::Ref<AnimationsController> animControl;
    engine::Ref<engine::Object> particlesPrefab;
    engine::Ref<engine::Object> particlesParent;
    engine::Ref<engine::Object> container;
    engine::Ref<engine::BoxCollider> boundsCollider;
    std::vector<GiftBoxVisual::ColliderArea> colliderAreas;
};

// Ends an opening once its particles have played: hides the look (a button's gift) or destroys it or its parent.
class GiftOpenParticles : public engine::Component {
public:
    engine::Ref<engine::Object> giftBoxVisual;
    bool destroyParentOnFinish = false;
    bool calledViaButton = false;

    void Initialize(engine::Object& _giftBoxVisual, bool _destroyParentOnFinish, bool _calledViaButton);
    void Awake() override;

private:
    void Finish();
};
