// The small moving things of the jumper's backdrop: clouds that drift across and wrap round, fish that swim to and
// fro with a wobble, flyers that cross from side to side at changing heights, and balloons bobbing about their
// place, and fields of particles (stars, snowflakes) that fill a layer's band. None of them touches the game.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class ParticleSystem;
}  // namespace engine

namespace MiniGames::Jumper {

class BackgroundObject : public engine::Component {
public:
    std::vector<std::string> sprites;
    glm::vec2 sizeRange{1.0f, 1.0f};
    float leftMaxBound = -8.0f;
    float rightMaxBound = 8.0f;
    int sortingOrder = 0;

    void Awake() override;
    void Start() override;

protected:
    float Width() const;
    void Mirror(bool mirrored);
};

class Cloud : public BackgroundObject {
public:
    glm::vec2 speedRange{0.2f, 0.5f};
    float speed = 0;
    bool movingLeft = true;
    void Start() override;
    void Update() override;
};

class Fish : public BackgroundObject {
public:
    glm::vec2 speedRange{0.4f, 0.9f};
    float noiseAmplitude = 0.3f;
    float noiseFrequency = 0.6f;
    float targetX = 0;
    float speed = 0;
    float initialY = 0;
    void Start() override;
    void Update() override;
};

class FlyingObject : public BackgroundObject {
public:
    glm::vec2 speedRange{0.8f, 1.6f};
    float amplitude = 0.8f;
    float speed = 0;
    float initialY = 0;
    glm::vec2 target{0.0f};
    void Start() override;
    void Update() override;

private:
    void PickTarget();
};

class AirBalloon : public BackgroundObject {
public:
    float amplitude = 0.4f;
    float frequency = 0.5f;
    glm::vec2 initial{0.0f};
    glm::vec2 from{0.0f};
    glm::vec2 to{0.0f};
    float progress = 1.0f;
    void Start() override;
    void Update() override;
};

// A field of particles over the band of a decoration layer: its emitter is stretched over the band's height and
// emits in proportion to the layer's amount.
class ParticleBackgroundObject : public engine::Component {
public:
    // Seconds over which the layer's amount of particles is emitted.
    static constexpr float AMOUNT_PERIOD = 5.0f;

    // The field starts at the screen's middle (its emitter spans the width) rather than at its left edge.
    bool spawnInCenter = false;
    engine::Ref<engine::ParticleSystem> particles;

    void Awake() override;
    virtual void Initialize(float left, float right, float top, float bot, int amount);
};

}  // namespace MiniGames::Jumper
