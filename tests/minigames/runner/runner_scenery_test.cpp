// The look of the track with distance (water, rocks and their visitors, balloons), the seam picture handed out once in
// a run of the game, balloons knocked away by the pet, the strips laid edge to edge, and the echo under the bridge.
#include "Scripts/MiniGames/Runner/background_band.hpp"
#include "Scripts/MiniGames/Runner/scenery.hpp"
#include "Scripts/MiniGames/Runner/themes.hpp"
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_reverb_zone.hpp"
#include "engine/core/object.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/physics2d/rigidbody2d.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "runner_fixture.hpp"
#include "scenes/minigames/runner/runner_scene.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace {
namespace rn = MiniGames::Runner;
using runner_testing::RunnerTest;

// Distances along the track where the look changes. They are compared with >=, so a piece standing
// exactly at 110 already belongs to the lagoon.
constexpr float kLagoon = 110.0f;
constexpr float kReef = 220.0f;

// A renderer without a sprite gives an empty name, so a comparison fails with a readable message
// where a dereference would crash.
std::string SpriteName(const engine::SpriteRenderer& renderer) {
    return renderer.sprite ? renderer.sprite->name : std::string();
}

class RunnerSceneryTest : public RunnerTest {
protected:
    // Both values are static and outlive a test. Unless they are cleared, the seam count would
    // depend on whether an earlier test in the same process had already used the seam up.
    void SetUp() override {
        RunnerTest::SetUp();
        rn::Obstacle::currentTheme.reset();
        rn::Themes::GroundTheme::transitionSpriteSet = false;
    }
    // Each water piece's picture by its place along the track.
    std::vector<std::pair<float, std::string>> Water() {
        std::vector<std::pair<float, std::string>> pieces;
        for (rn::Ground* ground : engine().FindAll<rn::Ground>())
            pieces.emplace_back(ground->transform().position().x, SpriteName(*ground->waterRenderer));
        // FindAll's order need not follow the track, and the seam check relies on walking the
        // pieces from the start outward.
        std::sort(pieces.begin(), pieces.end());
        return pieces;
    }
};

TEST_F(RunnerSceneryTest, FartherOutTheWaterRocksAndBalloonsChangeAndTheSeamShowsOnceInARun) {
    Enter(9);
    int seams = 0;
    // Stands for "no lagoon piece met yet", beyond any place on the track. Since the pieces come
    // sorted, the seam passes only if no plain lagoon piece came before it.
    float firstLagoon = 1e9f;
    for (const auto& [x, sprite] : Water()) {
        if (sprite == "rn-water-to-lagoon") {
            ++seams;
            EXPECT_LT(x, firstLagoon) << "the seam is the first piece of the lagoon";
            firstLagoon = std::min(firstLagoon, x);
            // The seam takes the place of an ordinary lagoon picture, so the choice by distance
            // below would reject it.
            continue;
        }
        // The reef is asked first because every reef place is also past the lagoon's start: 50
        // gives plain water, 150 the lagoon, 230 the reef.
        const char* wanted = x >= kReef ? "rn-water-reef" : x >= kLagoon ? "rn-water-lagoon" : "rn-water";
        EXPECT_EQ(sprite, wanted) << "piece at x " << x;
        if (sprite == "rn-water-lagoon") firstLagoon = std::min(firstLagoon, x);
    }
    EXPECT_EQ(seams, 1);

    int rocks = 0;
    for (rn::Obstacle* obstacle : engine().FindAll<rn::Obstacle>()) {
        float x = obstacle->transform().position().x;
        std::string shown = SpriteName(*obstacle->srs.front());
        std::set<std::string> visitors;
        // An active child other than "Picture" counts as a visitor. Names go into a set, so the
        // limit is on different visitors.
        for (engine::Transform* child : obstacle->transform().children())
            if (child->object().activeSelf() && child->object().name() != "Picture")
                visitors.insert(child->object().name());
        EXPECT_LE(visitors.size(), 1u) << "one visitor at most";
        if (obstacle->object().name() == "Balloons") {
            // Balloons change once only: at 150 and at 230 alike they carry the fish.
            EXPECT_EQ(shown, x >= kLagoon ? "rn-balloons-fish" : "rn-balloons") << "balloons at x " << x;
            EXPECT_FALSE(obstacle->PlaysSplash());
            continue;
        }
        ++rocks;
        EXPECT_TRUE(obstacle->PlaysSplash());
        if (x >= kReef) {
            EXPECT_EQ(shown, "rn-rock-coral");
            // Each stretch rules out one visitor: gulls on the reef, starfish in the lagoon, crabs
            // in the first water. The test leaves the other visitors open.
            EXPECT_FALSE(visitors.contains("rn-gull")) << "no gulls out on the reef";
        } else if (x >= kLagoon) {
            EXPECT_EQ(shown, "rn-rock-mossy");
            EXPECT_FALSE(visitors.contains("rn-starfish"));
        } else {
            EXPECT_EQ(shown, "rn-rock");
            EXPECT_FALSE(visitors.contains("rn-crab"));
        }
    }
    // Without a single rock, every check on rocks above would pass unseen.
    EXPECT_GT(rocks, 0);

    // The same game run enters again: the seam was handed out already.
    Enter(9);
    for (const auto& [x, sprite] : Water())
        EXPECT_NE(sprite, "rn-water-to-lagoon");
}

// Every awake water piece waves in step with the others, the first ones laid as well as those laid during the ride,
// however long the game ran before the runner was entered.
TEST_F(RunnerSceneryTest, TheWaterPiecesWaveInStep) {
    Run(7.37);
    Ride(0);
    // The checks fall after 4, 8, 12 and 16 seconds of riding, so later ones can include pieces
    // laid on the way.
    for (int check = 0; check < 4; ++check) {
        Run(4.0);
        // One list for each animation track. Times are compared within a track only, since the two
        // tracks need not share a clock.
        std::vector<float> phases[2];
        for (rn::Ground* ground : engine().FindAll<rn::Ground>()) {
            if (!ground->waterChunk || !ground->waterChunk->enabled()) continue;
            for (int track : {0, 1})
                if (engine::TrackEntry* entry = ground->waterChunk->state().GetCurrent(track))
                    phases[track].push_back(entry->trackTime());
        }
        for (const std::vector<float>& track : phases) {
            // A lone piece is in step with itself and would prove nothing, and an empty list would
            // leave minmax_element without an element to dereference.
            ASSERT_GE(track.size(), 2u);
            auto [low, high] = std::minmax_element(track.begin(), track.end());
            EXPECT_NEAR(*low, *high, 0.02f) << "after " << (check + 1) * 4 << " s of riding";
        }
    }
}

TEST_F(RunnerSceneryTest, UnderTheBridgeEverySoundEchoesAndBeyondItTheEchoStops) {
    Ride(9);
    // Keeps hits out of the way while the pet is set down at places along the track.
    Hits().DisableObstacles(100.0f);
    auto* echo = engine().FindFirst<engine::AudioReverbZone>(true);
    ASSERT_NE(echo, nullptr);
    EXPECT_FALSE(echo->enabled());
    EXPECT_FLOAT_EQ(engine::Audio::Current().reverbMix(), 0.0f);

    // The bridge is laid edge to edge from its start: a pillar, the arches, a pillar.
    engine::Object* bridge = engine().Find("Bridge");
    ASSERT_NE(bridge, nullptr);
    // The running edge of the bridge. A piece 4 wide starting at 10 must be centred at 12, and the
    // next then starts at 14. After the loop x is the far end, which the last ride below uses, so
    // the pieces must come in track order.
    float x = scenes::runner::kBridgeFrom;
    // Starting at 0 makes the check for feet below the waterline fail when the bridge has no
    // pieces.
    float feet = 0;
    for (engine::SpriteRenderer* piece : bridge->GetComponentsInChildren<engine::SpriteRenderer>()) {
        float width = piece->sprite->size().x;
        EXPECT_NEAR(piece->transform().position().x, x + width / 2, 1e-3f);
        feet = piece->transform().position().y;
        x += width;
    }
    EXPECT_LT(feet, 0.0f) << "its feet stand in the water";

    // Moves the pet along x alone and then runs three frames, so the zone can react before it is
    // read.
    auto rideTo = [&](float at) {
        glm::vec3 position = Movement().transform().position();
        Movement().transform().SetPosition({at, position.y, position.z});
        Frames(3);
    };
    rideTo(scenes::runner::kBridgeFrom + 2.0f);
    EXPECT_TRUE(echo->enabled());
    // The zone being enabled is not enough; the mix in the audio engine has to follow it both
    // ways.
    EXPECT_FLOAT_EQ(engine::Audio::Current().reverbMix(), 1.0f);
    rideTo(x + 2.0f);
    EXPECT_FALSE(echo->enabled());
    EXPECT_FLOAT_EQ(engine::Audio::Current().reverbMix(), 0.0f);
}

TEST_F(RunnerSceneryTest, BalloonsThePetRunsIntoGoAMomentLaterAndDuckedOnesStay) {
    Ride(9);
    // Builds balloons right where the pet is, so contact doesn't wait on the ride, and sets its
    // posture at the same time. The result is a Ref because the object may be destroyed later, and
    // the test has to see that without touching a dead pointer.
    auto balloons = [&](float x, bool standing) {
        engine::Object& made = scene().Create("Balloons");
        made.transform().SetPosition({x, 0.0f, 0.0f});
        auto& box = made.AddComponent<engine::BoxCollider2D>();
        box.isTrigger = true;
        box.SetSize({1.0f, 3.0f});
        auto& knocked = made.AddComponent<rn::DestroyAfterCollision>();
        knocked.obstacleCollider = box;
        knocked.vehicles.emplace_back(&Movement().object());
        Movement().SetCrouch(!standing);
        return engine::Ref<engine::Object>(&made);
    };
    Hits().DisableObstacles(100.0f);
    float at = Movement().transform().position().x;
    engine::Ref<engine::Object> hit = balloons(at, true);
    // Short enough that the touch is noted while the balloons still exist; the 2.0 seconds after
    // it carry the total past the two-second delay.
    Run(0.2);
    ASSERT_TRUE(hit);
    EXPECT_TRUE(hit->GetComponent<rn::DestroyAfterCollision>()->touched);
    Run(2.0);
    EXPECT_FALSE(hit) << "knocked away two seconds after the touch";

    // The pet has ridden on meanwhile, so its place is read again.
    at = Movement().transform().position().x;
    engine::Ref<engine::Object> ducked = balloons(at, false);
    // Longer than the delay after a touch, so balloons still standing cannot merely be waiting to
    // go.
    Run(3.0);
    ASSERT_TRUE(ducked) << "the crouching pet's low body does not knock them";
    EXPECT_FALSE(ducked->GetComponent<rn::DestroyAfterCollision>()->touched);
}

}  // namespace
