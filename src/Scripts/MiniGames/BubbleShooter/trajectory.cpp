/*
 * Places a row of dots along a thrown ball's arc and shows them up to, but not including, the
 * first one that overlaps a foreign collider. `Start` builds the dots once from a template, and
 * each `UpdateDots` call then moves, tests and shows them in order from the hand outward. Showing
 * and hiding only change colour and a flag, so a clear dot keeps the collider that the overlap
 * test depends on.
 */
#include "Scripts/MiniGames/BubbleShooter/trajectory.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/physics2d/physics2d.hpp"
#include "engine/render/sprite_renderer.hpp"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace MiniGames::BubbleShooter {

void TrajectoryPoint::Awake() {
    col = object().GetComponent<engine::CircleCollider2D>();
    sr = object().GetComponent<engine::SpriteRenderer>();
}

int TrajectoryPoint::GetCollisionPoints() const {
    // A dot without a working collider reports 0, so it never ends the row.
    if (!col || !col->enabled()) return 0;
    // What a ball would meet here: every collider under the dot's circle but the dots' own and the balls'.
    std::uint32_t mask = engine::Physics2D::kAllLayers & ~(1u << object().layer()) & ~(1u << ignoredLayer);
    // Only the x scale widens the radius, which holds as long as dots are scaled evenly, as
    // `UpdateDots` does.
    glm::vec3 scale = transform().lossyScale();
    return int(
        engine::Physics2D::OverlapCircleAll(glm::vec2(transform().position()), col->radius() * scale.x, mask).size());
}

void TrajectoryPoint::PointTowards(const engine::Transform& target) {
    glm::vec3 toward = target.position() - transform().position();
    // A target at the same spot gives no direction, so the dot keeps its former turn.
    if (toward.x == 0 && toward.y == 0) return;
    // The dot turns about z only, its up hint towards the target.
    // The hint's turn in the plane; a hint along z alone turns nothing.
    glm::vec2 up(forwardVector.x, forwardVector.y);
    if (up == glm::vec2(0.0f)) up = {0.0f, 1.0f};
    // With the hint (0, 1) and a target straight to the right this is 0 - 90 = -90 degrees, which
    // swings the dot's up side to the right.
    float angle = std::atan2(toward.y, toward.x) - std::atan2(up.y, up.x);
    transform().SetLocalEulerAngles(glm::vec3(0.0f, 0.0f, glm::degrees(angle)));
}

void TrajectoryPoint::Enable() {
    shown_ = true;
    if (sr) sr->color = engine::Color(1.0f, 1.0f, 1.0f, 1.0f);
}

void TrajectoryPoint::Disable() {
    shown_ = false;
    if (sr) sr->color = engine::Color(0.0f, 0.0f, 0.0f, 0.0f);
}

void Trajectory::Start() {
    if (!registered()) return;
    PrepareDots();
}

void Trajectory::PrepareDots() {
    if (!pointTemplate) return;
    for (int i = 0; i < pointsAmount; ++i) {
        engine::Object& made = engine::Engine::Current().Instantiate(
            pointTemplate->object(), pointsParent ? &pointsParent->transform() : nullptr);
        made.SetActive(true);
        auto* point = made.GetComponent<TrajectoryPoint>();
        // `shown_` starts out true, so a new dot has to be hidden until the first `UpdateDots`.
        point->Disable();
        pointsList.emplace_back(point);
    }
}

void Trajectory::UpdateDots(glm::vec2 ballPos, float ballGravityScale, glm::vec2 force,
                            const engine::Transform* heldBall) {
    // The first dot sits one step ahead of the ball, not on it. With a spacing of 0.07 and 14 dots
    // the row covers 0.07 to 0.98 seconds of flight.
    timeStamp = pointsSpacing;
    float gravity = glm::length(engine::Physics2D::gravity());
    std::size_t stop = pointsList.size();
    for (std::size_t i = 0; i < pointsList.size(); ++i) {
        TrajectoryPoint* point = pointsList[i].get();
        if (!point) continue;
        // `force` acts as the starting velocity, and gravity counts by its length, so it pulls
        // straight down. With gravity 10, scale 1 and force (5, 5), the dot at 0.07 lies 0.35
        // across and 0.35 - 0.0245 = 0.3255 up.
        pos = {ballPos.x + timeStamp * force.x,
               ballPos.y + timeStamp * force.y - 0.5f * gravity * ballGravityScale * timeStamp * timeStamp};
        // Position and scale must be set before `GetCollisionPoints`, which reads both from the
        // transform.
        point->transform().SetPosition(glm::vec3(pos, 0.0f));
        point->transform().SetLocalScale(pointsSize);
        timeStamp += pointsSpacing;
        if (point->GetCollisionPoints() > 0) {
            stop = i;
            break;
        }
        // Each dot looks back at the one before it, and the first looks at the held ball if there
        // is one.
        const engine::Transform* before = i == 0 ? heldBall : &pointsList[i - 1]->transform();
        if (before) point->PointTowards(*before);
        point->Enable();
    }
    // The touching dot and those beyond it may still be shown from an earlier aim. A touch at
    // index 5 leaves 0 to 4 visible and clears the rest.
    for (std::size_t i = stop; i < pointsList.size(); ++i)
        if (pointsList[i]) pointsList[i]->Disable();
}

void Trajectory::HideAllPoints() {
    for (const engine::Ref<TrajectoryPoint>& point : pointsList)
        if (point) point->Disable();
}

int Trajectory::ShownCount() const {
    int shown = 0;
    for (const engine::Ref<TrajectoryPoint>& point : pointsList)
        if (point && point->shown()) ++shown;
    return shown;
}

}  // namespace MiniGames::BubbleShooter
