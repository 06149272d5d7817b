// The behaviours of the test scene: a figure that walks between waypoints, a ball that bounces and can be dropped
// again, and a button that plays a clip. Tests read their counters to see that the scene does what it shows.
#pragma once

#include "engine/core/component.hpp"
#include "engine/input/pointer.hpp"
#include "engine/physics3d/collider.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class NavMeshAgent;
class ParticleSystem;
class Rigidbody;
class SkeletonAnimation;
class AudioSource;
}  // namespace engine

namespace scene {

// Walks its agent to each waypoint in turn, rests a moment there and goes on, for ever. The skeleton walks while the
// agent moves and idles while it stands, facing the way it goes.
class Walker : public engine::Component {
public:
    std::vector<glm::vec3> waypoints;
    // Seconds of rest at each waypoint.
    float rest = 1.2f;

    // Waypoints reached so far, by index, in order.
    const std::vector<int>& reached() const { return reached_; }
    bool walking() const { return walking_; }
    bool facingLeft() const { return facing_left_; }

    void Start() override;
    void Update() override;

private:
    engine::Routine Patrol();

    engine::Ref<engine::NavMeshAgent> agent_;
    engine::Ref<engine::SkeletonAnimation> skeleton_;
    std::vector<int> reached_;
    bool walking_ = false;
    bool facing_left_ = false;
};

// A ball that bounces on the floor: it squashes when it lands hard, its shadow on the floor shrinks as it rises, and a
// tap drops it again from up high with a puff of sparkles.
class BouncingBall : public engine::Component, public engine::CollisionHandler, public engine::PointerClickHandler {
public:
    glm::vec3 dropPoint{0.0f, 3.0f, 0.0f};
    float radius = 0.5f;
    engine::Ref<engine::Object> picture;
    engine::Ref<engine::Object> shadow;
    // The shadow's scale while the ball lies on the floor.
    glm::vec3 shadowSize{1.0f};
    engine::Ref<engine::ParticleSystem> sparkles;

    int bounces() const { return bounces_; }
    int drops() const { return drops_; }
    void Drop();

    void Awake() override;
    void LateUpdate() override;
    void OnCollisionEnter(const engine::Collision& collision) override;
    void OnPointerClick(engine::PointerEventData& event) override;

private:
    engine::Ref<engine::Rigidbody> body_;
    int bounces_ = 0;
    int drops_ = 0;
};

// Plays its clip through the AudioSource beside it whenever the Button beside it is clicked, and pops the icon: the
// button squashes itself while pressed, so the pop goes on a child of its own.
class ClickSound : public engine::Component {
public:
    std::string clip;
    engine::Ref<engine::Object> icon;

    int plays() const { return plays_; }

    void Awake() override;

private:
    void Play();

    engine::Ref<engine::AudioSource> source_;
    int plays_ = 0;
};

}  // namespace scene
