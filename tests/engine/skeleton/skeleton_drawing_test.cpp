/*
 * Renders the baked figure into an offscreen window and reads single pixels back to see where its
 * coat shows. Set-up opens the window and points the rig library at the baked rigs and real atlas
 * pictures. Each test then places the camera, lets half a second pass, draws, and finds the pixel
 * to read through the bone that should be there.
 */
#include "engine/render/render_fixture.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/rigs.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "skeleton_fixture.hpp"

#include <gtest/gtest.h>

namespace {

constexpr int kShotSize = 320;

class SkeletonDrawing : public testing_support::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        engine::WindowOptions options;
        options.width = kShotSize;
        options.height = kShotSize;
        options.offscreen = true;
        render().Open(options);
        engine::Sprites::LoadAtlasFolder(skeleton_testing::BakedTestAssets() / "atlases");
        engine::Rigs::Forget();
        engine::Rigs::SetSpriteLookup(nullptr);
        engine::Rigs::SetFolder(skeleton_testing::BakedTestAssets() / "rigs");
    }
    // A camera on a cream wall, looking at the figure.
    engine::Camera& Stage() {
        engine::Camera& camera = OrthoCamera(1.0f);
        camera.transform().SetPosition({0, 0.75f, -10});
        camera.clearColor = engine::Color::Hex(0xfff4e0);
        return camera;
    }
};

TEST_F(SkeletonDrawing, TheFigureWalksInItsCoat) {
    engine::Camera& camera = Stage();
    engine::Object& holder = scene().Create("figure");
    auto& figure = holder.AddComponent<engine::SkeletonAnimation>("figure");
    figure.initialAnimation = "walk";
    engine().FlushWakes();
    Run(0.5);
    DrawNow();
    render().SavePng(std::filesystem::temp_directory_path() / "figure-walk.png");
    // The point lies 0.2 along the body bone in skeleton space; the holder's transform carries it
    // into the scene.
    glm::vec3 body =
        holder.transform().TransformPoint(glm::vec3(figure.skeleton().FindBone("body")->LocalToWorld({0.2f, 0}), 0));
    glm::u8vec4 coat = PixelAt(camera, body);
    // The cream wall has more red (0xff) than green (0xf4), so more green than red cannot be the
    // bare wall.
    EXPECT_GT(coat.g, coat.r) << "the mint coat shows on the body";
    EXPECT_LE(render().drawCalls(), 2);
}

TEST_F(SkeletonDrawing, AFigureMovedAfterItsBoundsWereAskedIsDrawnWhereItIsNow) {
    engine::Camera& camera = Stage();
    engine::Object& holder = scene().Create("figure");
    auto& figure = holder.AddComponent<engine::SkeletonAnimation>("figure");
    engine().FlushWakes();
    Run(0.5);
    DrawNow();
    // Worked out anew at each call, so it follows the holder, while before keeps the old place.
    auto body = [&] {
        return holder.transform().TransformPoint(
            glm::vec3(figure.skeleton().FindBone("body")->LocalToWorld({0.2f, 0}), 0));
    };
    glm::vec3 before = body();
    // The game asks for the bounds between frames (picking, say); the mesh built then is not the one drawn.
    figure.bounds();
    // No frame runs between the move and the drawing, so only the transform changes and the pose
    // stays. The shift has to be wide enough to leave bare wall at the old point.
    holder.transform().SetPosition({0.8f, 0, 0});
    DrawNow();
    EXPECT_GT(PixelAt(camera, body()).g, PixelAt(camera, body()).r) << "the coat is where the figure went";
    EXPECT_TRUE(testing_support::Near(PixelAt(camera, before), {0xff, 0xf4, 0xe0, 0xff})) << "and not where it was";
}

}  // namespace
