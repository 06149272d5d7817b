// The special breeds on the map: the special cat vanishes and reappears elsewhere instead of roaming, the special
// horse takes off for long ways, and the special bear turns invisible for a while (a bear cub only manages a
// sparkle and a shrug).
#include "engine/core/object.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "framework/logging/custom_colors.hpp"
#include "framework/logging/log.hpp"
#include "map/pets/map_pet_behaviour.hpp"
#include "pets/effects/invisibility_controller_base.hpp"
#include "pets/flying_controller.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "pets/teleport_controller.hpp"
#include "shell/animation/animations_controller.hpp"

namespace {
// Each trick stops the walk and then runs as a chain of body animations on track 0, where the
// completion of one starts the next step. Teleport and flight raise performingSpecialAction at the
// start and lower it at the end of the chain, which keeps the pet busy in between. The teleport,
// flying and invisibility controllers are shared instances that may be absent, in which case their
// effects are skipped and the animations still play. Callbacks hold a Ref to the pet and test it,
// since the pet may be gone when they run.
constexpr const char* kVanishAdult = "adult00teleportOut";
constexpr const char* kAppearAdult = "adult00teleportIn";
constexpr const char* kVanishChild = "child00teleportOut";
constexpr const char* kFlyStartAdult = "adult00flyStart";
constexpr const char* kFlyStartChild = "child00flying1";
constexpr const char* kFly = "adult00fly";
constexpr const char* kFlyEnd = "adult00flyEnd";
constexpr const char* kTurnInvisible = "adult00invisibility";
constexpr const char* kInvisibleIdle = "adult00idleSpecialBlackBunny";
constexpr const char* kFailedInvisible = "adult00idleSpecialGlitterBunny";
constexpr const char* kRefuse = "child00refuseAction";
constexpr const char* kInvisibilityOn = "invisibilityOn";
constexpr const char* kInvisibilityOff = "invisibilityOff";
// How far from a teleport target the floor is looked for.
constexpr float kTeleportSearch = 3.0f;

InvisibilityControllerBase* Invisibility() {
    return InvisibilityControllerBase::instance();
}
}  // namespace

void MapPetBehaviour::Teleport() {
    StopWalking(true);
    performingSpecialAction = true;
    if (!petAnimationsController) return;
    engine::Ref<MapPetBehaviour> self(this);
    // A child plays the vanishing animation but stays where it is and goes back to idling.
    if (!isAdult) {
        petAnimationsController->SetAnimation(kVanishChild, 0).SetOnComplete([self](engine::TrackEntry&) {
            if (!self) return;
            self->performingSpecialAction = false;
            self->SetToIdle(true);
        });
        return;
    }
    if (TeleportController* teleport = TeleportController::instance()) {
        // The one shared effect object is brought to the pet before its particles start; later it
        // follows to the target and is stopped when the pet has reappeared.
        teleport->transform().SetPosition(transform().position());
        teleport->PlayTeleportParticles();
    }
    // The pet moves only when the vanishing animation has completed, so the jump falls between the
    // two animations.
    petAnimationsController->SetAnimation(kVanishAdult, 0).SetOnComplete([self](engine::TrackEntry&) {
        if (!self) return;
        glm::vec3 target = self->GenerateRandomWalkTarget();
        // The random point may lie off the floor, so it is replaced by a navmesh position found
        // within kTeleportSearch. If none is found, or there is no controller, the random point
        // itself is used.
        if (NavMeshController* floor = NavMeshController::instance())
            target = floor->FindPositionWithinNavmesh(target, kTeleportSearch).value_or(target);
        self->transform().SetPosition(target);
        if (TeleportController* teleport = TeleportController::instance()) teleport->transform().SetPosition(target);
        self->petAnimationsController->SetAnimation(kAppearAdult, 0).SetOnComplete([self](engine::TrackEntry&) {
            if (!self) return;
            if (TeleportController* teleport = TeleportController::instance()) teleport->StopTeleportParticles();
            self->performingSpecialAction = false;
            self->SetToIdle(true);
        });
    });
}

// Take-off, then the way to the target. A grown pet goes through flyStart, loops fly while the
// walk routine carries it, and stays busy until LandFlight. A child plays its take-off animation,
// stops being busy and covers the way without isFlying set.
void MapPetBehaviour::FlyTo(glm::vec3 _target) {
    StopWalking(true);
    performingSpecialAction = true;
    Log::MessageFormat(LogArea::Movement, "[{0}] Perform flyStart | current state: {1}", CustomColors::lightOrange,
                       object().name(), int(currentState));
    if (isAdult) {
        isFlying = true;
        if (FlyingController* flying = FlyingController::instance()) flying->StartFlyingEffects();
    }
    SetRotationToLookAt(_target);
    // With no animations there is no completion to wait for, so the walk starts at once.
    if (!petAnimationsController) {
        StartWalkRoutine(_target);
        return;
    }
    engine::Ref<MapPetBehaviour> self(this);
    petAnimationsController->SetAnimation(isAdult ? kFlyStartAdult : kFlyStartChild, 0)
        .SetOnComplete([self, _target](engine::TrackEntry&) {
            if (!self) return;
            if (self->isAdult)
                self->petAnimationsController->SetAnimation(kFly, 0).SetLoop(true);
            else
                self->performingSpecialAction = false;
            // Started from the completion, so the pet does not move off before the take-off has
            // played.
            self->StartWalkRoutine(_target);
        });
}

// isFlying drops at once, but performingSpecialAction holds until the landing animation completes,
// so the pet still counts as busy while it comes down.
void MapPetBehaviour::LandFlight() {
    isFlying = false;
    engine::Ref<MapPetBehaviour> self(this);
    // Shared by the paths with and without animations. It captures self by value because the
    // callback's copy outlives this call.
    auto landed = [self] {
        if (!self) return;
        self->performingSpecialAction = false;
        self->StopFlyingEffects();
        self->SetToIdle(true);
    };
    if (!petAnimationsController) {
        landed();
        return;
    }
    petAnimationsController->SetAnimation(kFlyEnd, 0).SetOnComplete([landed](engine::TrackEntry&) { landed(); });
}

void MapPetBehaviour::StopFlyingEffects() {
    if (FlyingController* flying = FlyingController::instance()) flying->StopFlyingEffects();
}

void MapPetBehaviour::TransitionToInvisibility() {
    StopWalking(true);
    // The state is asked of the shared controller and not of this pet, so the trick is skipped for
    // as long as the controller reports invisibility, whoever caused it.
    if (Invisibility() && Invisibility()->IsInvisible()) {
        SetToIdle(true);
        return;
    }
    if (!petAnimationsController) return;
    engine::Ref<MapPetBehaviour> self(this);
    // Both the grown bear's chain and the cub's end in this callback, which sends the pet roaming.
    auto roam = [self](engine::TrackEntry&) {
        if (self) self->SetToRoaming();
    };
    if (isAdult) {
        if (Invisibility()) Invisibility()->SpawnInvisibilityParticles();
        // This only plays the animations; the switch itself comes from the events handled in
        // ListenToInvisibilityEvents.
        petAnimationsController->SetAnimation(kTurnInvisible, 0).SetOnComplete([self, roam](engine::TrackEntry&) {
            if (!self) return;
            self->petAnimationsController->SetAnimation(kInvisibleIdle, 0).SetOnComplete(roam);
        });
        return;
    }
    if (Invisibility()) Invisibility()->SpawnInvisibilityFailedParticles();
    petAnimationsController->SetAnimation(kFailedInvisible, 0)
        .PlaySound(false)
        .SetOnComplete([self, roam](engine::TrackEntry&) {
            if (!self) return;
            self->petAnimationsController->SetAnimation(kRefuse, 0).SetOnComplete(roam);
        });
}

// Ties invisibility to events inside the skeleton's animations, so it switches at the moment the
// animation marks and not when the animation starts or ends. Without a skeleton nothing is
// connected.
void MapPetBehaviour::ListenToInvisibilityEvents() {
    if (!petAnimationsController) return;
    engine::SkeletonAnimation* skeleton = petAnimationsController->GetSkeletonAnimation();
    if (!skeleton) return;
    skeleton->state().event.Connect(engine::Ref<MapPetBehaviour>(this),
                                    [](engine::TrackEntry&, const engine::Event& event) {
                                        // Looked up at each event and not captured, so the handler
                                        // does not rely on a controller that existed when it was
                                        // connected.
                                        InvisibilityControllerBase* invisibility = Invisibility();
                                        if (!invisibility) return;
                                        // The handler hears the skeleton's other events too, so
                                        // names other than these two are ignored.
                                        if (event.name == kInvisibilityOn) invisibility->EnableInvisibility();
                                        if (event.name == kInvisibilityOff) invisibility->DisableInvisibility();
                                    });
}

void MapPetBehaviour::AskToEndInvisibility() {
    if (Invisibility()) Invisibility()->DisableInvisibilityIfNeeded();
}
