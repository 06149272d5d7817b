// Tiny helpers that scenes attach to objects: shrink the owl on a portrait screen, keep an object upright whatever
// its parent does, destroy an object when it is switched off, and switch an object off as soon as it wakes.
#pragma once

#include "engine/core/component.hpp"

class OrientationFix : public engine::Component {
public:
    static constexpr float PORTRAIT_SCALE = 0.3f;

    engine::Ref<engine::Object> owl;

    void Start() override;
};

class FixRotation : public engine::Component {
public:
    engine::Ref<engine::Object> cTransform;

    void OnEnable() override;
    void FixedUpdate() override;
};

class DestroyOnDisable : public engine::Component {
public:
    void OnDisable() override;
};

class DisableOnAwake : public engine::Component {
public:
    void Awake() override;
};
