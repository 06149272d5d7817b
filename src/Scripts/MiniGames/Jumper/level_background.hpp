// The jumper's backdrop: a vertical stack of pictures, one per environment from the ground up to space. Each layer
// follows the camera by its own share (its parallax multiplier) and is placed so that it takes over exactly where
// the one below leaves the screen; the stack also says which environment a height belongs to. A layer may carry
// drifting decorations (clouds, fish, flyers, balloons, sparkle fields) on a band of its own.
#pragma once

#include "Scripts/MiniGames/Jumper/jumper_levels.hpp"
#include "engine/core/component.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace MiniGames::Jumper {

struct AdditionalObject {
    engine::Ref<engine::Object> objectTemplate;
    int amount = 0;
};

struct BackgroundParams {
    std::string sprite;
    Environment environment = Environment::Dirt;
    float environmentExtendHeight = 0;
    float topOffset = 0;
    float botOffset = 0;
    bool connectWithPreviousLayer = false;
    int sortingOrderAddition = -10;
    float additionalLayerMultDiff = 0.1f;
    float topPadding = 0;
    float botPadding = 0;
    std::vector<AdditionalObject> objects;
};

// The multipliers of a stack of `count` layers for strength `parallax` and increment `increment`; errors when one
// would reach 1 (it is held at 0.999).
std::vector<float> ParallaxMultipliers(float parallax, float increment, const std::vector<bool>& connect,
                                       bool noParallax);

class ParallaxLayer : public engine::Component {
public:
    float multiplier = 0;
    int sortingOrder = 0;
    float layerHeight = 0;
    float topPosition = 0;
    float platformTopPosition = 0;
    glm::vec3 startPos{0.0f};
    BackgroundParams bgParams;
    engine::Ref<engine::Object> additional;
    float additionalMultiplier = 0;
    glm::vec3 additionalStart{0.0f};

    void LateUpdate() override;
    Environment GetPlatformEnvironment() const { return bgParams.environment; }
};

class LevelBackground : public engine::Component {
public:
    float backgroundScale = 0.342f;
    bool spawnWithNoParallax = false;
    std::vector<BackgroundParams> backgroundLayers;
    std::vector<engine::Ref<ParallaxLayer>> parallaxLayers;

    void SpawnParallaxLayers(float globalParallax, float globalIncrement, float screenHeight, float left, float right);
    Environment GetPlatformEnvironment(float platformY) const;
};

}  // namespace MiniGames::Jumper
