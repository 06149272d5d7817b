/*
 * Dresses, sizes and animates a skeletal gift box, and ends it when it is opened. A container,
 * spawned in Awake or found among the children in Start, supplies the skeleton, collider and
 * particles that the other steps work on. InitializeGiftBox rebuilds the look from the stored
 * skins, sizes and offsets, and runs again whenever a pattern is applied or drawn. Idle, click and
 * explode animations share track 0, while the size blends use tracks 1 to 4. Opening starts a
 * particle burst, whose end hides or destroys the box.
 */
#include "economy/gifts/gift_box_visual.hpp"

#include "economy/gifts/gift_box_entities.hpp"
#include "economy/gifts/gift_item.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/random.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics3d/collider.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "framework/logging/log.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/camera/gift_position_hints.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <fmt/format.h>

#include <cmath>

namespace {
constexpr float kHalf = 0.5f;
}  // namespace

std::string_view GiftBoxVisual::ShapeName(Shape _shape) {
    switch (_shape) {
        case Shape::shapeRound:
            return "shapeRound";
        case Shape::shapeFlat:
            return "shapeFlat";
        default:
            return "shapeSquare";
    }
}

// Linear and not clamped: 15 mapped from 0..10 to 0..1 gives 1.5. _from1 and _to1 must differ, as
// their difference is the divisor.
float GiftBoxVisual::Remap(float _value, float _from1, float _to1, float _from2, float _to2) {
    return _from2 + (_value - _from1) / (_to1 - _from1) * (_to2 - _from2);
}

// Gives the weights of the shrinking and the stretching blend; for sizes in 0..1 at most one is
// above zero. Size 0.25 gives {0.5, 0}, 0.5 gives none, 0.75 gives {0, 0.5}.
glm::vec2 GiftBoxVisual::BlendAlphas(float _size) {
    if (_size < kHalf) return {1.0f - 2.0f * _size, 0.0f};
    if (_size > kHalf) return {0.0f, 2.0f * (_size - kHalf)};
    return {0.0f, 0.0f};
}

void GiftBoxVisual::Awake() {
    if (autoSpawnGiftContainer) SpawnGiftContainer();
}

void GiftBoxVisual::Start() {
    if (!containerRefs) {
        auto* found = object().GetComponentInChildren<GiftBoxContainerReferences>(true);
        if (!found) return;
        containerRefs = engine::Ref<GiftBoxContainerReferences>(found);
    }
    InitializeGiftBox();
    StartIdleAnimations();
}

void GiftBoxVisual::OnDisable() {
    if (!assignedToArrowHint) return;
    if (GiftPositionHints* arrows = GiftPositionHints::instance()) arrows->RemoveFromArrowHint(HintPosition());
    assignedToArrowHint = false;
}

void GiftBoxVisual::SpawnGiftContainer() {
    if (!giftContainerPrefab) return;
    engine::Object& copy = engine::Instantiate(*giftContainerPrefab, &transform());
    copy.SetActive(true);
    auto* refs = copy.GetComponent<GiftBoxContainerReferences>();
    if (!refs) return;
    containerRefs = engine::Ref<GiftBoxContainerReferences>(refs);
    if (giftItem) AddGiftUnboxTrigger(*giftItem);
    InitializeGiftBox();
    StartIdleAnimations();
    wasSpawned = true;
}

// An existing trigger is reused and pointed at the new item, so repeated calls do not pile up
// components.
void GiftBoxVisual::AddGiftUnboxTrigger(GiftItem& _giftItem) {
    if (!containerRefs || !containerRefs->boundsCollider) return;
    engine::Object& area = containerRefs->boundsCollider->object();
    auto* trigger = area.GetComponent<GiftUnboxTrigger>();
    if (!trigger) trigger = &area.AddComponent<GiftUnboxTrigger>();
    trigger->SetGiftItem(_giftItem);
}

// The order matters: the collider is measured from the bones, so the skins, size blends and
// container scale have to be in place first. The closing zero-time advance applies the tracks over
// the setup pose without moving any animation on.
void GiftBoxVisual::InitializeGiftBox() {
    if (!containerRefs || !containerRefs->animControl) return;
    AnimationsController& anim = *containerRefs->animControl;
    if (!anim.InitializeSkeleton()) return;
    ApplySkins();
    if (!colorAnim.empty()) anim.SetAnimation(colorAnim, COLOR_TRACK, true).SetLoop(true);
    ApplyDimensions();
    if (containerRefs->container) {
        engine::Transform& container = containerRefs->container->transform();
        container.SetLocalScale(scale);
        glm::vec3 at = container.localPosition();
        container.SetLocalPosition({xOffset, yOffset, at.z});
    }
    ApplyColliderParams();
    anim.SetToSetupPose();
    anim.GetSkeletonAnimation()->Advance(0.0f);
}

// Combines the parts in a new skin, leaving those in the skeleton data unchanged. A part that is
// not found is skipped, and the box wears the rest.
void GiftBoxVisual::ApplySkins() {
    engine::SkeletonAnimation& skeleton = *containerRefs->animControl->GetSkeletonAnimation();
    const engine::SkeletonData& data = skeleton.data();
    std::string shapeName(ShapeName(shape));
    std::shared_ptr<const engine::Skin> shapeSkin = data.FindSkin(shapeName);
    if (overrideShapeToEgg && GameManager::IsEasterDatePeriod()) {
        if (auto egg = data.FindSkin(EGG_SHAPE))
            shapeSkin = egg;
        else
            Log::Message("'shapeEgg' skin not found for " + skeleton.object().name() +
                         ". Using the default shape skin...");
    }
    bool withRibbon = !ribbonSkin.empty() && shape == Shape::shapeFlat;
    auto composed = std::make_shared<engine::Skin>("NewSkin" + shapeName + patternSkin + bowSkin + ribbonSkin);
    for (const std::shared_ptr<const engine::Skin>& part :
         {shapeSkin, data.FindSkin(patternSkin), data.FindSkin(bowSkin),
          withRibbon ? data.FindSkin(ribbonSkin) : std::shared_ptr<const engine::Skin>()})
        if (part) composed->AddSkin(*part);
    skeleton.skeleton().SetSkin(std::shared_ptr<const engine::Skin>(composed));
}

// Tracks 1 to 4 hold short, slim, tall and wide, so the height and width weights alternate in the
// array. Height 0.25 with width 1 gives 0.5, 0, 0, 1.
void GiftBoxVisual::ApplyDimensions() {
    AnimationsController& anim = *containerRefs->animControl;
    static constexpr const char* kBlends[] = {"01short", "02slim", "03tall", "04wide"};
    glm::vec2 heightPair = BlendAlphas(height);
    glm::vec2 widthPair = BlendAlphas(width);
    float alphas[] = {heightPair.x, widthPair.x, heightPair.y, widthPair.y};
    engine::AnimationState& state = anim.GetSkeletonAnimation()->state();
    for (int track = 1; track <= 4; ++track) {
        state.ClearTrack(track);
        if (engine::TrackEntry* entry = state.SetAnimation(track, kBlends[track - 1], true))
            entry->alpha = alphas[track - 1];
    }
}

void GiftBoxVisual::ApplyColliderParams() {
    engine::BoxCollider* collider = containerRefs->boundsCollider.get();
    if (!collider) return;
    engine::Transform& box = collider->transform();
    // Measured once and then reused, so a later change of shape or size does not alter the
    // collider while this flag is set. A failed measurement leaves the flag unset, and the next
    // call tries again.
    if (colliderParamsSet) {
        box.SetLocalPosition(colliderLocalPosition);
        collider->SetSize(colliderSize);
        return;
    }
    engine::SkeletonAnimation& skeleton = *containerRefs->animControl->GetSkeletonAnimation();
    // Poses the bones by the tracks just set; the followers below would otherwise read the earlier
    // pose.
    skeleton.Advance(0.0f);
    const ColliderArea* area = nullptr;
    for (const ColliderArea& candidate : containerRefs->colliderAreas)
        if (candidate.shape == shape) area = &candidate;
    if (!area || !area->topBoneFollower || !area->botBoneFollower) {
        Log::Error(fmt::format("'{}' was not defined for shape: '{}'.", "ColliderArea", ShapeName(shape)) +
                       " Ensure that 'colliderAreas' field contains all shapes!",
                   &object());
        return;
    }
    area->topBoneFollower->Follow();
    area->botBoneFollower->Follow();
    // Turns local lengths into world ones for the offsets, and back again for the collider's size:
    // with f 2, a world span of 3 becomes 1.5. It must not be zero.
    float f = box.lossyScale().y;
    glm::vec3 top = area->topBoneFollower->transform().position();
    glm::vec3 bottom = area->botBoneFollower->transform().position();
    top.y += area->topOffset * f;
    bottom.y += area->botOffset * f;
    float parentX = box.parent() ? box.parent()->position().x : box.position().x;
    box.SetPosition({parentX, (top.y + bottom.y) * kHalf, (top.z + bottom.z) * kHalf});
    // The length is taken in the y-z plane, because top and bottom can differ in depth as well: 3
    // up and 4 deep make 5.
    float span = std::hypot(top.y - bottom.y, top.z - bottom.z);
    glm::vec3 size = collider->size();
    collider->SetSize({xColliderOffset + BASE_WIDTH + width * WIDTH_EXTEND_MULT, span / f + yColliderOffset, size.z});
    colliderLocalPosition = box.localPosition();
    colliderSize = collider->size();
    colliderParamsSet = true;
}

void GiftBoxVisual::StartIdleAnimations() {
    if (!containerRefs || !containerRefs->animControl) return;
    PlayNextIdle();
}

// Plays one idle through and picks the next at its end, so the same one may come twice running.
// The upper bound of Range is exclusive, as the indexing in RandomizePattern also relies on.
void GiftBoxVisual::PlayNextIdle() {
    const char* idle = IDLE_ANIM_NAMES[engine::random::Range(0, 2)];
    engine::Ref<GiftBoxVisual> self(this);
    containerRefs->animControl->SetAnimation(idle, 0).SetLoop(false).SetOnComplete([self](engine::TrackEntry&) {
        if (self && self->containerRefs && self->containerRefs->animControl) self->PlayNextIdle();
    });
}

void GiftBoxVisual::PlayClickAnimation() {
    if (!containerRefs || !containerRefs->animControl) return;
    containerRefs->animControl->SetAnimation("00click", 0).SetLoop(false).SetOnComplete(nullptr);
}

void GiftBoxVisual::PlayUnboxAnimation(bool _autoReveal) {
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot("QV-present-unwrap", UNWRAP_VOLUME);
    if (GiftPositionHints* arrows = GiftPositionHints::instance()) arrows->RemoveFromArrowHint(HintPosition());
    // Cleared so that OnDisable does not remove the hint a second time.
    assignedToArrowHint = false;
    if (!containerRefs) return;
    // The box stays in the scene while it explodes, so its collider is switched off to take no
    // more hits.
    if (containerRefs->boundsCollider) containerRefs->boundsCollider->SetEnabled(false);
    if (AnimationsController* anim = containerRefs->animControl.get()) {
        anim->SetAnimation("00explode", 0, true).SetLoop(false).SetOnComplete(nullptr);
        engine::Ref<AnimationsController> control(anim);
        alphaTweenId =
            engine::tween::Value(*anim, 1.0f, 0.0f, anim->GetAnimationDuration("00explode"), [control](float a) {
                if (control) control->SetAlpha(a);
            });
    }
    if (containerRefs->particlesPrefab) {
        engine::Transform* parent = containerRefs->particlesParent ? &containerRefs->particlesParent->transform()
                                                                   : &containerRefs->object().transform();
        engine::Object& burst = engine::Instantiate(*containerRefs->particlesPrefab, parent);
        burst.SetActive(true);
        // _autoReveal arrives as _calledViaButton, so a box opened that way is hidden at the end,
        // not destroyed, whatever destroyParentAfterUnbox says.
        if (auto* ender = burst.GetComponent<GiftOpenParticles>())
            ender->Initialize(object(), destroyParentAfterUnbox, _autoReveal);
    }
    if (_autoReveal && giftItem && giftItem->GetItem()) giftItem->GetItem()->SetActive(true);
}

// Rebuilds a look that RandomizePattern returned earlier. The ribbon is not part of it and keeps
// its present value.
void GiftBoxVisual::ApplyPattern(std::string_view _pattern, std::string_view _bow, std::string_view _color) {
    patternSkin = _pattern;
    bowSkin = _bow;
    colorAnim = _color;
    InitializeGiftBox();
}

// Sorts skins by the first match in their names, so shape skins are left out even if they also
// contain another key. Without a ready skeleton it returns an empty pattern and changes nothing. A
// group with no skins yields an empty name.
GiftBoxVisualPattern GiftBoxVisual::RandomizePattern() {
    if (!containerRefs || !containerRefs->animControl || !containerRefs->animControl->InitializeSkeleton()) return {};
    const engine::SkeletonData& data = containerRefs->animControl->GetSkeletonAnimation()->data();
    std::vector<std::string> patterns, bows, ribbons, colors;
    for (const auto& skin : data.skins) {
        const std::string& name = skin->name();
        if (name.find("shape") != std::string::npos) continue;
        if (name.find("pattern") != std::string::npos)
            patterns.push_back(name);
        else if (name.find("bow") != std::string::npos)
            bows.push_back(name);
        else if (name.find("flatRibbon") != std::string::npos)
            ribbons.push_back(name);
    }
    for (const engine::Animation& animation : data.animations)
        if (animation.name.find("colorPreset") != std::string::npos) colors.push_back(animation.name);
    auto pick = [](const std::vector<std::string>& from) {
        return from.empty() ? std::string() : from[std::size_t(engine::random::Range(0, int(from.size())))];
    };
    patternSkin = pick(patterns);
    bowSkin = pick(bows);
    colorAnim = pick(colors);
    if (shape == Shape::shapeFlat) ribbonSkin = pick(ribbons);
    InitializeGiftBox();
    return {patternSkin, bowSkin, colorAnim};
}

glm::vec3 GiftBoxVisual::HintPosition() const {
    return rootTransform ? rootTransform->transform().position() : transform().position();
}

// Acts once until the hint is removed. Without a hints instance the flag stays false, so a later
// call can still succeed. The hint is handed over by position alone, so place the box before
// calling.
void GiftBoxVisual::AssignToArrowHint() {
    GiftPositionHints* arrows = GiftPositionHints::instance();
    if (assignedToArrowHint || !showHintArrows || !arrows) return;
    arrows->AssignToArrowHint(HintPosition());
    assignedToArrowHint = true;
}

float GiftBoxVisual::GetAnimationDuration(std::string_view _name) {
    if (!containerRefs || !containerRefs->animControl) return 0.0f;
    return containerRefs->animControl->GetAnimationDuration(_name);
}

void GiftOpenParticles::Initialize(engine::Object& _giftBoxVisual, bool _destroyParentOnFinish, bool _calledViaButton) {
    giftBoxVisual = engine::Ref<engine::Object>(&_giftBoxVisual);
    destroyParentOnFinish = _destroyParentOnFinish;
    calledViaButton = _calledViaButton;
}

void GiftOpenParticles::Awake() {
    if (auto* system = object().GetComponentInChildren<engine::ParticleSystem>(true))
        system->stopped.Connect(id(), [this] { Finish(); });
}

// Does nothing until Initialize has named the box. A box opened by button is only hidden;
// otherwise it is destroyed, through its parent when that is asked for and there is one.
void GiftOpenParticles::Finish() {
    if (!giftBoxVisual) return;
    if (calledViaButton) {
        giftBoxVisual->SetActive(false);
        return;
    }
    engine::Transform* parent = giftBoxVisual->transform().parent();
    if (destroyParentOnFinish && parent)
        engine::Destroy(parent->object());
    else
        engine::Destroy(*giftBoxVisual);
}
