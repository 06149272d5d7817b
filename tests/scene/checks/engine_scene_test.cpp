// The test scene does what it shows: the figure walks round the box, the ball bounces and settles, the button clicks,
// and the masks show the sky inside the star window and cut a star out of the poster.
#include "scene/parts/engine_scene.hpp"
#include "engine/audio/audio.hpp"
#include "engine/navigation/nav_mesh_agent.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics3d/rigidbody.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/ui/rect_transform.hpp"
#include "scene/checks/scene_fixture.hpp"
#include "scene/parts/scene_parts.hpp"

#include <filesystem>

using namespace scene;

namespace {
using Figure = scene_testing::SceneTest;
using Ball = scene_testing::SceneTest;
using Interface = scene_testing::SceneTest;
using Shot = scene_testing::SceneTest;

// The box's half depth on the floor plus the figure's radius: the figure's centre never comes closer than this.
constexpr float kClearance = 0.6f;

bool Pink(glm::u8vec4 c) {
    return c.r > 235 && c.b > c.g && c.b > 215;
}
bool Sky(glm::vec4 c) {
    return c.b > c.r + 30 && c.b > 200;
}
bool PosterPaper(glm::u8vec4 c) {
    return c.r > 235 && c.g > 200 && c.b + 20 < c.g;
}
}  // namespace

TEST_F(Figure, WalksRoundTheBoxToEachWaypointFacingTheWayItGoes) {
    auto& walker = Get<Walker>(names::kFigure);
    auto& agent = Get<engine::NavMeshAgent>(names::kFigure);
    auto& skeleton = Get<engine::SkeletonAnimation>(names::kFigure);
    engine::Transform& body = Named(names::kFigure).transform();
    const glm::vec3 waypoints[] = {layout::kWaypointRight, layout::kWaypointLeft};
    float closest_to_box = 1e9f;
    std::size_t checked = 0;
    int walking_frames = 0;
    for (double t = 0; t < 30 && walker.reached().size() < 3; t += kFrame) {
        Frames(1);
        glm::vec3 at = body.position();
        if (std::abs(at.x - layout::kObstacle.x) < kClearance)
            closest_to_box = std::min(closest_to_box, std::abs(at.z - layout::kObstacle.z));
        if (walker.walking()) {
            ++walking_frames;
            EXPECT_EQ(skeleton.state().GetCurrent(0)->animationName(), "walk");
            if (std::abs(agent.velocity().x) > 0.3f) {
                EXPECT_EQ(walker.facingLeft(), agent.velocity().x < 0);
            }
            EXPECT_EQ(skeleton.skeleton().scaleX, walker.facingLeft() ? -1.0f : 1.0f);
        }
        for (; checked < walker.reached().size(); ++checked) {
            glm::vec3 wanted = waypoints[walker.reached()[checked]];
            EXPECT_LT(glm::distance(glm::vec2(at.x, at.z), glm::vec2(wanted.x, wanted.z)), 0.25f)
                << "arrival " << checked;
        }
    }
    EXPECT_EQ(walker.reached(), (std::vector<int>{0, 1, 0})) << "there and back and there again";
    EXPECT_GT(closest_to_box, kClearance) << "the path goes round the box, not through it";
    EXPECT_GT(walking_frames, 200);
    // At rest it stands idle.
    Run(0.5);
    EXPECT_FALSE(walker.walking());
    EXPECT_EQ(skeleton.state().GetCurrent(0)->animationName(), "idle");
}

TEST_F(Ball, BouncesSettlesAndDropsAgainWhenTapped) {
    auto& ball = Get<BouncingBall>(names::kBall);
    auto& body = Get<engine::Rigidbody>(names::kBall);
    engine::Transform& at = Named(names::kBall).transform();
    float rest = layout::kBallRadius;
    // The first landing squashes the picture; the ball comes back up well over half way.
    for (double t = 0; t < 2 && ball.bounces() == 0; t += kFrame)
        Frames(1);
    ASSERT_EQ(ball.bounces(), 1);
    EXPECT_LT(ball.picture->transform().localScale().y, 0.95f);
    float peak = 0;
    for (double t = 0; t < 1.2; t += kFrame) {
        Frames(1);
        peak = std::max(peak, at.position().y);
    }
    EXPECT_GT(peak - rest, 0.4f * (layout::kBallDrop.y - rest));
    Run(8);
    int settled_bounces = ball.bounces();
    EXPECT_GE(settled_bounces, 3);
    EXPECT_NEAR(at.position().y, rest, 0.03f);
    EXPECT_LT(glm::length(body.velocity()), 0.05f);
    EXPECT_NEAR(ball.picture->transform().localScale().y, 1.0f, 0.02f);
    EXPECT_NEAR(ball.shadow->GetComponent<engine::SpriteRenderer>()->color.a, 1.0f, 0.01f);
    Run(1);
    EXPECT_EQ(ball.bounces(), settled_bounces) << "a ball at rest does not bounce";

    // A tap on its picture, through the camera's physics picking, drops it again with sparkles.
    Tap(OnScreen(at.position()));
    EXPECT_EQ(ball.drops(), 1);
    EXPECT_GT(at.position().y, layout::kBallDrop.y - 0.2f);
    EXPECT_GT(ball.sparkles->particleCount(), 0);
    EXPECT_LT(ball.shadow->GetComponent<engine::SpriteRenderer>()->color.a, 0.5f) << "high up, the shadow is faint";
    Run(1.0);
    EXPECT_EQ(ball.bounces(), settled_bounces + 1);
}

TEST_F(Interface, ButtonPlaysTheClickAndPopsOnlyWhenPressed) {
    auto& sound = Get<ClickSound>(names::kButton);
    auto& audio = engine::Audio::Current();
    // A tap on the floor plays nothing.
    Tap({640, 600});
    EXPECT_FALSE(audio.WasHeard(names::kClickClip));
    engine::Rect rect = Get<engine::RectTransform>(names::kButton).screenRect();
    EXPECT_GE(rect.width, 72.0f) << "big enough for a small finger";
    Tap(rect.center());
    EXPECT_EQ(sound.plays(), 1);
    EXPECT_TRUE(audio.WasHeard(names::kClickClip));
    Run(0.1);
    EXPECT_GT(sound.icon->transform().localScale().x, 1.05f);
    Run(1.0);
    EXPECT_NEAR(sound.icon->transform().localScale().x, 1.0f, 0.02f);
    EXPECT_NEAR(Named(names::kButton).transform().localScale().x, 1.0f, 0.01f);
}

TEST_F(Shot, MasksShowTheSkyInsideTheStarAndCutAStarOutOfThePoster) {
    // Once the ball has come to rest, and without the window's sparkles, nothing stands in front of the wall pictures.
    Run(6);
    Get<engine::ParticleSystem>("StarWindowSparkles").Stop(engine::StopBehavior::StopEmittingAndClear);
    Frames(1);
    Shoot();
    std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "engine_scene.png";
    engine().Get<engine::RenderService>().SavePng(file);
    RecordProperty("picture", file.string());

    glm::vec3 window = layout::kStarWindow;
    EXPECT_TRUE(Sky(Pixel(OnScreen(window)))) << "the sky shows through the star";
    // The sky picture is square, but its corners lie outside the star and show the wall.
    for (glm::vec2 corner : {glm::vec2(1.1f, 1.1f), glm::vec2(-1.1f, 1.1f), glm::vec2(1.1f, -1), glm::vec2(-1.1f, -1)})
        EXPECT_TRUE(Pink(Pixel(OnScreen(window + glm::vec3(corner, 0))))) << corner.x << "," << corner.y;

    glm::vec3 poster = layout::kPoster;
    EXPECT_TRUE(Pink(Pixel(OnScreen(poster)))) << "the wall shows through the star cut out of the poster";
    EXPECT_TRUE(PosterPaper(Pixel(OnScreen(poster + glm::vec3(-0.3f, 0.7f, 0)))));
    EXPECT_TRUE(PosterPaper(Pixel(OnScreen(poster + glm::vec3(0.6f, -0.8f, 0)))));

    EXPECT_LE(engine().Get<engine::RenderService>().drawCalls(), 20);
}
