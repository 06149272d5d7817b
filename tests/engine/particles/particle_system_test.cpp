// Particle systems: emission by rate and bursts, readable lifetimes, the stopped event, time and space, drawing.
#include "engine/particles/particle_system.hpp"
#include "engine/core/random.hpp"
#include "engine/particles/presets.hpp"
#include "engine/render/camera.hpp"

#include "support/engine_test.hpp"

#include <memory>
#include <vector>

using namespace engine;

namespace {
// Tests build systems in a scene, step time by hand and read back counts, particles, bounds and
// the stopped event. A system from the fixture would play at once, but nothing happens before the
// first frame, so settings made right after creating it still apply from the start. Drawing is
// checked without a renderer: this context keeps what a system submits, and the tests count its
// vertices, indices and textures. It refers to its camera without owning it, so the camera has to
// outlive it.
struct Recorded : DrawContext {
    explicit Recorded(const Camera& camera) : camera_(camera) {}
    const Camera& camera() const override { return camera_; }
    void Submit(const DrawItem& item) override {
        // One entry per submitted item, not per particle, which is what shows how the particles
        // were grouped.
        textures.push_back(item.texture);
        vertices.insert(vertices.end(), item.vertices.begin(), item.vertices.end());
        indices += item.indices.size();
    }
    const Camera& camera_;
    std::vector<const Texture*> textures;
    std::vector<Vertex> vertices;
    std::size_t indices = 0;
};

class Particles : public testing_support::EngineTest {
protected:
    // A system that plays at once, with particles that fly straight up and live long.
    ParticleSystem& Make(float rate = 0.0f) {
        ParticleSystem& system = scene().Create("particles").AddComponent<ParticleSystem>();
        system.rateOverTime = rate;
        // Longer than the tests that keep it run, so their counts show what was emitted with no
        // deaths to subtract.
        system.startLifetime = 10.0f;
        system.startSpeed = 2.0f;
        system.shape.shape = EmitterShape::Point;
        return system;
    }
    Sprite MakeSprite(std::shared_ptr<Texture> texture) {
        Sprite sprite;
        sprite.texture = std::move(texture);
        // Twice as wide as tall, so that a drawn quad's width and height can be told apart.
        sprite.pixelSize = {32, 16};
        return sprite;
    }
};
}  // namespace

TEST_F(Particles, EmitsByRateAndBurstsUpToTheMaximum) {
    ParticleSystem& rate = Make(10.0f);
    Run(1.0);
    // One particle of leeway, since the emission that falls on the last frame may land on either
    // side of the limit.
    EXPECT_NEAR(rate.particleCount(), 10, 1);
    Run(1.0);
    EXPECT_NEAR(rate.particleCount(), 20, 1);

    ParticleSystem& bursts = Make();
    // 5 at the start, then 3 each at 0.5, 0.6 and 0.7 seconds: 5 after 0.4 seconds and 5 + 3 * 3 =
    // 14 after a full one.
    bursts.bursts = {{.time = 0.0f, .count = 5.0f}, {.time = 0.5f, .count = 3.0f, .cycles = 3, .interval = 0.1f}};
    Run(0.4);
    EXPECT_EQ(bursts.particleCount(), 5);
    Run(0.6);
    EXPECT_EQ(bursts.particleCount(), 14);

    // A looping run fires its bursts again every cycle; the maximum caps everything.
    ParticleSystem& capped = Make();
    capped.duration = 1.0f;
    capped.maxParticles = 12;
    capped.bursts = {{.time = 0.0f, .count = 5.0f}};
    // Cycles start at 0, 1 and 2 seconds, so the bursts ask for 15 particles and the maximum of 12
    // cuts the last one short.
    Run(2.5);
    EXPECT_EQ(capped.particleCount(), 12);

    ParticleSystem& stopped = Make();
    stopped.playOnAwake = false;
    stopped.Stop();
    // Emitting by hand works on a stopped system and does not start it.
    stopped.Emit(4);
    EXPECT_EQ(stopped.particleCount(), 4);
    EXPECT_FALSE(stopped.isPlaying());
    Frames(1);
    EXPECT_EQ(stopped.particleCount(), 4);
}

TEST_F(Particles, BurstCountsDrawnFromARangeStayInside) {
    ParticleSystem& system = Make();
    system.duration = 0.1f;
    system.bursts = {{.time = 0.0f, .count = {2.0f, 6.0f}}};
    // Both start outside the range of 2 to 6, so the first cycle sets them.
    int low = 100;
    int high = 0;
    system.looping = false;
    for (int cycle = 0; cycle < 40; ++cycle) {
        // One run, one burst.
        system.Stop();
        // Without clearing, particles of earlier cycles, which live 10 seconds, would add to the
        // count of this burst.
        system.Clear();
        system.Play();
        Frames(3);
        low = std::min(low, system.particleCount());
        high = std::max(high, system.particleCount());
    }
    EXPECT_GE(low, 2);
    EXPECT_LE(high, 6);
    // Rules out a count that is fixed inside the range: over 40 cycles at least two different ones
    // must come up.
    EXPECT_LT(low, high);
}

TEST_F(Particles, EffectsLeaveTheGamesRandomNumbersAsTheyWere) {
    ParticleSystem& system = Make(60.0f);
    // A cone and a range of speeds make the system draw random numbers for each particle; a point
    // with a fixed speed might need none.
    system.shape = {.shape = EmitterShape::Cone, .radius = 0.5f, .angle = 30.0f};
    system.startSpeed = {1.0f, 3.0f};
    random::Seed(7);
    const float quiet = random::Value();
    // The same seed again, so the next value equals the first one unless something draws from this
    // stream in between.
    random::Seed(7);
    Frames(10);
    // With nothing emitted the comparison below would hold without proving anything.
    ASSERT_GT(system.particleCount(), 0);
    EXPECT_EQ(random::Value(), quiet) << "emitting drew from the game's own stream";
}

TEST_F(Particles, LivingParticlesCanBeReadBack) {
    ParticleSystem& system = Make();
    system.startLifetime = 1.0f;
    system.startSize = 0.5f;
    system.gravityModifier = 1.0f;
    system.colorOverLifetimeEnabled = true;
    system.colorOverLifetime = Gradient::Between(Color::White(), Color::Clear());
    system.sizeOverLifetimeEnabled = true;
    system.sizeOverLifetime = AnimationCurve::Linear(0.0f, 1.0f, 1.0f, 3.0f);
    system.startColor = Color::Hex(0xff8000);
    system.Emit(2);
    Run(0.25, 0.125);
    auto particles = system.GetParticles();
    ASSERT_EQ(particles.size(), 2u);
    for (const Particle& p : particles) {
        EXPECT_FLOAT_EQ(p.startLifetime, 1.0f);
        EXPECT_NEAR(p.remainingLifetime, 0.75f, 1e-4f);
        EXPECT_NEAR(p.age(), 0.25f, 1e-4f);
        // A quarter of the life is over, so the curve from 1 to 3 stands at 1.5 and multiplies the
        // start size to 0.75.
        EXPECT_NEAR(p.size, 0.5f * 1.5f, 1e-4f);
        // The gradient fades from 1 to 0 and stands at 0.75, while the green below is still that
        // of the start colour.
        EXPECT_NEAR(p.color.a, 0.75f, 1e-4f);
        EXPECT_FLOAT_EQ(p.color.g, Color::Hex(0xff8000).g);
        // Thrown up at 2 units a second and pulled down by gravity.
        EXPECT_NEAR(p.velocity.y, 2.0f - 9.81f * 0.25f, 1e-3f);
        EXPECT_GT(p.position.y, 0.0f);
        // Without gravity the particle would be exactly 2 * 0.25 = 0.5 up.
        EXPECT_LT(p.position.y, 0.5f);
    }
    Run(1.0);
    EXPECT_EQ(system.particleCount(), 0);
}

TEST_F(Particles, StoppedComesOnceWhenTheLastParticleDiesAfterTheRunOrAStop) {
    ParticleSystem& run = Make(10.0f);
    run.looping = false;
    run.duration = 1.0f;
    run.startLifetime = 0.5f;
    int run_stops = 0;
    run.stopped.Connect([&] { ++run_stops; });
    // The run ends at 1 second, but particles born shortly before live until about 1.5. At 1.2
    // nothing is emitted any more, yet the system still counts as playing and the event has to
    // wait.
    Run(1.2);
    EXPECT_FALSE(run.isEmitting());
    EXPECT_TRUE(run.isPlaying());
    EXPECT_TRUE(run.IsAlive());
    EXPECT_EQ(run_stops, 0);
    Run(0.5);
    EXPECT_EQ(run_stops, 1);
    EXPECT_FALSE(run.isPlaying());
    EXPECT_FALSE(run.IsAlive());
    EXPECT_TRUE(run.isStopped());
    // Idle time after the end must not raise the event a second time.
    Run(1.0);
    EXPECT_EQ(run_stops, 1);

    ParticleSystem& stopped = Make(20.0f);
    stopped.startLifetime = 0.5f;
    int stops = 0;
    stopped.stopped.Connect([&] { ++stops; });
    Run(1.0);
    stopped.Stop();
    // Unlike a run that ends by itself, Stop ends the playing state at once, even with particles
    // still alive.
    EXPECT_FALSE(stopped.isPlaying());
    EXPECT_TRUE(stopped.IsAlive());
    // Particles live 0.5 seconds: 0.3 after the stop the youngest are left, and after 0.6 the last
    // one is gone.
    Run(0.3);
    EXPECT_EQ(stops, 0);
    EXPECT_GT(stopped.particleCount(), 0);
    Run(0.3);
    EXPECT_EQ(stops, 1);

    ParticleSystem& cleared = Make(20.0f);
    int clears = 0;
    cleared.stopped.Connect([&] { ++clears; });
    Run(0.5);
    cleared.Stop(StopBehavior::StopEmittingAndClear);
    EXPECT_EQ(cleared.particleCount(), 0);
    // The particles vanish within the call; the event is looked for only after a frame.
    Frames(1);
    EXPECT_EQ(clears, 1);
    // Played again, it stops again.
    cleared.Play();
    Run(0.5);
    cleared.Stop(StopBehavior::StopEmittingAndClear);
    Frames(2);
    EXPECT_EQ(clears, 2);
}

TEST_F(Particles, AStoppedListenerMayDestroyTheSystem) {
    ParticleSystem& system = Make();
    system.looping = false;
    system.duration = 0.2f;
    system.startLifetime = 0.3f;
    system.bursts = {{.time = 0.0f, .count = 3.0f}};
    Ref<Object> holder(system.object());
    int heard = 0;
    // The first listener destroys the object in the middle of the event, and the second one still
    // has to be called: hence 2 below. The reference turns empty once the object is gone.
    system.stopped.Connect([&] {
        ++heard;
        Destroy(*holder);
    });
    system.stopped.Connect([&] { ++heard; });
    Run(1.0);
    EXPECT_EQ(heard, 2);
    EXPECT_FALSE(holder);
}

TEST_F(Particles, PauseHoldsEverythingAndPlayResumes) {
    ParticleSystem& system = Make(10.0f);
    Run(0.5);
    system.Pause();
    EXPECT_TRUE(system.isPaused());
    int count = system.particleCount();
    // Lives are 10 seconds long, so index 0 is the same particle throughout and its heights can be
    // compared.
    float height = system.GetParticles()[0].position.y;
    Run(1.0);
    EXPECT_EQ(system.particleCount(), count);
    EXPECT_EQ(system.GetParticles()[0].position.y, height);
    system.Play();
    Run(0.5);
    EXPECT_GT(system.particleCount(), count);
    EXPECT_GT(system.GetParticles()[0].position.y, height);
}

TEST_F(Particles, StartDelayPrewarmAndUnscaledTime) {
    ParticleSystem& delayed = Make(10.0f);
    delayed.playOnAwake = false;
    delayed.startDelay = 1.0f;
    delayed.Play();
    Run(0.9);
    EXPECT_EQ(delayed.particleCount(), 0);
    // 1.5 seconds in all, less the delay of 1, leaves half a second at 10 a second.
    Run(0.6);
    EXPECT_NEAR(delayed.particleCount(), 5, 1);

    ParticleSystem& warm = Make(10.0f);
    warm.playOnAwake = false;
    warm.duration = 2.0f;
    warm.prewarm = true;
    warm.Play();
    // No time has passed since Play: prewarming fills in a whole cycle of 2 seconds, so 20
    // particles are there at once.
    EXPECT_NEAR(warm.particleCount(), 20, 1);

    // Game time stands still while Run goes on, so only the system on unscaled time emits.
    Time::SetScale(0.0f);
    ParticleSystem& scaled = Make(10.0f);
    ParticleSystem& unscaled = Make(10.0f);
    unscaled.useUnscaledTime = true;
    Run(1.0);
    EXPECT_EQ(scaled.particleCount(), 0);
    EXPECT_NEAR(unscaled.particleCount(), 10, 1);
}

TEST_F(Particles, ShapesPlaceParticlesWhereTheySay) {
    struct Case {
        EmitterShape shape;
        float radius;
        bool onRadius;  // every particle starts at exactly `radius` from the centre
    };
    for (auto c : {Case{EmitterShape::Circle, 2.0f, true}, Case{EmitterShape::Sphere, 3.0f, true},
                   Case{EmitterShape::Edge, 1.5f, false}, Case{EmitterShape::Cone, 1.0f, false}}) {
        ParticleSystem& system = Make();
        system.shape.shape = c.shape;
        system.shape.radius = c.radius;
        // Puts the particles of circle and sphere on the rim itself; edge and cone spread theirs
        // within the radius.
        system.shape.fromEdge = true;
        system.startSpeed = 0.0f;
        system.Emit(50);
        for (const Particle& p : system.GetParticles()) {
            float reach = glm::length(p.position);
            if (c.onRadius)
                EXPECT_NEAR(reach, c.radius, 1e-3f) << int(c.shape);
            else
                EXPECT_LE(reach, c.radius + 1e-4f) << int(c.shape);
        }
    }
    ParticleSystem& box = Make();
    box.shape.shape = EmitterShape::Box;
    // 4 wide means at most 2 to either side of the centre. With no height, each particle lies
    // exactly at the offset of y = 1.
    box.shape.scale = {4, 0, 0};
    box.shape.position = {0, 1, 0};
    box.Emit(50);
    for (const Particle& p : box.GetParticles()) {
        EXPECT_LE(std::abs(p.position.x), 2.0f);
        EXPECT_EQ(p.position.y, 1.0f);
    }
}

TEST_F(Particles, WorldParticlesStayBehindAndLocalOnesMoveWithTheObject) {
    ParticleSystem& local = Make();
    ParticleSystem& world = Make();
    world.simulationSpace = SimulationSpace::World;
    for (ParticleSystem* system : {&local, &world}) {
        system->startSpeed = 0.0f;
        system->Emit(1);
        // Moved after emitting, so the particle was born at the origin in both spaces.
        system->transform().SetPosition({5, 0, 0});
    }
    EXPECT_NEAR(local.bounds().center().x, 5.0f, 1e-4f);
    EXPECT_NEAR(world.bounds().center().x, 0.0f, 1e-4f);
    world.Emit(1);
    // Index 1 is the particle born after the move; it starts where the object stands now.
    EXPECT_NEAR(world.GetParticles()[1].position.x, 5.0f, 1e-4f);
}

TEST_F(Particles, DrawsOneTintedQuadPerParticleGroupedByTexture) {
    Camera& camera = scene().Create("camera").AddComponent<Camera>();
    camera.transform().SetPosition({0, 0, -10});
    auto sheet = std::make_shared<Texture>(64, 64);
    // The same size as the first texture, so only its address tells the two apart in the recorded
    // list.
    auto other = std::make_shared<Texture>(64, 64);
    Sprite a = MakeSprite(sheet);
    Sprite b = MakeSprite(other);
    ParticleSystem& system = Make();
    system.startSpeed = 0.0f;
    system.startSize = 2.0f;
    system.startColor = Color::Hex(0xffffff, 0.5f);
    system.sprites = {&a, &b};
    system.spriteMode = SpriteMode::OverLifetime;
    system.Emit(3);
    Recorded drawn(camera);
    system.Draw(drawn);
    // Three particles with 4 corners each make 12 vertices, and two triangles each make 18
    // indices.
    ASSERT_EQ(drawn.vertices.size(), 12u);
    EXPECT_EQ(drawn.indices, 18u);
    // All three are young and show the first sprite, so they share a texture and go out as one
    // item.
    EXPECT_EQ(drawn.textures, std::vector<const Texture*>{sheet.get()});
    // Premultiplied half-transparent white, two units tall and four wide (the sprite is twice as wide as tall).
    EXPECT_EQ(drawn.vertices[0].color, glm::u8vec4(128, 128, 128, 128));
    // The start size of 2 is the height; the width follows from the sprite's 32 by 16 pixels as 2
    // * 32 / 16 = 4.
    EXPECT_NEAR(glm::distance(drawn.vertices[0].position, drawn.vertices[1].position), 4.0f, 1e-4f);
    EXPECT_NEAR(glm::distance(drawn.vertices[1].position, drawn.vertices[2].position), 2.0f, 1e-4f);

    // Late in their lives the particles show the second sprite.
    system.Simulate(9.0f);
    Recorded later(camera);
    system.Draw(later);
    EXPECT_EQ(later.textures, std::vector<const Texture*>{other.get()});

    system.sprites.clear();
    Recorded none(camera);
    system.Draw(none);
    EXPECT_TRUE(none.vertices.empty());
}

TEST_F(Particles, PresetsEitherKeepEmittingOrFireOnceAndStop) {
    // Handed over by pointer, so it is declared outside the loop and outlives the runs of all the
    // systems.
    Sprite dot = MakeSprite(std::make_shared<Texture>(8, 8));
    struct Case {
        void (*preset)(ParticleSystem&, const Sprite*);
        bool once;
    };
    for (auto c : {Case{particles::Sparkles, false}, Case{particles::Hearts, false}, Case{particles::Bubbles, false},
                   Case{particles::Confetti, true}, Case{particles::DustPuff, true}}) {
        ParticleSystem& system = Make();
        c.preset(system, &dot);
        int stops = 0;
        system.stopped.Connect([&] { ++stops; });
        Run(1.0);
        // A preset that fires once may be over within the first second; then its stopped event
        // counts as proof that it did something.
        EXPECT_GT(system.particleCount() + stops, 0);
        Run(4.0);
        EXPECT_EQ(stops, c.once ? 1 : 0);
        EXPECT_EQ(system.IsAlive(), !c.once);
    }
}

TEST_F(Particles, ACopiedTemplatePlaysOnItsOwn) {
    ParticleSystem& original = Make();
    original.looping = false;
    original.duration = 0.2f;
    original.startLifetime = 0.5f;
    original.bursts = {{.time = 0.0f, .count = 6.0f}};
    // Switched off before the first frame, so the template itself emits nothing and its count
    // stays 0.
    original.object().SetActive(false);
    Object& copy = Instantiate(original.object());
    copy.SetActive(true);
    auto* system = copy.GetComponent<ParticleSystem>();
    ASSERT_NE(system, nullptr);
    Ref<Object> held(copy);
    // The copy cleans up after itself: its six particles die after half a second, the event
    // destroys the object, and the reference is empty by the end.
    system->stopped.Connect(held, [&] { Destroy(*held); });
    Run(0.1);
    EXPECT_EQ(system->particleCount(), 6);
    EXPECT_EQ(original.particleCount(), 0);
    Run(1.0);
    EXPECT_FALSE(held);
}
