// The surf step: a bot that rides the surf runner through the pointer. It watches the track ahead of the pet and
// presses the jump button before a pit or a low obstacle and the crouch button before a dock's front or a hanging
// one, as a player would; it answers the tutorial's pointing hands the same way. A pop-up over a button stops it
// pressing there.
#include "playtest/runner/runner.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/collider2d.hpp"

#include <algorithm>
#include <cmath>
#include <optional>
#include <unordered_set>

namespace playtest {
namespace {
constexpr double kFrame = 1.0 / 60.0;
// Half the pet's width, the height under which an obstacle must be jumped, and how far ahead each press is made,
// in seconds of the ride.
constexpr float kPetHalf = 0.4f;
constexpr float kLowObstacleTop = 0.7f;
constexpr float kJumpLead = 0.2f;
constexpr float kCrouchLead = 0.3f;
const char* const kHazardTags[] = {"Obstacles", "GroundObstacles", "Platform"};

bool Pressable(const engine::Object& button, glm::vec2 point) {
    auto hits = engine::Engine::Current().Get<engine::EventSystem>().RaycastAll(point);
    if (hits.empty() || !hits.front().object) return false;
    const engine::Object& hit = *hits.front().object;
    return &hit == &button || hit.transform().IsChildOf(button.transform());
}
}  // namespace

void Runner::Surf(double seconds) {
    std::unordered_set<engine::Id, engine::IdHash> handled;
    float lastX = 0;
    bool haveLast = false;
    float speed = 0;
    // A crouch is held until the pet has passed what it ducks under, as a child keeps a finger on the button.
    float holdUntil = -1e9f;
    std::optional<glm::vec2> held;
    auto release = [&held] {
        if (!held) return;
        engine::Input::FeedPointer(0, *held, false);
        held.reset();
    };
    auto press = [this, &held, &release](const char* name, bool hold) {
        auto target = Find(name);
        if (!target || !target->object || !Pressable(*target->object, target->point)) return;
        release();
        engine::Input::FeedPointer(0, target->point, true);
        Tick();
        if (hold) {
            held = target->point;
            return;
        }
        engine::Input::FeedPointer(0, target->point, false);
    };
    int frames = std::max(1, int(std::lround(seconds / kFrame)));
    for (int f = 0; f < frames; ++f) {
        Tick();
        auto pet = Find("Pet");
        if (!pet || !pet->object) continue;
        if (auto hand = Find("JumpHand"); hand && hand->object && hand->object->activeInHierarchy()) {
            press("JumpButton", false);
            continue;
        }
        if (auto hand = Find("CrouchHand"); hand && hand->object && hand->object->activeInHierarchy()) {
            press("CrouchButton", false);
            continue;
        }
        glm::vec3 at = pet->object->transform().position();
        if (held && at.x - kPetHalf > holdUntil) release();

        if (haveLast && at.x > lastX) speed = float(at.x - lastX) / float(kFrame);
        lastX = at.x;
        haveLast = true;
        if (speed <= 0.0f) continue;
        for (const char* tag : kHazardTags)
            for (engine::Object* hazard : engine_->FindAllWithTag(tag)) {
                auto* collider = hazard->GetComponent<engine::Collider2D>();
                if (!collider || !collider->enabled() || !collider->isTrigger || handled.count(hazard->id())) continue;
                engine::Bounds box = collider->bounds();
                float gap = box.min.x - (at.x + kPetHalf);
                if (box.max.x < at.x - kPetHalf || gap < -kPetHalf) continue;
                bool jump = std::string_view(tag) != "Platform" && box.max.y < kLowObstacleTop + 0.5f &&
                            box.min.y < kLowObstacleTop;
                if (jump && gap < speed * kJumpLead) {
                    handled.insert(hazard->id());
                    press("JumpButton", false);
                } else if (!jump && gap < speed * kCrouchLead) {
                    handled.insert(hazard->id());
                    holdUntil = std::max(holdUntil, box.max.x);
                    if (!held) press("CrouchButton", true);
                }
            }
    }
    release();
}

}  // namespace playtest
