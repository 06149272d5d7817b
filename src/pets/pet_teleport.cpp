// The special cat's trick: instead of strolling it vanishes in a puff and reappears somewhere else on the screen, on
// the floor at the depth its stroll would have taken (never off the floor); a kitten only manages the vanishing and
// stays where it was.
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/render/camera.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "pets/nav_mesh_controller.hpp"
#include "pets/pet_behaviour.hpp"
#include "pets/pet_view.hpp"
#include "pets/teleport_controller.hpp"
#include "shell/animation/animations_controller.hpp"

#include <algorithm>
#include <memory>

namespace Pet {
namespace {
constexpr const char* kVanishAdult = "adult00teleportOut";
constexpr const char* kAppearAdult = "adult00teleportIn";
constexpr const char* kVanishChild = "child00teleportOut";
constexpr int kEmotionTrack = 2;
// Where on the screen the cat reappears, and how far from that point the floor is looked for.
constexpr glm::vec2 kAppearViewport{0.15f, 0.85f};
constexpr float kAppearSearch = 3.0f;

void PlayParticlesAt(glm::vec3 at) {
    TeleportController* teleport = TeleportController::instance();
    if (!teleport) return;
    // The controller's object stands at the cat's feet; its particles sit round the body.
    teleport->transform().SetPosition(at);
    teleport->PlayTeleportParticles();
}
}  // namespace

void PetBehaviour::PerformTeleportCoroutine(float _targetZ) {
    StartRoutine(TeleportRoutine(_targetZ));
}

engine::Routine PetBehaviour::TeleportRoutine(float _targetZ) {
    if (HasMiniBall()) {
        ExecuteDropMiniBallSequence(false);
        co_await engine::Seconds(MINI_BALL_DROP_DURATION);
    }
    petAnimationsController->SetEmptyAnimation(kEmotionTrack, DEFAULT_MIX_DURATION);
    engine::Ref<PetBehaviour> self(this);
    // The dirt follows the animation's events while the cat is out of sight.
    auto dirt = std::make_shared<engine::Connection>();
    engine::AnimationState* state = nullptr;
    if (engine::SkeletonAnimation* skeleton = petAnimationsController->GetSkeletonAnimation()) {
        state = &skeleton->state();
        *dirt = state->event.Connect(self, [self](engine::TrackEntry& entry, const engine::Event& event) {
            self->HandleDirtActiveStateEvents(entry, event);
        });
    }
    auto stopListening = [self, dirt] {
        if (!self) return;
        if (engine::SkeletonAnimation* skeleton = self->petAnimationsController->GetSkeletonAnimation())
            skeleton->state().event.Disconnect(*dirt);
    };
    StopWalking(true);
    SetState(State::Teleport);
    auto backToIdle = [self, stopListening] {
        stopListening();
        if (!self) return;
        self->SetState(State::Idling);
        self->ExecuteState();
    };
    if (!IsAdult()) {
        petAnimationsController->SetAnimation(kVanishChild, 0)
            .PlaySound(false)
            .SetOnComplete([backToIdle](engine::TrackEntry&) { backToIdle(); });
        co_return;
    }
    PlayParticlesAt(transform().position());
    petAnimationsController->SetAnimation(kVanishAdult, 0)
        .PlaySound(false)
        .SetOnComplete([self, _targetZ, backToIdle](engine::TrackEntry&) {
            if (!self) return;
            glm::vec3 position = self->transform().position();
            float viewportX = engine::random::Range(kAppearViewport.x, kAppearViewport.y);
            glm::vec3 spot{ViewportX(*self, viewportX), position.y, _targetZ};
            NavMeshController* navigation = NavMeshController::instance();
            std::optional<glm::vec3> found =
                navigation ? navigation->FindPositionWithinNavmesh(spot, kAppearSearch) : std::nullopt;
            // With the camera at the room's end the screen's point may lie past the floor: the cat then appears
            // at the nearest place it may walk to, and where there is none it comes back where it vanished.
            if (!found && navigation) {
                glm::vec3 inside{std::clamp(spot.x, self->xClampsWalk.x, self->xClampsWalk.y), spot.y,
                                 std::clamp(spot.z, self->zClampsWalk.x, self->zClampsWalk.y)};
                found = navigation->FindPositionWithinNavmesh(inside, kAppearSearch);
            }
            self->SetPosition(found ? *found : position);
            PlayParticlesAt(self->transform().position());
            self->petAnimationsController->SetAnimation(kAppearAdult, 0)
                .PlaySound(false)
                .SetOnComplete([backToIdle](engine::TrackEntry&) {
                    if (TeleportController* teleport = TeleportController::instance())
                        teleport->StopTeleportParticles();
                    backToIdle();
                });
        });
}

}  // namespace Pet
