// The particle notifier: particles born in one frame are each announced once and later each mourned once, and only
// the latest subscriber hears the deaths.
#include "rooms/particle_lifetime_events.hpp"
#include "engine/core/object.hpp"
#include "engine/particles/particle_system.hpp"
#include "support/engine_test.hpp"

#include <gtest/gtest.h>

namespace {

// Births and deaths are only counted here, so the tests depend on how emission is timed against
// the particles' lifetime.
class ParticleEventsTest : public testing_support::EngineTest {};

TEST_F(ParticleEventsTest, TwoBornTogetherRaiseTwoBirthsAndLaterTwoDeaths) {
    engine::Object& hearts = scene().Create("Hearts");
    auto& system = hearts.AddComponent<engine::ParticleSystem>();
    // With no play on awake and a rate of 0, particles come from Emit alone, which keeps the
    // counts exact.
    system.playOnAwake = false;
    system.rateOverTime = 0;
    system.startLifetime = 0.5f;
    system.maxParticles = 8;
    auto& events = hearts.AddComponent<ParticleLifetimeEvents>();
    int born = 0;
    int firstHeard = 0;
    int died = 0;
    events.particleWasBorn.Connect([&born](const engine::Particle&) { ++born; });
    engine().FlushWakes();
    EXPECT_EQ(events.particleSystemUsed.get(), &system) << "the system on the same object is used";
    EXPECT_GE(events.particles.capacity(), 8u);

    events.SubscribeToDieEvent([&firstHeard] { ++firstHeard; });
    events.SubscribeToDieEvent([&died] { ++died; });
    system.Play();
    system.Emit(2);
    // These frames must add up to less than the 0.5 s lifetime, or a death would already be
    // counted.
    Frames(3);
    EXPECT_EQ(born, 2);
    EXPECT_EQ(died, 0);
    system.Emit(1);
    Frames(1);
    EXPECT_EQ(born, 3) << "a later birth is announced on its own";
    // Outlasts the youngest particle's 0.5 s, so 2 + 1 deaths are in.
    Run(0.6);
    EXPECT_EQ(died, 3);
    EXPECT_EQ(firstHeard, 0) << "a second subscriber replaces the first";
    EXPECT_TRUE(events.aliveParticlesRemainingTime.empty());

    // Only the death side is cut off: the fourth particle still raises born to 4 and dies unheard.
    events.RemoveDieEvents();
    system.Emit(1);
    Run(0.7);
    EXPECT_EQ(died, 3);
    EXPECT_EQ(born, 4);
}

}  // namespace
