// Two grown map pets meet for a talk: the one that decided picks a free partner, both walk to the meeting points
// the meetup service gives them, and there the speaker talks while the listener answers with emojis; then both roam.
#include "engine/core/object.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/tween/tween.hpp"
#include "map/pets/map_pet_behaviour.hpp"
#include "pets/meetup_controller.hpp"
#include "pets/ui/pet_ui_module.hpp"
#include "shell/animation/animations_controller.hpp"

namespace {
// The talk runs on a link between two pets: StartNewAction sets petToInteractWith and the
// speaker's role on both sides, then hands both to MeetupController. The service's side comes back
// through MovePetToMeetupPos and StartMeetup. From there the speaker's animation chain is the
// clock for both pets, and FinishTalk or CancelMeetup must clear the link on both sides. Talk
// animations use their own track, apart from the body's track 0.
constexpr int kFaceTrack = 1;
constexpr float kTalkPart = 3.0f;
constexpr const char* kSpeakerFirst = "adult01talkingHead1";
constexpr const char* kSpeakerSecond = "adult01talkingHead3";
constexpr const char* kListenerFirst = "adult01talkingHead2";
constexpr const char* kListenerSecond = "adult01talkingHead4";
constexpr float kFaceMix = 0.25f;
}  // namespace

void MapPetBehaviour::StartNewAction(bool) {
    // Talking is the map pets' only action.
    currentAction = MapPetAction::InteractWithPets;
    PetsActionManager* places = PetsActionManager::instance();
    // A child does not look for a partner. The cast gives null for an empty result or a pet of
    // another class, and the pet then roams instead.
    MapPetBehaviour* partner =
        isAdult && places ? dynamic_cast<MapPetBehaviour*>(places->FindPetToInteractWith().get()) : nullptr;
    MeetupController* meetups = MeetupController::instance();
    if (!partner || !meetups) {
        SetToRoaming();
        return;
    }
    petToInteractWith = partner;
    isSpeaking = true;
    // Both pets are linked and have their roles before the service hears of either, since
    // InteractWithPets picks its branch by isSpeaking.
    partner->PrepareToInteract(*this);
    meetups->AssignPetToMeetup(*this);
    meetups->AssignPetToMeetup(*partner);
}

void MapPetBehaviour::PrepareToInteract(MapPetBehaviour& _initiator) {
    idleAnimFinishedPlaying = true;
    SetState(MapPetState::WalkingToAction);
    petToInteractWith = &_initiator;
    currentAction = MapPetAction::InteractWithPets;
    isSpeaking = false;
}

void MapPetBehaviour::MovePetToMeetupPos(glm::vec3 _position) {
    MoveToTarget(_position);
}

void MapPetBehaviour::StartMeetup() {
    InteractWithPets();
}

void MapPetBehaviour::InteractWithPets() {
    idleAnimFinishedPlaying = true;
    prevState = currentState;
    currentState = MapPetState::PerformingAction;
    currentActionCooldown = actionCooldown;
    if (!petAnimationsController) return;
    // The callbacks run long after this method returns, so they hold a Ref and test it in case the
    // pet is gone by then.
    engine::Ref<MapPetBehaviour> self(this);
    if (isSpeaking) {
        if (petUiModule) petUiModule->EnableConversation();
        // Two parts chained by completion, so the talk lasts twice kTalkPart, and the end of the
        // second finishes it for both pets.
        petAnimationsController->SetAnimation(kSpeakerFirst, kFaceTrack)
            .SetDuration(kTalkPart)
            .SetOnComplete([self](engine::TrackEntry&) {
                if (!self) return;
                self->petAnimationsController->SetAnimation(kSpeakerSecond, kFaceTrack)
                    .SetDuration(kTalkPart)
                    .SetOnComplete([self](engine::TrackEntry&) {
                        if (self) self->FinishTalk();
                    });
            });
        return;
    }
    if (petUiModule) petUiModule->EnableEmojis();
    petAnimationsController->SetAnimation(kListenerFirst, kFaceTrack)
        .SetDuration(kTalkPart)
        .SetOnComplete([self](engine::TrackEntry&) {
            // The listener's second part has no completion callback: the speaker's FinishTalk ends
            // the talk, so it is not ended twice.
            if (self) self->petAnimationsController->SetAnimation(kListenerSecond, kFaceTrack).SetDuration(kTalkPart);
        });
}

void MapPetBehaviour::FinishTalk() {
    // Copied first because the loop clears petToInteractWith, and the partner is still needed
    // afterwards. Both pets are unlinked and reset before either one roams.
    engine::Ref<MapPetBehaviour> partner = petToInteractWith;
    for (MapPetBehaviour* pet : {this, partner.get()}) {
        if (!pet) continue;
        pet->currentAction = MapPetAction::None;
        pet->petToInteractWith = nullptr;
        if (pet->petAnimationsController) {
            pet->petAnimationsController->SetEmptyAnimation(kFaceTrack, kFaceMix);
            pet->petAnimationsController->SetToSetupPose();
        }
        if (pet->petUiModule) pet->petUiModule->DisableConversation();
    }
    SetToRoaming();
    if (partner) partner->SetToRoaming();
}

void MapPetBehaviour::CancelPetInteraction() {
    CancelMeetup(true);
    SetToIdle(true);
}

// Ends the meetup from either side. The speaker's and listener's roles do not matter here, and a
// pet without a partner just cleans up itself.
void MapPetBehaviour::CancelMeetup(bool _setToIdle) {
    if (MeetupController* meetups = MeetupController::instance()) meetups->CancelMeetup(*this);
    currentAction = MapPetAction::None;
    if (petUiModule) petUiModule->DisableConversation();
    if (petAnimationsController) {
        petAnimationsController->SetEmptyAnimation(kFaceTrack, kFaceMix);
        petAnimationsController->SetToSetupPose();
    }
    engine::Ref<MapPetBehaviour> partner = petToInteractWith;
    petToInteractWith = nullptr;
    if (!partner) {
        if (_setToIdle) SetToIdle(true);
        return;
    }
    partner->currentAction = MapPetAction::None;
    // The partner's link is cut before its own CancelMeetup, so that call finds no partner and
    // stops there. With the link still set it would come back and cancel this pet again, setting
    // it idle even when _setToIdle is false.
    partner->petToInteractWith = nullptr;
    partner->CancelMeetup(true);
    if (_setToIdle) SetToIdle(true);
}
