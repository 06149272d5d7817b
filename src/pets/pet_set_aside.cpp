// Taking a pet out of its room life for a while (the wardrobe's podium, the birthday party) and giving it back:
// whatever it was doing is cancelled, it cannot be carried and its canvas and voice are quiet, until it returns to
// idling where it stands, or to a random spot, or to bed when its sleep is due.
#include "engine/audio/audio_source.hpp"
#include "pets/pet_behaviour.hpp"
#include "pets/pet_drag_controller.hpp"

namespace Pet {

void PetBehaviour::RemoveFromAction(bool _allowToSetSleep) {
    ResetActions(false, _allowToSetSleep);
    if (petDragController) petDragController->SetCanDrag(false);
    DisableUiModule();
    if (petAudioSource) petAudioSource->Stop();
}

void PetBehaviour::ReturnToAction(bool _randomizePos) {
    dressUpEnabled = false;
    if (petDragController) petDragController->SetCanDrag(true);
    EnableUiModule();
    if (SetToSleepIfNeeded()) return;
    if (_randomizePos) SetRandomPosition();
    SetState(State::Idling);
    ExecuteState();
}

}  // namespace Pet
