// The framework's root: a component placed in the intro scene, never made by code. When it wakes it stays across
// scene loads and starts the framework's services in a fixed order; then it ticks them each frame in the same order,
// covers the game with its ad overlay while an ad is on screen, saves the framework store when the game quits and
// passes the system's pause and resume on to the ad services. A second root, as when the intro scene opens again,
// removes itself at once and starts nothing.
#pragma once

#include "engine/core/component.hpp"
#include "framework/fps/fps_tracker.hpp"

#include <memory>

namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace Norvale {

class Norvale : public engine::Component {
public:
    static constexpr const char* AD_OVERLAY_NAME = "AdOverlay";
    static engine::Ref<Norvale> instance;
    static engine::Ref<engine::Object> adOverlay;

    std::unique_ptr<FPSTracker> fps_tracker;

    // Shows or hides the overlay, touching its flag only when it changes.
    static void SetOverlay(bool _active);

    void Awake() override;
    void Update() override;
    void OnApplicationQuit() override;
    void OnApplicationPause(bool paused) override;

private:
    void StartServices();
};

// A component of the intro scene with no behaviour of its own.
class IntroSceneController : public engine::Component {};

// Places the framework's root, with its hidden full-screen "AdOverlay" child, into a scene (the intro scene).
engine::Object& PlaceFrameworkObjects(engine::Scene& scene);

}  // namespace Norvale
