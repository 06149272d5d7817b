// What every species' toy plays share: holding the pet in place while it plays, and stepping on through the play's
// animations one completion at a time.
#include "pets/pet_behaviour.hpp"
#include "pets/pet_drag_controller.hpp"
#include "shell/animation/animations_controller.hpp"

#include <memory>

namespace Pet {
namespace {
constexpr int kBodyTrack = 0;
}  // namespace

void PetBehaviour::SetDragAllowed(bool _allowed) {
    if (petDragController) petDragController->SetCanDrag(_allowed);
}

void PetBehaviour::PlayThen(const std::string& _animation, std::function<void()> _then) {
    engine::Ref<PetBehaviour> self(this);
    State playing = currentState;
    auto step = std::make_shared<std::function<void()>>(std::move(_then));
    auto next = [self, playing, step](engine::TrackEntry&) {
        if (!self || !*step || !self->IsState({playing})) return;
        std::function<void()> then = std::move(*step);
        *step = nullptr;
        then();
    };
    petAnimationsController->SetAnimation(_animation, kBodyTrack).SetOnComplete(next).SetOnInterrupt(next);
}

}  // namespace Pet
