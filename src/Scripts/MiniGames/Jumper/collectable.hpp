// The jumper's pickups: the coin on a platform, which flies to the money panel and is paid when the pet touches it,
// and the magnet, which for a while pulls the platforms of the pet's row and the next two into a line under the
// pet, with lines drawn to each, and draws in the coins of those on screen. Both are touched by the pet's body.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

#include <vector>

class AnimationsController;
namespace engine {
class LineRenderer;
struct Sprite;
}  // namespace engine

namespace MiniGames::Jumper {

class Bunny;
class LevelGenerator;

// Something the pet picks up when its body overlaps the pickup's radius.
class Pickup : public engine::Component {
public:
    float radius = 0.5f;
    engine::Ref<engine::Object> shadow;
    bool collected = false;

    void Update() override;

protected:
    virtual void OnTouched(Bunny& bunny) = 0;
};

class Collectable : public Pickup {
public:
    static constexpr const char* CLICK_SOUND = "QV-coins-click";
    static constexpr float FLY_SECONDS = 1.0f;
    static constexpr float MAGNET_PULL_SECONDS = 1.0f;

    int rewardAmount = 1;
    engine::Ref<AnimationsController> animControl;
    bool magnetUsed = false;

    void CollectWithMagnet(Bunny& bunny);

protected:
    void OnTouched(Bunny& bunny) override;
};

// Animates one magnet line: every `durationForTextureChange` seconds the line shows the next of its pictures, so its
// dots seem to run along it.
class MagnetLineController : public engine::Component {
public:
    engine::Ref<engine::LineRenderer> lineRend;
    float durationForTextureChange = 0.1f;
    std::vector<const engine::Sprite*> lineTextures;
    int textureIndex = 0;

    void Awake() override;
    void Update() override;

private:
    float shownFor_ = 0;
};

class MagnetPowerup : public Pickup {
public:
    static constexpr int ROWS_AFFECTED_COUNT = 2;
    static constexpr float STRENGTH = 2.45f;
    static constexpr float BASE_DURATION = 4.5f;
    static constexpr float LINES_FADED_AT = 8.5f;
    static constexpr float DISTANCE_BETWEEN_PLATFORMS = 0.45f;
    static constexpr const char* POWERUP_TAKE_SOUND = "QV-jumper-magnet-pickup";

    engine::Ref<engine::Object> visualGO;
    engine::Ref<engine::Object> lineRendTemplate;
    engine::Ref<engine::Object> lineRendWaterTemplate;
    float lineRendZValue = 4.0f;
    bool enableMagnet = false;
    float magnetStartTime = 0;
    engine::Ref<Bunny> bunny;
    std::vector<engine::Ref<engine::Object>> lineRendPool;

    void Update() override;
    void DisableMagnetEffect();
    // The speed at which a pulled platform closes on its place under the pet.
    static float PullSpeed(float distance, int rowCount);

protected:
    void OnTouched(Bunny& bunny) override;

private:
    void ApplyMagnet();
    void DrawMagnetLine(glm::vec3 to);
    void HideLines();
};

}  // namespace MiniGames::Jumper
