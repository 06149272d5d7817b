// Outlines under a carried pet: when the outline switches between the good and the bad colour, only the new colour
// shows; the old colour's pulse stops and no longer writes to the object. Two skeletons outlined alike share one
// pulse, which stops with the last of them.
#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tween.hpp"
#include "rooms/highlight_controller.hpp"
#include "support/engine_test.hpp"

#include <gtest/gtest.h>

namespace {

// A sprite is outlined through an ActionHighlight and EnableActionOutline, a skeleton through
// AnimateSkeletonActionOutline, which keeps a list of renderers and one tween id for each colour.
// The tests switch colours through these calls, step some frames and read the outline from the
// material, while the tween count and ids tell which pulses still run.
class HighlightTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        highlighter = &scene().Create("Highlighter").AddComponent<ActionObjectsHighlighter>();
        engine::Object& outline = scene().Create("Outline");
        sprite = &outline.AddComponent<engine::SpriteRenderer>();
        highlight.spriteRenderer = engine::Ref<engine::SpriteRenderer>(sprite);
        first = &scene().Create("Bowl").AddComponent<engine::SkeletonAnimation>("bowl");
        second = &scene().Create("Bed").AddComponent<engine::SkeletonAnimation>("bed");
        engine().FlushWakes();
    }

    // Alpha is left out on purpose: the pulse keeps changing it, while red, green and blue must
    // stay those of one colour.
    static bool SameColour(engine::Color a, engine::Color b) {
        return std::abs(a.r - b.r) < 1e-4f && std::abs(a.g - b.g) < 1e-4f && std::abs(a.b - b.b) < 1e-4f;
    }

    ActionObjectsHighlighter* highlighter = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    ActionHighlight highlight;
    engine::SkeletonAnimation* first = nullptr;
    engine::SkeletonAnimation* second = nullptr;
};

TEST_F(HighlightTest, ASpriteOutlineSwitchedToTheBadColourShowsOnlyThatColour) {
    highlighter->EnableActionOutline(highlight, true);
    Run(0.3);
    EXPECT_TRUE(sprite->object().activeSelf());
    EXPECT_TRUE(SameColour(sprite->material.outlineColor, highlighter->outlineColorGood));
    // The count covers all running tweens, so only the comparison means something: one pulse must
    // stop for the one that starts.
    std::size_t pulses = engine::tween::Count();
    highlighter->EnableActionOutline(highlight, false);
    Frames(1);
    EXPECT_EQ(engine::tween::Count(), pulses) << "the good pulse stopped as the bad one began";
    // Over several pulses every step writes the bad colour; a good pulse left running would write its own.
    for (int step = 0; step < 40; ++step) {
        Frames(3);
        ASSERT_TRUE(SameColour(sprite->material.outlineColor, highlighter->outlineColorBad)) << step;
    }
    // A single sample could fall anywhere in the pulse, so the lowest alpha over 80 frames is
    // kept.
    float low = 1.0f;
    for (int step = 0; step < 40; ++step) {
        Frames(2);
        low = std::min(low, sprite->material.outlineColor.a);
    }
    EXPECT_LT(low, 0.3f) << "the alpha pulses down towards its lowest";
    highlighter->DisableActionOutline(highlight);
    EXPECT_FALSE(sprite->object().activeSelf());
    // Switching the object off is not enough; a tween left on it would go on writing to a hidden
    // outline.
    EXPECT_FALSE(engine::tween::IsTweening(sprite->object()));
}

TEST_F(HighlightTest, ASkeletonSwitchedToTheBadColourLeavesTheGoodListAndItsPulse) {
    highlighter->AnimateSkeletonActionOutline(*first, true);
    EXPECT_TRUE(engine::tween::IsTweening(highlighter->skeletonObjectsGoodTweenId));
    // No stop call comes between the two colours, so this call itself has to take the skeleton out
    // of the good list. It was the only one there, so the good pulse has nobody left and must end.
    highlighter->AnimateSkeletonActionOutline(*first, false);
    EXPECT_TRUE(highlighter->highlightedSkeletonMeshRenderersGood.empty());
    ASSERT_EQ(highlighter->highlightedSkeletonMeshRenderersBad.size(), 1u);
    EXPECT_FALSE(engine::tween::IsTweening(highlighter->skeletonObjectsGoodTweenId));
    EXPECT_TRUE(engine::tween::IsTweening(highlighter->skeletonObjectsBadTweenId));
    for (int step = 0; step < 30; ++step) {
        Frames(3);
        ASSERT_TRUE(SameColour(first->material.outlineColor, highlighter->outlineColorBad)) << step;
    }
    // Leaving the good list must not take the outline material away, since the bad colour is shown
    // with it.
    EXPECT_EQ(first->material.kind, engine::MaterialKind::Outline);
}

TEST_F(HighlightTest, TwoSkeletonsOfOneColourShareOnePulseUntilTheLastLeaves) {
    highlighter->AnimateSkeletonActionOutline(*first, true);
    // The id is kept aside, so that the checks below ask about this very pulse whatever the
    // highlighter's field holds later.
    engine::TweenId pulse = highlighter->skeletonObjectsGoodTweenId;
    highlighter->AnimateSkeletonActionOutline(*second, true);
    // An unchanged id shows that the second skeleton joined the running pulse and did not restart
    // it.
    EXPECT_EQ(highlighter->skeletonObjectsGoodTweenId, pulse);
    EXPECT_EQ(highlighter->highlightedSkeletonMeshRenderersGood.size(), 2u);
    Run(0.2);
    // One pulse writes the same width to both; a width below the maximum shows it is caught in
    // mid-swing.
    EXPECT_FLOAT_EQ(first->material.outlineWidth, second->material.outlineWidth);
    EXPECT_LT(first->material.outlineWidth, ActionObjectsHighlighter::MAX_OUTLINE_WIDTH);
    highlighter->StopAnimatingSkeletonActionOutline(*first);
    EXPECT_TRUE(engine::tween::IsTweening(pulse));
    highlighter->StopAnimatingSkeletonActionOutline(*second);
    EXPECT_FALSE(engine::tween::IsTweening(pulse));
}

}  // namespace
