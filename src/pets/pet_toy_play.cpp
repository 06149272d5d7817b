// What every species' plays share: holding the pet in place while it plays, stepping on through the play's
// animations one completion at a time, the toilet, and the way back from the arcade.
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "pets/pet_behaviour.hpp"
#include "pets/pet_drag_controller.hpp"
#include "shell/animation/animations_controller.hpp"

#include <memory>

namespace Pet {
namespace {
constexpr int kBodyTrack = 0;
constexpr const char* kFlipEvent = "flip";
constexpr const char* kToiletBone = "placeholder";
constexpr const char* kToiletAnimation = "wc1";
}  // namespace

// Does nothing for a pet without a drag controller, so callers need not check for one.
void PetBehaviour::SetDragAllowed(bool _allowed) {
    if (petDragController) petDragController->SetCanDrag(_allowed);
}

// Plays the animation and runs _then once, when it completes or is interrupted, whichever comes
// first. If the pet has left the state it was in at the call, the continuation is not run.
void PetBehaviour::PlayThen(const std::string& _animation, std::function<void()> _then) {
    engine::Ref<PetBehaviour> self(this);
    State playing = currentState;
    // Both handlers below hold a copy of the same lambda; sharing the callback through a pointer
    // lets the first one that fires empty it for the other.
    auto step = std::make_shared<std::function<void()>>(std::move(_then));
    auto next = [self, playing, step](engine::TrackEntry&) {
        if (!self || !*step || !self->IsState({playing})) return;
        // Taken out and cleared before the call, because the continuation may start another
        // animation on this track and so interrupt this entry, which calls the lambda again.
        std::function<void()> then = std::move(*step);
        *step = nullptr;
        then();
    };
    petAnimationsController->SetAnimation(_animation, kBodyTrack).SetOnComplete(next).SetOnInterrupt(next);
}

// Each argument may be null and then only its own part is left out; the pet's own toilet animation
// plays in every case. The pet faces right until its skeleton sends the flip event.
void PetBehaviour::SitOnToilet(AnimationsController* _toilet, engine::SkeletonAnimation* _toiletSkeleton,
                               engine::Object* _toiletGroup) {
    if (_toiletGroup) SetParent(*_toiletGroup);
    if (_toiletSkeleton) EnableBoneFollower(*_toiletSkeleton, kToiletBone);
    SetRotation(Rotation::Right);
    if (engine::SkeletonAnimation* own = petAnimationsController->GetSkeletonAnimation()) {
        engine::Ref<PetBehaviour> self(this);
        // Drops the listener of an earlier visit that never reached its flip, so that one event
        // does not turn the pet twice.
        own->state().event.Disconnect(toiletFlipConnection_);
        toiletFlipConnection_ =
            own->state().event.Connect(id(), [self](engine::TrackEntry&, const engine::Event& event) {
                if (self) self->HandleFlipEvent(event);
            });
    }
    if (_toilet) _toilet->SetAnimation(kToiletAnimation, kBodyTrack);
    petAnimationsController->SetAnimation(animNames.care.wc1, kBodyTrack);
}

// Works once per visit: the first flip event turns the pet left and ends the listening; events of
// other names leave the listener in place.
void PetBehaviour::HandleFlipEvent(const engine::Event& _event) {
    if (_event.name != kFlipEvent) return;
    SetRotation(Rotation::Left);
    if (engine::SkeletonAnimation* own = petAnimationsController->GetSkeletonAnimation())
        own->state().event.Disconnect(toiletFlipConnection_);
    toiletFlipConnection_ = {};
}

// The bone follower and the toilet's parent go first, so that the position written below is the
// pet's own. The step lowers z: from z 2.0 a step of 0.5 gives 1.5, and the free spot is then
// looked for around that point.
void PetBehaviour::LeaveToilet(float _stepForward) {
    DisableBoneFollower();
    ResetParent(true);
    glm::vec3 at = transform().position();
    transform().SetPosition({at.x, at.y, at.z - _stepForward});
    engine::Ref<PetBehaviour> self(this);
    FindAvailablePositionAfterSequence(0.0f, 0.0f, true, [self] {
        if (self) self->SetToIdleAnimation();
    });
}

// Dragging and the pet's UI are off for the length of the glide and come back in its callback.
void PetBehaviour::ReturnFromArcade(float _xOffsetFrom, float _xOffsetTo) {
    DisableUiModule();
    DisableObstacle();
    SetDragAllowed(false);
    if (GetCurrentRotation() == Rotation::Left) SetRotation(Rotation::Right);
    petAnimationsController->SetAnimation(animNames.idle.idle3, kBodyTrack, true).SetLoop(true);
    engine::Ref<PetBehaviour> self(this);
    FindAvailablePositionAfterSequence(_xOffsetFrom, _xOffsetTo, true, [self] {
        if (!self) return;
        self->EnableUiModule();
        self->SetDragAllowed(true);
        self->SetState(State::Idling);
        self->ExecuteState();
    });
}

}  // namespace Pet
