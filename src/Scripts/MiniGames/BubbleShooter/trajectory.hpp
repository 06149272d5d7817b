// The dotted preview of a throw: a fixed set of dots placed along the ball's flight from the hand, stopping at the
// first dot that touches something. Dots are never made or removed during play; hidden ones only turn clear, so their
// sensors keep telling what they touch.
#pragma once

#include "framework/core/mono_singleton.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class CircleCollider2D;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace MiniGames::BubbleShooter {

class TrajectoryPoint : public engine::Component {
public:
    glm::vec3 forwardVector{0.0f, 1.0f, 0.0f};
    // Besides the dots' own layer, the layer whose colliders a dot does not count (the balls').
    int ignoredLayer = 0;
    engine::Ref<engine::CircleCollider2D> col;
    engine::Ref<engine::SpriteRenderer> sr;

    void Awake() override;
    // The colliders under the dot's circle where it stands now.
    int GetCollisionPoints() const;
    void PointTowards(const engine::Transform& target);
    void Enable();
    void Disable();
    bool shown() const { return shown_; }

private:
    bool shown_ = true;
};

class Trajectory : public MonoSingleton<Trajectory> {
public:
    int pointsAmount = 14;
    engine::Ref<engine::Object> pointsParent;
    engine::Ref<TrajectoryPoint> pointTemplate;
    float pointsSpacing = 0.07f;
    float pointsSize = 1.0f;
    std::vector<engine::Ref<TrajectoryPoint>> pointsList;
    glm::vec2 pos{0.0f};
    float timeStamp = 0;

    void Start() override;
    void PrepareDots();
    void UpdateDots(glm::vec2 ballPos, float ballGravityScale, glm::vec2 force, const engine::Transform* heldBall);
    void HideAllPoints();
    // The dots shown now, from the hand outward.
    int ShownCount() const;
};

}  // namespace MiniGames::BubbleShooter
