/*
 * Runs the intro's background load and decides when the loaded scene may take over. LoadRoutine
 * starts the load and writes its scaled progress to progressValue, which Update eases the bar
 * towards. Animation events bring in the sound and the bar, and the bar's done callback sets
 * scene_loaded. Update then allows activation.
 */
#include "shell/startup/loader.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/time.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "shell/startup/progress_bar.hpp"

#include <algorithm>
#include <cmath>

void Loader::Awake() {
    if (progressBar) progressBar->SetValue(progressValue);
    if (progressBarHolder) progressBarHolder->SetActive(false);
    StartRoutine(LoadRoutine());
}

void Loader::Start() {
    if (!intro_animation) return;
    engine::AnimationState& state = intro_animation->state();
    state.event.Connect(id(), [this](engine::TrackEntry&, const engine::Event& event) { OnEvent(event); });
    state.complete.Connect(id(), [this](engine::TrackEntry& entry) { OnComplete(entry); });
}

engine::Routine Loader::LoadRoutine() {
    // The frame's wait lets SceneSelector::Awake fill in sceneToLoad before it is read below,
    // whichever Awake runs first.
    co_await engine::NextFrame();
    engine::Engine& engine = engine::Engine::Current();
    std::string name = sceneToLoad.empty() ? engine.SceneName(FIRST_SCENE_INDEX) : sceneToLoad;
    asyncOperation = engine.LoadSceneAsync(name);
    if (asyncOperation) asyncOperation->allowActivation = false;
    while (asyncOperation && !asyncOperation->isDone()) {
        float progress = asyncOperation->progress();
        // A raw progress of 0.45 shows as 0.5, and 0.9 as a full bar.
        progressValue = std::clamp(progress / READY_PROGRESS, 0.0f, 1.0f);
        // Until the load is ready the timer keeps restarting, so Update moves the bar by small
        // steps. After that it adds up, and at one second the lerp lands on exactly 1, which the
        // done callback needs.
        if (progress < READY_PROGRESS)
            timer = 0;
        else
            progressValue = 1;
        co_await engine::NextFrame();
    }
}

void Loader::Update() {
    if (intro_animation && scene_loaded && asyncOperation) {
        engine::TrackEntry* current = intro_animation->state().GetCurrent(0);
        if (current && current->animationName() == loop_animation) asyncOperation->allowActivation = true;
    }
    if (!asyncOperation || asyncOperation->isDone()) return;
    timer += float(engine::Time::delta());
    if (progressBar)
        progressBar->SetValue(std::lerp(progressBar->value(), progressValue, std::clamp(timer, 0.0f, 1.0f)));
}

void Loader::OnEvent(const engine::Event& _event) {
    if (_event.name == ANIMATION_EVENT_SOUND) {
        if (audioPlayer && intro) {
            audioPlayer->SetClip(intro);
            audioPlayer->Play();
        }
    } else if (_event.name == ANIMATION_EVENT_LOADER) {
        if (progressBarHolder) progressBarHolder->SetActive(true);
        if (!progressBar) {
            scene_loaded = true;
            return;
        }
        progressBar->SetValue(progressValue);
        progressBar->SetDoneCallback([this] { scene_loaded = true; });
    }
    // The wink is the figure's own business.
}

void Loader::OnComplete(engine::TrackEntry& _entry) {
    // The loop animation also completes, round after round; the flag keeps it from being started
    // again.
    if (loopStarted_ || _entry.trackIndex() != 0 || !intro_animation) return;
    loopStarted_ = true;
    intro_animation->state().SetAnimation(0, loop_animation, true);
}
