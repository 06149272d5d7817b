// Particles shown on a canvas: one quad per living particle, placed where the system put it, and none drawn by the
// cameras.
#include "engine/ui/ui_particles.hpp"

#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/ui_objects.hpp"
#include "support/engine_test.hpp"

#include <memory>

using namespace engine;

namespace {
// Counts the items submitted to it instead of drawing them, so that a test can tell whether Draw
// sent anything to a camera. The camera is held by reference and must outlive the context.
struct Counted : DrawContext {
    explicit Counted(const Camera& camera) : camera_(camera) {}
    const Camera& camera() const override { return camera_; }
    void Submit(const DrawItem&) override { ++items; }
    const Camera& camera_;
    int items = 0;
};

class UiParticlesTest : public testing_support::EngineTest {};

TEST_F(UiParticlesTest, LivingParticlesAreQuadsOnTheCanvasAndNotInTheWorld) {
    Sprite star;
    star.texture = std::make_shared<Texture>(32, 16);
    star.pixelSize = {32, 16};
    star.uvMax = {1, 1};
    Canvas& canvas = CreateCanvas(scene(), "Canvas");
    Object& burst = CreateElement(canvas, "Burst", {10, 10}).object();
    auto& system = burst.AddComponent<ParticleSystem>();
    // With no start on awake and a speed of zero, the particles come from Emit alone and stay at
    // the emitter, which makes the corner positions below exact.
    system.playOnAwake = false;
    system.startSpeed = 0.0f;
    system.startSize = 20.0f;
    system.startLifetime = 1.0f;
    system.shape.shape = EmitterShape::Point;
    system.sprites = {&star};
    auto& graphic = burst.AddComponent<UiParticles>();
    engine().FlushWakes();
    EXPECT_FALSE(system.drawInWorld);
    EXPECT_FALSE(graphic.raycastTarget);
    EXPECT_EQ(graphic.texture(), star.texture.get());

    system.Emit(3);
    UiMesh mesh;
    graphic.Populate(mesh, {}, 1);
    // Three particles with four corners each give 12 vertices, and two triangles each give 18
    // indices. The size is asserted because corners are read by index below.
    ASSERT_EQ(mesh.vertices.size(), 12u);
    EXPECT_EQ(mesh.indices.size(), 18u);
    // A picture twice as wide as high keeps its shape: 40 by 20 about the emitter.
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.x, -20.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[0].position.y, -10.0f);
    EXPECT_FLOAT_EQ(mesh.vertices[2].position.x, 20.0f);

    Camera& camera = scene().Create("Camera").AddComponent<Camera>();
    Counted world(camera);
    system.Draw(world);
    EXPECT_EQ(world.items, 0);

    // The run of 1.5 s outlasts the lifetime of 1 s. The mesh is cleared first, so the check
    // concerns this Populate alone.
    Run(1.5);
    mesh.Clear();
    graphic.Populate(mesh, {}, 1);
    EXPECT_TRUE(mesh.vertices.empty()) << "dead particles leave the canvas";
}
}  // namespace
