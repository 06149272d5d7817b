/*
 * Scales an object by a sine wave around the scale it had at its first start. StartPulsate
 * launches a routine that waits, captures the scale and raises shouldPulsate; Update writes the
 * scale while that flag is up. Stopping or disabling restores the captured scale.
 */
#include "shell/ui/pulsate.hpp"

#include "engine/core/object.hpp"
#include "engine/core/time.hpp"

#include <cmath>

void Pulsate::OnEnable() {
    if (autoStart) StartPulsate(true);
}

void Pulsate::OnDisable() {
    // The engine stops this object's routines with it, so a pending start ends here too.
    pulsatingCoroutine = {};
    RestoreScale();
    shouldPulsate = false;
}

bool Pulsate::starting() const {
    return engine::IsRoutineRunning(pulsatingCoroutine);
}

void Pulsate::StartPulsate(bool useDelay) {
    if (shouldPulsate || starting()) return;
    pulsatingCoroutine = StartRoutine(StartAfter(useDelay));
}

engine::Routine Pulsate::StartAfter(bool useDelay) {
    if (useDelay) co_await engine::Seconds(delay);
    // Target and scale are taken on the first start only, so a later change of pulsateContainer
    // has no effect.
    if (!wasInitialized) {
        transformToScale = pulsateContainer ? pulsateContainer : engine::Ref<engine::Object>(object());
        initialScale = transformToScale->transform().localScale();
        wasInitialized = true;
    }
    startTime = engine::Time::unscaledTime();
    shouldPulsate = true;
}

void Pulsate::StopPulsate() {
    // A stop during the start delay also cancels the start, so a stopped hint never begins to pulse later.
    if (starting()) StopRoutine(pulsatingCoroutine);
    pulsatingCoroutine = {};
    if (!shouldPulsate) return;
    RestoreScale();
    shouldPulsate = false;
}

void Pulsate::UnpausePulsate() {
    isPaused = false;
    // The phase returns to zero, so the pulse resumes from the initial scale.
    ResetScaleStartPoint();
}

void Pulsate::ResetScaleStartPoint() {
    startTime = engine::Time::unscaledTime();
}

void Pulsate::RestoreScale() {
    if (wasInitialized && transformToScale) transformToScale->transform().SetLocalScale(initialScale);
}

void Pulsate::Update() {
    if (!shouldPulsate || isPaused || !transformToScale) return;
    // With frequency 5 and amplitude 0.1 the factor peaks at 1.1 after about 0.31 s, and a cycle
    // lasts about 1.26 s.
    double phase = frequency * (engine::Time::unscaledTime() - startTime);
    float factor = 1.0f + amplitude * float(std::sin(phase));
    transformToScale->transform().SetLocalScale(initialScale * factor);
}
