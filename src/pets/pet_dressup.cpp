// The pet's side of a wardrobe visit: it leaves room life, runs onto the podium and hops on, hops off and runs
// aside, and at the end goes back to where it stood.
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/tween/tween.hpp"
#include "pets/pet_behaviour.hpp"
#include "pets/pet_drag_controller.hpp"
#include "shell/animation/animations_controller.hpp"
#include "wardrobe/dressup_controller.hpp"

namespace Pet {
namespace {
constexpr float kRunToPodium = 1.5f;
// Shared by the pet's and the podium's jump clips, so that the two stay in step.
constexpr float kJump = 1.0f;
constexpr const char* kPodiumBone = "placeholder";
}  // namespace

// Takes the pet out of room life until ReturnFromDressUp. The position has to be noted here,
// before the wardrobe starts moving the pet about.
void PetBehaviour::PrepareForDressUp() {
    DisableBoneFollower();
    dressUpEnterTime = engine::WallClock::Now();
    posBeforeDressUp = transform().position();
    dressUpEnabled = true;
    RemoveFromAction(false);
    // The wardrobe takes the pet straight out of whatever it was put in by the reset; that state no longer holds it.
    RemoveOccupied(currentState);
    // Set directly and not through SetState, and only after RemoveOccupied, which needs the old
    // state.
    currentState = State::DressUp;
    DisableInvisibilityIfNeeded();
}

// ReturnToAction gives back the dragging and the UI that are taken away here. Barring the drag
// makes PetDragController report the pet as busy, so a press cannot pick it up meanwhile.
void PetBehaviour::RemoveFromAction(bool _allowToSetSleep) {
    ResetActions(false, _allowToSetSleep);
    if (petDragController) petDragController->SetCanDrag(false);
    DisableUiModule();
    if (petAudioSource) petAudioSource->Stop();
}

// Runs in two timed steps, 1.5 seconds to the podium and a jump of 1 second. The wardrobe's input
// is blocked from the start and released when the jump ends, or on arrival when the pet has no
// animations controller.
void PetBehaviour::SelectForDressUp(glm::vec3 _initPos, glm::vec3 _pos, const std::string& _side) {
    transform().SetPosition(_initPos);
    SetRotation(_side == DressUp::DressupController::LEFT ? Rotation::Right : Rotation::Left);
    DressUp::DressupController* wardrobe = DressUp::DressupController::instance();
    if (wardrobe) wardrobe->SetBlockInput(true);
    if (petAnimationsController) petAnimationsController->SetAnimation(animNames.run.run1, 0).SetLoop(true);
    engine::Ref<PetBehaviour> self(this);
    // The callbacks run long after this call returns, so they hold their own copy of the side and
    // test self before using it.
    std::string side = _side;
    engine::tween::Move(*this, _pos, kRunToPodium).OnComplete([self, side] {
        if (!self) return;
        DressUp::DressupController* wardrobe = DressUp::DressupController::instance();
        // The pet is tied to the podium's bone before either jump clip starts, so it is carried
        // along from the first frame.
        if (self->podiumRenderer) self->EnableBoneFollower(*self->podiumRenderer, kPodiumBone);
        if (self->petAnimationsController)
            self->petAnimationsController->SetAnimation(self->animNames.dressUp.jump1, 0)
                .SetDuration(kJump)
                .SetOnComplete([self](engine::TrackEntry&) {
                    if (!self) return;
                    if (DressUp::DressupController* wardrobe = DressUp::DressupController::instance())
                        wardrobe->SetBlockInput(false);
                    if (self->petAnimationsController)
                        self->petAnimationsController->SetAnimation(self->animNames.idle.idle1, 0).SetLoop(true);
                });
        else if (wardrobe)
            wardrobe->SetBlockInput(false);
        if (!self->podiumAnimationsController) return;
        engine::Ref<AnimationsController> podium = self->podiumAnimationsController;
        podium->SetAnimation("dressupJump1" + side, 0).SetDuration(kJump).SetOnComplete([podium](engine::TrackEntry&) {
            if (podium) podium->SetAnimation("dressupIdle", 0).SetLoop(true);
        });
    });
}

// The hop off lasts 1 second, then runOff takes the pet aside in another 1.5 and finally sets it
// at _returnPos.
void PetBehaviour::DeselectFromDressUp(glm::vec3 _pos, glm::vec3 _returnPos, const std::string& _side) {
    SetRotation(_side == DressUp::DressupController::LEFT ? Rotation::Right : Rotation::Left);
    if (petAnimationsController) petAnimationsController->SetAnimation(animNames.dressUp.jump2, 0).SetDuration(kJump);
    engine::Ref<PetBehaviour> self(this);
    auto runOff = [self, _pos, _returnPos] {
        if (!self) return;
        // The bone has to let go before the run, since the tween moves the pet's own transform.
        self->DisableBoneFollower();
        if (self->podiumAnimationsController) {
            self->podiumAnimationsController->StopAnimationOnTrack(0);
            self->podiumAnimationsController->SetToSetupPose();
        }
        if (self->petAnimationsController)
            self->petAnimationsController->SetAnimation(self->animNames.run.run1, 0).SetLoop(true);
        // _pos is a local position here, unlike the target of the run in SelectForDressUp.
        engine::tween::MoveLocal(*self, _pos, kRunToPodium).OnComplete([self, _returnPos] {
            if (!self) return;
            self->transform().SetPosition(_returnPos);
            if (self->petAnimationsController) {
                self->petAnimationsController->StopAnimationOnTrack(0);
                self->petAnimationsController->SetToSetupPose();
            }
        });
    };
    // Without a podium there is no clip whose end could start the run, so a delay as long as the
    // jump stands in for it.
    if (!podiumAnimationsController) {
        engine::tween::DelayedCall(*this, kJump, runOff);
        return;
    }
    podiumAnimationsController->SetAnimation("dressupJump2" + _side, 0)
        .SetDuration(kJump)
        .SetOnComplete([runOff](engine::TrackEntry&) { runOff(); });
}

void PetBehaviour::ReturnFromDressUp() {
    // The wardrobe advances every pet's timers once for the whole visit, after all have come back.
    DisableBoneFollower();
    // Drops a run or delay still pending from DeselectFromDressUp before the position is restored,
    // as it would otherwise move the pet afterwards.
    engine::tween::Cancel(*this);
    if (podiumAnimationsController) {
        podiumAnimationsController->StopAnimationOnTrack(0);
        podiumAnimationsController->SetToSetupPose();
    }
    transform().SetPosition(posBeforeDressUp);
    ReturnToAction(true);
}

void PetBehaviour::ReturnToAction(bool _randomizePos) {
    dressUpEnabled = false;
    if (petDragController) petDragController->SetCanDrag(true);
    EnableUiModule();
    // A pet that goes back to sleep skips the random position and the idle state. For the others
    // SetRandomPosition follows the restored position when _randomizePos is set.
    if (SetToSleepIfNeeded()) return;
    if (_randomizePos) SetRandomPosition();
    SetState(State::Idling);
    ExecuteState();
}

void PetBehaviour::ResetPreviewAttachments() {
    // Throws away what was only tried on; the worn clothes themselves are not changed.
    previewAttachments = originAttachments;
}

// Follows the pet's current stage. The skin is set first and the clothes are put on after it.
void PetBehaviour::WearStageSkin() {
    defaultSkin = SkinName(currentStage);
    if (petAnimationsController) petAnimationsController->SetSkin(defaultSkin);
    PutOnClothes();
}

void PetBehaviour::PutOnClothes() {
    // An egg wears nothing, and a pet without clothes needs no loading.
    if (originAttachments.empty() || IsBaby()) return;
    if (DressUp::DressupController* wardrobe = DressUp::DressupController::instance()) {
        // The pet selected before the loading is selected again afterwards, unless it is this one,
        // so dressing one pet leaves the player's choice in place.
        engine::Ref<PetBehaviour> selected(wardrobe->GetSelectedPet());
        wardrobe->LoadOriginAttachments(*this);
        if (selected && selected.get() != this) wardrobe->SelectPet(*selected);
    }
}

}  // namespace Pet
