/*
 * Drives the gift's shaking through a small state machine built in code and counts how often its
 * shake state is entered. Time passes by running frames, while the breaks are brought on by
 * setting the pause clock to its limit and calling the check directly. This keeps the test
 * independent of the cooldown's random length.
 */
#include "economy/gifts/gift_box_animation.hpp"
#include "engine/animator/animator.hpp"
#include "engine/core/scene.hpp"
#include "gifts_fixture.hpp"

#include <memory>

namespace {

using gifts_testing::GiftsTest;

// A gift drawn with the state-machine animator: it rests in "GiftBoxIdle" and shakes on "Shake".
class GiftBoxAnimationTest : public GiftsTest {
protected:
    GiftBoxAnimation& Gift() {
        auto controller = std::make_shared<engine::AnimatorController>();
        for (const char* name : {"GiftBoxIdle", "GiftBoxShake"}) {
            engine::AnimationClip clip;
            clip.name = name;
            clip.length = 0.5f;
            clip.loop = std::string(name) == "GiftBoxIdle";
            // Both keys hold the same scale, so the clips move nothing; they just give each state
            // a length of half a second.
            clip.Scale({{0.0f, glm::vec3(1.0f)}, {0.5f, glm::vec3(1.0f)}});
            controller->clips.push_back(clip);
            engine::AnimatorState state;
            state.name = name;
            state.clip = name;
            // Counts entries into the state rather than calls of the trigger, so a trigger that
            // the animator does not follow adds nothing.
            state.onEnter = [this, name](engine::Animator&) {
                if (std::string(name) == "GiftBoxShake") ++shakes;
            };
            controller->states.push_back(state);
        }
        controller->parameters = {{"Shake", engine::ParameterType::Trigger}, {"IsPaused", engine::ParameterType::Bool}};
        // The trigger leads from idle to shake. The way back has no condition and is taken when
        // the clip is through, so the next trigger finds the gift idle again.
        controller->transitions = {{"GiftBoxIdle", "GiftBoxShake", {{"Shake"}}},
                                   {"GiftBoxShake", "GiftBoxIdle", {}, true, 1.0f}};
        engine::Object& gift = scene().Create("Gift");
        gift.AddComponent<engine::Animator>().controller = controller;
        auto& shaker = gift.AddComponent<GiftBoxAnimation>();
        // Equal ends turn the random wait between shakes into a fixed second.
        shaker.shakeTimeRange = {1.0f, 1.0f};
        Frames(1);
        return shaker;
    }
    int shakes = 0;
};

TEST_F(GiftBoxAnimationTest, ShakesNowAndThenOnceStartedAndRestsDuringItsBreaks) {
    Enter(Scenes::CatsRoom);
    GiftBoxAnimation& shaker = Gift();
    EXPECT_FALSE(shaker.animator->enabled()) << "still until started";
    EXPECT_GE(shaker.pauseCooldown, 4.0f);
    EXPECT_LE(shaker.pauseCooldown, 7.0f);
    shaker.StartAnimation();
    // The first break comes no sooner than 4 s and the waits last 1 s, so ten seconds leave room
    // for at least four shakes whatever cooldown was drawn.
    Run(10.0);
    EXPECT_GE(shakes, 4);

    // Puts the clock at the cooldown, so the next check begins the break without waiting 4 to 7 s
    // for it.
    shaker.currentPauseTime = shaker.pauseCooldown;
    shaker.CheckForPause();
    EXPECT_FALSE(shaker.isAnimating);
    EXPECT_TRUE(shaker.animator->GetBool("IsPaused"));
    int before = shakes;
    // Three times the fixed wait between shakes, so a gift that did not rest would have shaken by
    // now.
    Run(3.0);
    EXPECT_EQ(shakes, before) << "no shake during a break";
    // The same clock now measures the break, this time against pauseTimer; reaching it sets the
    // gift going again.
    shaker.currentPauseTime = shaker.pauseTimer;
    shaker.CheckForPause();
    EXPECT_TRUE(shaker.isAnimating);
    EXPECT_FALSE(shaker.animator->GetBool("IsPaused"));
}

}  // namespace
