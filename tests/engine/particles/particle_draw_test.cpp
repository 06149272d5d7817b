// Particles through the real drawing: camera-facing quads at their places, blended normally or added.
#include "engine/particles/particle_system.hpp"

#include "engine/render/render_fixture.hpp"
#include "engine/render/sprites.hpp"

using namespace engine;
using testing_support::Near;

namespace {
class ParticleDrawing : public testing_support::RenderTest {
protected:
    // One particle that stays where it is born.
    ParticleSystem& Still(const Sprite& sprite, glm::vec3 at, Color color, MaterialKind kind) {
        ParticleSystem& system = scene().Create("particles").AddComponent<ParticleSystem>();
        system.playOnAwake = false;
        system.rateOverTime = 0.0f;
        system.startSpeed = 0.0f;
        system.startSize = 0.5f;
        system.shape.shape = EmitterShape::Point;
        system.startColor = color;
        system.material.kind = kind;
        system.sprites = {&sprite};
        system.transform().SetPosition(at);
        system.Emit(1);
        return system;
    }
};
}  // namespace

TEST_F(ParticleDrawing, NormalParticlesBlendAndAdditiveOnesAddUp) {
    Camera& camera = OrthoCamera();
    const Sprite& white = Solid("white", Color::White());
    Still(white, {-0.5f, 0.5f, 0}, Color::Hex(0xff0000, 0.5f), MaterialKind::Normal);
    Still(white, {0.5f, -0.5f, 0}, Color::Hex(0x660000), MaterialKind::Additive);
    Still(white, {0.5f, -0.5f, 0}, Color::Hex(0x006600), MaterialKind::Additive);
    DrawNow();
    EXPECT_TRUE(Near(PixelAt(camera, {-0.5f, 0.5f, 0}), {128, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(camera, {0.5f, -0.5f, 0}), {0x66, 0x66, 0, 255}));
    // Outside the quads (half a unit wide) nothing is drawn.
    EXPECT_TRUE(Near(PixelAt(camera, {-0.5f, -0.5f, 0}), {0, 0, 0, 255}));
    EXPECT_TRUE(Near(PixelAt(camera, {-0.5f, 0.85f, 0}), {0, 0, 0, 255}));
}

TEST_F(ParticleDrawing, QuadsFaceTheCameraTheRightWayUp) {
    // Red top left, green top right, blue bottom left, white bottom right.
    std::vector<std::uint8_t> quarters{255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255};
    const Sprite& sprite = Sprites::Add(Sprites::Whole(Sprites::FromPixels(2, 2, quarters, "quarters"), 1.0f));
    Still(sprite, {0, 0, 0}, Color::White(), MaterialKind::Normal).startSize = 1.6f;
    for (bool perspective : {false, true}) {
        SCOPED_TRACE(perspective);
        Camera& camera = OrthoCamera();
        if (perspective) {
            // Looking down at the floor from above and behind, as a room's camera does.
            camera.orthographic = false;
            camera.transform().SetPosition({0, 2, -3});
            camera.transform().SetEulerAngles({33.69f, 0, 0});
        }
        ParticleSystem& system = *scene().Find("particles")->GetComponent<ParticleSystem>();
        system.startSize = 1.6f;
        system.Clear();
        system.Emit(1);
        DrawNow();
        glm::vec3 right = camera.transform().right() * 0.4f;
        glm::vec3 up = camera.transform().up() * 0.4f;
        // The picture is smoothed between its four pixels, so the quarters only approach their colours.
        constexpr int kSmoothing = 12;
        EXPECT_TRUE(Near(PixelAt(camera, up - right), {255, 0, 0, 255}, kSmoothing));
        EXPECT_TRUE(Near(PixelAt(camera, up + right), {0, 255, 0, 255}, kSmoothing));
        EXPECT_TRUE(Near(PixelAt(camera, -up - right), {0, 0, 255, 255}, kSmoothing));
        EXPECT_TRUE(Near(PixelAt(camera, right - up), {255, 255, 255, 255}, kSmoothing));
        Destroy(camera.object());
        Frames(1);
    }
}
