#include "scene/parts/scene_parts.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/selectable.hpp"

#include <algorithm>

namespace scene {
namespace {
// Close enough to a waypoint to call it reached.
constexpr float kArrival = 0.15f;
// Slower than this the figure stands; the gap between the two keeps it from flickering between walk and idle.
constexpr float kStartWalking = 0.3f;
constexpr float kStopWalking = 0.15f;
// Sideways speed that turns the figure round.
constexpr float kTurnSpeed = 0.1f;
// How fast the walk cycle carries the figure at its own time scale, so that the feet do not slide.
constexpr float kStrideSpeedPerScale = 0.6f;
constexpr float kMinStride = 0.5f;
constexpr float kMaxStride = 1.5f;

// A landing this fast squashes the ball and counts as a bounce.
constexpr float kBounceSpeed = 1.0f;
constexpr float kSquashPerSpeed = 0.04f;
constexpr float kMaxSquash = 0.3f;
constexpr float kSquashSeconds = 0.45f;
constexpr float kShadowLift = 0.01f;
// Height above its rest at which the shadow is smallest and faintest.
constexpr float kShadowFadeHeight = 4.0f;
constexpr float kShadowMin = 0.35f;
constexpr int kDropSparkles = 14;

constexpr float kPopScale = 1.15f;
constexpr float kPopSeconds = 0.3f;
}  // namespace

void Walker::Start() {
    agent_ = object().GetComponent<engine::NavMeshAgent>();
    skeleton_ = object().GetComponent<engine::SkeletonAnimation>();
    if (!waypoints.empty()) StartRoutine(Patrol());
}

engine::Routine Walker::Patrol() {
    for (int index = 0;; index = (index + 1) % int(waypoints.size())) {
        // The mesh may not be under the agent yet in the first frames.
        while (!agent_->SetDestination(waypoints[std::size_t(index)]))
            co_await engine::NextFrame();
        co_await engine::Until([this] {
            return !agent_->pathPending() && agent_->remainingDistance() <= agent_->stoppingDistance + kArrival;
        });
        reached_.push_back(index);
        co_await engine::Seconds(rest);
    }
}

void Walker::Update() {
    if (!agent_ || !skeleton_) return;
    glm::vec3 velocity = agent_->velocity();
    float speed = glm::length(glm::vec2(velocity.x, velocity.z));
    bool walking = walking_ ? speed > kStopWalking : speed > kStartWalking;
    engine::AnimationState& state = skeleton_->state();
    if (walking != walking_ || !state.GetCurrent(0)) state.SetAnimation(0, walking ? "walk" : "idle", true);
    walking_ = walking;
    if (engine::TrackEntry* entry = state.GetCurrent(0); entry && walking) {
        float stride = kStrideSpeedPerScale * transform().lossyScale().x;
        entry->timeScale = std::clamp(speed / stride, kMinStride, kMaxStride);
    }
    if (std::abs(velocity.x) > kTurnSpeed) facing_left_ = velocity.x < 0;
    skeleton_->skeleton().scaleX = facing_left_ ? -1.0f : 1.0f;
}

void BouncingBall::Awake() {
    body_ = object().GetComponent<engine::Rigidbody>();
}

void BouncingBall::Drop() {
    transform().SetPosition(dropPoint);
    body_->SetVelocity(glm::vec3(0.0f));
    body_->SetAngularVelocity(glm::vec3(0.0f));
    body_->WakeUp();
    ++drops_;
    if (sparkles) sparkles->Emit(kDropSparkles);
}

void BouncingBall::OnCollisionEnter(const engine::Collision& collision) {
    float speed = glm::length(collision.relativeVelocity);
    if (speed < kBounceSpeed) return;
    ++bounces_;
    if (!picture) return;
    float squash = std::min(speed * kSquashPerSpeed, kMaxSquash);
    engine::tween::Cancel(*picture);
    picture->transform().SetLocalScale({1.0f + squash, 1.0f - squash, 1.0f});
    engine::tween::Scale(*picture, 1.0f, kSquashSeconds).Ease(engine::Ease::OutElastic);
}

void BouncingBall::LateUpdate() {
    if (!shadow) return;
    glm::vec3 at = transform().position();
    float height = std::max(0.0f, at.y - radius);
    float share = std::clamp(1.0f - height / kShadowFadeHeight, kShadowMin, 1.0f);
    shadow->transform().SetPosition({at.x, kShadowLift, at.z});
    shadow->transform().SetLocalScale(shadowSize * share);
    if (auto* renderer = shadow->GetComponent<engine::SpriteRenderer>()) renderer->color.a = share;
}

void BouncingBall::OnPointerClick(engine::PointerEventData&) {
    Drop();
}

void ClickSound::Awake() {
    source_ = object().GetComponent<engine::AudioSource>();
    if (auto* button = object().GetComponent<engine::Button>())
        button->onClick.Connect(engine::Ref<ClickSound>(this), [this] { Play(); });
}

void ClickSound::Play() {
    if (source_) source_->PlayOneShot(engine::Audio::Current().Load(clip));
    ++plays_;
    if (!icon) return;
    engine::Ref<engine::Object> popped = icon;
    engine::tween::Cancel(*icon);
    engine::tween::Scale(*icon, kPopScale, kPopSeconds * 0.4f).Ease(engine::Ease::OutQuad).OnComplete([popped] {
        if (popped) engine::tween::Scale(*popped, 1.0f, kPopSeconds).Ease(engine::Ease::OutElastic);
    });
}

}  // namespace scene
