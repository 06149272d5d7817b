// Easing shapes, keyed curves and gradients, and the noise function.
#include "engine/tween/ease.hpp"
#include "engine/tween/curve.hpp"
#include "engine/tween/noise.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

using namespace engine;

namespace {
constexpr float kTolerance = 1e-4f;

// The middle value may lie outside 0..1 for curves that swing past their ends, such as InBack at
// about -0.088.
struct EaseCase {
    Ease ease;
    float half;  // the value at progress 0.5
};

// Values at the middle worked out by hand from each curve's formula.
constexpr EaseCase kEaseCases[] = {
    {Ease::Linear, 0.5f},       {Ease::InQuad, 0.25f},         {Ease::OutQuad, 0.75f},
    {Ease::InOutQuad, 0.5f},    {Ease::InCubic, 0.125f},       {Ease::OutCubic, 0.875f},
    {Ease::InOutCubic, 0.5f},   {Ease::InQuart, 0.0625f},      {Ease::OutQuart, 0.9375f},
    {Ease::InOutQuart, 0.5f},   {Ease::InQuint, 0.03125f},     {Ease::OutQuint, 0.96875f},
    {Ease::InOutQuint, 0.5f},   {Ease::InSine, 0.292893f},     {Ease::OutSine, 0.707107f},
    {Ease::InOutSine, 0.5f},    {Ease::InExpo, 0.03125f},      {Ease::OutExpo, 0.96875f},
    {Ease::InOutExpo, 0.5f},    {Ease::InCirc, 0.133975f},     {Ease::OutCirc, 0.866025f},
    {Ease::InOutCirc, 0.5f},    {Ease::InBack, -0.0876975f},   {Ease::OutBack, 1.0876975f},
    {Ease::InOutBack, 0.5f},    {Ease::InElastic, -0.015625f}, {Ease::OutElastic, 1.015625f},
    {Ease::InOutElastic, 0.5f}, {Ease::InBounce, 0.234375f},   {Ease::OutBounce, 0.765625f},
    {Ease::InOutBounce, 0.5f},  {Ease::Spring, 0.964797f},
};

// Each in-curve mirrors its out-curve: in(t) = 1 - out(1 - t).
constexpr std::pair<Ease, Ease> kMirrors[] = {
    {Ease::InQuad, Ease::OutQuad},     {Ease::InCubic, Ease::OutCubic}, {Ease::InQuart, Ease::OutQuart},
    {Ease::InQuint, Ease::OutQuint},   {Ease::InSine, Ease::OutSine},   {Ease::InExpo, Ease::OutExpo},
    {Ease::InCirc, Ease::OutCirc},     {Ease::InBack, Ease::OutBack},   {Ease::InElastic, Ease::OutElastic},
    {Ease::InBounce, Ease::OutBounce},
};
}  // namespace

TEST(Easing, EveryCurveRunsFromZeroToOneThroughItsMiddleValue) {
    for (const EaseCase& c : kEaseCases) {
        // Adds the ease's number to a failure, since all the curves share the same checks.
        SCOPED_TRACE(int(c.ease));
        EXPECT_NEAR(easing::Evaluate(c.ease, 0.0f), 0.0f, kTolerance);
        EXPECT_NEAR(easing::Evaluate(c.ease, 1.0f), 1.0f, kTolerance);
        EXPECT_NEAR(easing::Evaluate(c.ease, 0.5f), c.half, kTolerance);
        // Progress outside 0..1 is clamped.
        EXPECT_NEAR(easing::Evaluate(c.ease, -1.0f), 0.0f, kTolerance);
        EXPECT_NEAR(easing::Evaluate(c.ease, 2.0f), 1.0f, kTolerance);
    }
}

TEST(Easing, InCurvesMirrorOutCurvesAndInOutCurvesArePointSymmetric) {
    // For example, InQuad at 0.3 is 0.09, and OutQuad at 0.7 is 0.91, which is 1 - 0.09.
    for (auto [in, out] : kMirrors)
        for (float t : {0.1f, 0.3f, 0.7f, 0.9f})
            EXPECT_NEAR(easing::Evaluate(in, t), 1.0f - easing::Evaluate(out, 1.0f - t), kTolerance) << int(in);
    // Point symmetry about (0.5, 0.5) means that values at t and 1 - t add up to 1. Sampling the
    // first half therefore checks the second half too.
    for (Ease ease : {Ease::InOutQuad, Ease::InOutCubic, Ease::InOutQuart, Ease::InOutQuint, Ease::InOutSine,
                      Ease::InOutExpo, Ease::InOutCirc, Ease::InOutBack, Ease::InOutElastic, Ease::InOutBounce})
        for (float t : {0.1f, 0.3f, 0.45f})
            EXPECT_NEAR(easing::Evaluate(ease, t) + easing::Evaluate(ease, 1.0f - t), 1.0f, kTolerance) << int(ease);
}

TEST(Easing, OvershootingCurvesLeaveTheRangeAndSimpleOnesStayMonotonic) {
    // Finds the highest of 1001 evenly spaced samples, both ends included. It starts from 0, so
    // dips below the start don't show up here.
    auto peak = [](Ease ease) {
        float best = 0.0f;
        for (int i = 0; i <= 1000; ++i)
            best = std::max(best, easing::Evaluate(ease, float(i) / 1000.0f));
        return best;
    };
    // An ordinary ease peaks at 1, so these limits pass only if the curve really goes beyond its
    // end value.
    EXPECT_GT(peak(Ease::OutBack), 1.05f);
    EXPECT_GT(peak(Ease::OutElastic), 1.05f);
    EXPECT_GT(peak(Ease::Spring), 1.2f);
    // A bounce touches the ground (1) at the end of its first fall, before it ends.
    EXPECT_NEAR(easing::Evaluate(Ease::OutBounce, 1.0f / 2.75f), 1.0f, kTolerance);
    // Only curves without overshoot or bounce belong in this list, as the others go down at some
    // point.
    for (Ease ease : {Ease::Linear, Ease::InQuad, Ease::OutQuart, Ease::InOutSine, Ease::OutExpo, Ease::InCirc}) {
        // Zero is each curve's value at progress 0, which lets the loop begin at the first step
        // after it.
        float last = 0.0f;
        for (int i = 1; i <= 100; ++i) {
            float now = easing::Evaluate(ease, float(i) / 100.0f);
            // Equal neighbours are allowed, because a curve may be almost flat near an end.
            EXPECT_GE(now, last) << int(ease) << " at " << i;
            last = now;
        }
    }
}

TEST(Curves, KeysAndTangentsShapeTheCurve) {
    // An arch: steep up from 0, flat at the top, steep down to 0.
    AnimationCurve arch{{0.0f, 0.0f, 0.0f, 10.0f}, {0.5f, 2.0f, 0.0f, 0.0f}, {1.0f, 0.0f, -10.0f, 0.0f}};
    // A key is written as time, value, incoming tangent, outgoing tangent. At a key's own time the
    // curve gives exactly that key's value.
    EXPECT_FLOAT_EQ(arch.Evaluate(0.0f), 0.0f);
    EXPECT_FLOAT_EQ(arch.Evaluate(0.5f), 2.0f);
    EXPECT_FLOAT_EQ(arch.Evaluate(1.0f), 0.0f);
    // Half-way through a cubic segment the value is the mean of its ends plus (out tangent - in
    // tangent) * length / 8. Here that is 1 + 10 * 0.5 / 8 = 1.625, and the falling side gives the
    // same.
    EXPECT_NEAR(arch.Evaluate(0.25f), 1.625f, kTolerance);
    EXPECT_NEAR(arch.Evaluate(0.75f), 1.625f, kTolerance);

    AnimationCurve line = AnimationCurve::Linear(1.0f, 10.0f, 3.0f, 20.0f);
    // Linear takes start time, start value, end time and end value. Time 2 is midway between 1 and
    // 3, so the value is midway between 10 and 20.
    EXPECT_NEAR(line.Evaluate(2.0f), 15.0f, kTolerance);
    AnimationCurve eased = AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    EXPECT_NEAR(eased.Evaluate(0.5f), 0.5f, kTolerance);
    // A slow start keeps the curve below the straight line, which would be at 0.1 here.
    EXPECT_LT(eased.Evaluate(0.1f), 0.1f);

    // Keys added out of order are kept in time order; a key at an existing time replaces it.
    AnimationCurve added;
    added.AddKey({1.0f, 1.0f});
    added.AddKey({0.0f, 5.0f});
    added.AddKey({1.0f, 3.0f});
    // Three keys went in, but the last one took the place of the first at time 1, leaving times 0
    // and 1.
    ASSERT_EQ(added.keys().size(), 2u);
    EXPECT_FLOAT_EQ(added.keys()[0].value, 5.0f);
    EXPECT_FLOAT_EQ(added.Evaluate(1.0f), 3.0f);

    AnimationCurve smooth{{0.0f, 0.0f}, {1.0f, 1.0f}, {2.0f, 0.0f}};
    smooth.SmoothTangents();
    // The first key has a neighbour on one side only and takes the slope towards it, 1. At the
    // middle key the slopes 1 and -1 cancel out, leaving it flat.
    EXPECT_FLOAT_EQ(smooth.keys()[0].outTangent, 1.0f);
    EXPECT_FLOAT_EQ(smooth.keys()[1].outTangent, 0.0f);

    // A curve without keys reads as 0, and a constant one gives its value at any time, negative
    // ones included.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.3f), 0.0f);
    EXPECT_FLOAT_EQ(AnimationCurve::Constant(4.0f).Evaluate(-7.0f), 4.0f);
}

TEST(Curves, WrapModesDecideWhatLiesOutsideTheKeys) {
    // The ramp's value equals its time, so each expected number is the time that the wrap mode
    // maps to. Loop turns -0.25 into 0.75 and 1.25 into 0.25, while PingPong reflects them to 0.25
    // and 0.75.
    struct Case {
        WrapMode mode;
        float before;  // read at -0.25
        float after;   // read at 1.25
    };
    for (auto c : {Case{WrapMode::Clamp, 0.0f, 1.0f}, Case{WrapMode::Loop, 0.75f, 0.25f},
                   Case{WrapMode::PingPong, 0.25f, 0.75f}}) {
        AnimationCurve ramp = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
        // The two sides are set separately: one mode for times before the first key, one for times
        // after the last.
        ramp.preWrapMode = c.mode;
        ramp.postWrapMode = c.mode;
        EXPECT_NEAR(ramp.Evaluate(-0.25f), c.before, kTolerance) << int(c.mode);
        EXPECT_NEAR(ramp.Evaluate(1.25f), c.after, kTolerance) << int(c.mode);
    }
    AnimationCurve ramp = AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    ramp.postWrapMode = WrapMode::PingPong;
    // PingPong runs forward and backward by turns. Time 2.25 is a quarter into a forward pass, and
    // 3.25 is a quarter into a backward one, which gives 1 - 0.25 = 0.75.
    EXPECT_NEAR(ramp.Evaluate(2.25f), 0.25f, kTolerance);
    EXPECT_NEAR(ramp.Evaluate(3.25f), 0.75f, kTolerance);
}

TEST(Curves, GradientsBlendBetweenKeys) {
    // The later key is listed first, so the checks below hold only if the gradient goes by time
    // and not by the order given.
    Gradient fade{{1.0f, Color::Hex(0x0000ff)}, {0.0f, Color::Hex(0xff0000)}};
    Color mid = fade.Evaluate(0.5f);
    EXPECT_FLOAT_EQ(mid.r, 0.5f);
    EXPECT_FLOAT_EQ(mid.b, 0.5f);
    // Outside its keys a gradient keeps the nearest end colour, and without keys it is white.
    EXPECT_EQ(fade.Evaluate(-1.0f), Color::Hex(0xff0000));
    EXPECT_EQ(fade.Evaluate(2.0f), Color::Hex(0x0000ff));
    EXPECT_EQ(Gradient().Evaluate(0.5f), Color::White());
}

TEST(Noise, PerlinIsInRangeSmoothAndRepeatable) {
    // Both extremes start at the opposite end of the range, so the samples must pull them apart.
    // Values outside 0..1 would still be recorded.
    float low = 1.0f;
    float high = 0.0f;
    float largest_step = 0.0f;
    constexpr float kStep = 0.001f;
    for (int i = 0; i < 200; ++i)
        for (int j = 0; j < 50; ++j) {
            // The grid takes 200 by 50 points, with x from -12 to about 22.4 and y from 3.5 to
            // about 17.8, so it crosses from negative to positive x.
            float x = float(i) * 0.173f - 12.0f;
            float y = float(j) * 0.291f + 3.5f;
            float value = noise::Perlin(x, y);
            low = std::min(low, value);
            high = std::max(high, value);
            largest_step = std::max(largest_step, std::abs(noise::Perlin(x + kStep, y) - value));
            largest_step = std::max(largest_step, std::abs(noise::Perlin(x, y + kStep) - value));
            // Exact equality is meant: the same point must give the same bits again, whatever was
            // sampled in between.
            ASSERT_EQ(value, noise::Perlin(x, y));
        }
    EXPECT_GE(low, 0.0f);
    EXPECT_LE(high, 1.0f);
    // It uses most of its range, and neighbouring points differ by little.
    EXPECT_LT(low, 0.25f);
    EXPECT_GT(high, 0.75f);
    // Over a step of 0.001 this allows a slope of at most 5, so a jump between neighbouring cells
    // would fail.
    EXPECT_LT(largest_step, 0.005f);
    // Perlin noise is zero at whole-number points, which lands in the middle of the 0..1 range.
    EXPECT_FLOAT_EQ(noise::Perlin(3.0f, -7.0f), 0.5f);
}
