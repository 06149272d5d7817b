/*
 * Takes a balloon from filling to popping, driven by animation completions. PlayAnimation fills
 * it, and only when that ends does it split into a free flight, moved by Update and ended by a
 * timer, or an aimed loop that waits for a call to Pop. A request to leave the nozzle that comes
 * during filling is kept in a flag and carried out when the filling ends. Popping or destruction
 * also takes the balloon off the machine's list and its source off the sounds controller.
 */
#include "rooms/toys/horses/balloon.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/drawing.hpp"
#include "engine/tween/noise.hpp"
#include "engine/tween/tween.hpp"
#include "rooms/toys/horses/balloon_machine_controller.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <fmt/format.h>

namespace {
constexpr const char* kFillUp = "fillUp";
constexpr const char* kFly = "fly";
constexpr const char* kPop = "pop";
}  // namespace

void Balloon::Awake() {
    if (animControl && !availableSkins.empty())
        animControl->SetSkin(availableSkins[std::size_t(engine::random::Range(0, int(availableSkins.size())))]);
}

void Balloon::Start() {
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance(); sounds && audioSource)
        sounds->AddEffectAudioSource(*audioSource);
}

void Balloon::Update() {
    if (!shouldFly) return;
    glm::vec3 at = transform().position();
    at.x += engine::Time::delta() * horizontalSpeed;
    // The seed drawn at take-off gives each flight its own path through the noise. The swing
    // starts at 0 and grows by 2 a second, so the balloon leaves flyStartY without a jump and
    // reaches the full height of 4 after about two seconds.
    float wave = engine::noise::Perlin(float(engine::Time::time()) * heightFrequency, perlinYSeed);
    at.y = floatingAmplitude * wave + flyStartY;
    transform().SetPosition(at);
    if (floatingAmplitude < heightAmplitude) floatingAmplitude += AMPLITUDE_GROWTH * engine::Time::delta();
}

// A balloon can be destroyed without popping, as in the machine's full reset, so the clean-up of
// Pop is repeated here. After a normal pop the machine simply finds nothing more to remove.
void Balloon::OnDestroy() {
    Unregister();
    if (BalloonMachineController* machine = BalloonMachineController::instance()) machine->RemoveSpawnedBalloon(*this);
}

void Balloon::Unregister() {
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance(); sounds && audioSource)
        sounds->RemoveEffectAudioSource(*audioSource);
}

void Balloon::PlayAnimation(engine::Ref<engine::Object> flyParent, int sortOrder, bool isSequence, int sequenceIndex) {
    engine::Ref<Balloon> self(this);
    animControl->SetAnimation(kFillUp, BODY_TRACK)
        .SetOnComplete([self, flyParent, sortOrder, isSequence, sequenceIndex](engine::TrackEntry&) {
            if (!self) return;
            self->isFilledUp = true;
            if (self->rend) self->rend->sortingOrder = sortOrder;
            if (isSequence) {
                // The aimed balloon gets neither shouldFly nor a timer; index 2 loops "direction2"
                // until Pop is called.
                self->animControl->SetAnimation(fmt::format("direction{}", sequenceIndex), BODY_TRACK).SetLoop(true);
            } else {
                if (flyParent) self->transform().SetParent(&flyParent->transform(), true);
                self->animControl->SetAnimation(kFly, BODY_TRACK).SetLoop(true);
                self->shouldFly = true;
                self->perlinYSeed = engine::random::Value();
                // Read after the change of parent, since Update adds the wave to this world
                // height.
                self->flyStartY = self->transform().position().y;
                // At 1.25 units a second, a flight of 2.5 to 3 seconds carries the balloon about
                // 3.1 to 3.75 units to the right.
                float flight = engine::random::Range(self->durationRange.x, self->durationRange.y);
                engine::tween::DelayedCall(self->object(), flight, [self] {
                    if (self) self->Pop();
                });
            }
            // Must come last: it undoes the parent and the sorting order set above, leaving the
            // balloon without a parent at order 0.
            if (self->reparentAfterFillUp) self->ResetParent();
        });
}

// Leaving the parent first keeps the machine from carrying the burst along. The object has to live
// until the pop animation completes, so it is destroyed only in the handler.
void Balloon::Pop() {
    transform().SetParent(nullptr, true);
    engine::Ref<Balloon> self(this);
    animControl->SetAnimation(kPop, BODY_TRACK).SetOnComplete([self](engine::TrackEntry&) {
        if (!self) return;
        self->Unregister();
        if (BalloonMachineController* machine = BalloonMachineController::instance())
            machine->RemoveSpawnedBalloon(*self);
        engine::Destroy(self->object());
    });
}

void Balloon::ResetParent() {
    transform().SetParent(nullptr, true);
    if (rend) rend->sortingOrder = 0;
}

// A balloon still filling has to stay on the nozzle, so the release is only noted and
// PlayAnimation's handler performs it.
void Balloon::QueueResetParent() {
    if (isFilledUp)
        ResetParent();
    else
        reparentAfterFillUp = true;
}
