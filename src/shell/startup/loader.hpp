// The intro's loader: it plays the intro animation while the first scene loads in the background, shows the progress
// bar when the animation asks for it, and lets the scene replace the intro only once the animation has reached its
// loop and the bar is full.
#pragma once

#include "engine/audio/audio_source.hpp"
#include "engine/core/routine.hpp"

#include <string>

namespace engine {
class AsyncLoad;
class SkeletonAnimation;
class TrackEntry;
struct Event;
}  // namespace engine

class ProgressBar;

class Loader : public engine::Component {
public:
    static constexpr const char* ANIMATION_EVENT_SOUND = "sound";
    static constexpr const char* ANIMATION_EVENT_LOADER = "loader";
    static constexpr const char* ANIMATION_EVENT_WINK = "wink";
    // While activation is held the engine's load stops at this progress.
    static constexpr float READY_PROGRESS = 0.9f;
    // The scene loaded when no name is given.
    static constexpr int FIRST_SCENE_INDEX = 1;

    engine::Ref<engine::Object> progressBarHolder;
    engine::Ref<ProgressBar> progressBar;
    engine::Ref<engine::AsyncLoad> asyncOperation;
    bool scene_loaded = false;
    std::string sceneToLoad;
    float progressValue = 0;
    float timer = 0;
    engine::Ref<engine::AudioSource> audioPlayer;
    engine::Clip intro;
    engine::Ref<engine::SkeletonAnimation> intro_animation;
    std::string loop_animation = "introLoop";

    void Awake() override;
    void Start() override;
    void Update() override;

private:
    engine::Routine LoadRoutine();
    void OnEvent(const engine::Event& _event);
    void OnComplete(engine::TrackEntry& _entry);
    bool loopStarted_ = false;
};
