// Keeps the layout right on any screen shape: a listener that tells its subscribers the new aspect ratio whenever
// the window's size changes, and helpers that size or place objects by the screen.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"
#include "engine/render/camera.hpp"

#include <glm/glm.hpp>

struct Resolution {
    int width = 0;
    int height = 0;
    int refreshRate = 0;
};

using AspectCallback = engine::Signal<float>::Handler;

class AspectRatioListener : public engine::Component {
public:
    static inline engine::Ref<AspectRatioListener> instance;
    Resolution currentResolution;
    engine::Signal<float> aspectRatioChangedFloatCallback;

    // `owner` is the subscriber; its callback is dropped when it is destroyed.
    static engine::Connection AddAspectChangeCallback(engine::Id owner, AspectCallback callback);
    static void RemoveAspectChangeCallback(engine::Connection callback);
    static void Initialize();

    void Awake() override;
    void Update() override;
};

class ScaleWithAspect : public engine::Component {
public:
    float scaleModifier = 1;

    void Start() override;
    void OnDestroy() override;

private:
    engine::Connection subscription_;
};

class ViewportPosAdjuster : public engine::Component {
public:
    glm::vec2 viewportPos{0.5f};
    engine::Ref<engine::Camera> cam;
    float currentAspect = 0;

    void Awake() override;
    void Update() override;
};

class ViewportPosAdjusterEventBased : public engine::Component {
public:
    glm::vec2 viewportPos{0.5f};
    engine::Ref<engine::Camera> cam;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    engine::Routine PlaceAtEndOfFrame();
    engine::Connection subscription_;
};

// Puts `object` at the world point under a viewport position (0..1 from the bottom left), its depth unchanged.
void PlaceAtViewport(engine::Transform& transform, const engine::Camera& camera, glm::vec2 viewport);
