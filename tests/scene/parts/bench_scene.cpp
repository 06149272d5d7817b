// The benchmark scene: what a busy mini-game draws. Four hundred pictures from one atlas drift on their own paths and
// a dozen figures walk along the bottom; the pictures share a draw call and so do the figures.
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "scene/parts/engine_scene.hpp"

#include <array>
#include <cmath>
#include <string_view>

namespace scene {
namespace {
constexpr int kSprites = 400;
constexpr int kFigures = 12;
constexpr float kViewHalfHeight = 5.0f;
constexpr engine::Color kBackdrop = engine::Color::Hex(0xe8f4ff);
constexpr std::array<std::string_view, 5> kPictures{"ball", "box", "button", "panel", "mask"};
constexpr float kPictureScale = 0.6f;
constexpr glm::vec2 kField{8.0f, 4.0f};
constexpr float kMinRadius = 0.3f;
constexpr float kMaxRadius = 1.5f;
constexpr float kMinTurn = 0.5f;
constexpr float kMaxTurn = 2.0f;
constexpr float kTwoPi = 6.2831853f;
constexpr float kFigureRow = -4.6f;
constexpr float kFigureSpacing = 1.3f;
constexpr float kFigureScale = 1.2f;
// Figures draw over the pictures, so that each kind stays in one batch.
constexpr int kFigureOrder = 1;

// Circles round its own centre at its own pace.
class Drifter : public engine::Component {
public:
    glm::vec3 centre{0.0f};
    float radius = 1;
    float turn = 1;
    float phase = 0;

    void Update() override {
        float angle = phase + turn * float(engine::Time::time());
        transform().SetLocalPosition(centre + radius * glm::vec3(std::cos(angle), std::sin(angle), 0.0f));
    }
};
}  // namespace

void BuildBenchScene(engine::Scene& scene) {
    engine::Object& eye = scene.Create("Camera");
    eye.transform().SetPosition({0, 0, -10});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = kViewHalfHeight;
    camera.clearColor = kBackdrop;

    for (int i = 0; i < kSprites; ++i) {
        engine::Object& holder = scene.Create("Drifter");
        holder.transform().SetLocalScale(kPictureScale);
        auto& renderer = holder.AddComponent<engine::SpriteRenderer>();
        renderer.sprite = engine::Sprites::Find(kPictures[std::size_t(i) % kPictures.size()]);
        auto& drifter = holder.AddComponent<Drifter>();
        drifter.centre = {engine::random::Range(-kField.x, kField.x), engine::random::Range(-kField.y, kField.y), 0};
        drifter.radius = engine::random::Range(kMinRadius, kMaxRadius);
        drifter.turn = engine::random::Range(kMinTurn, kMaxTurn) * (i % 2 ? 1.0f : -1.0f);
        drifter.phase = engine::random::Range(0.0f, kTwoPi);
    }

    for (int i = 0; i < kFigures; ++i) {
        engine::Object& holder = scene.Create("Walker");
        float x = (float(i) - float(kFigures - 1) * 0.5f) * kFigureSpacing;
        holder.transform().SetPosition({x, kFigureRow, 0});
        holder.transform().SetLocalScale(kFigureScale);
        auto& figure = holder.AddComponent<engine::SkeletonAnimation>("figure");
        figure.initialAnimation = "walk";
        figure.initialSkin = i % 2 ? "peach" : "default";
        figure.timeScale = engine::random::Range(0.8f, 1.2f);
        figure.sortingOrder = kFigureOrder;
    }
}

}  // namespace scene
