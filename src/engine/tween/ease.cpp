/*
 * Maps clamped progress to an eased share, one formula for each ease. The In forms accelerate, the
 * Out forms are their mirror images, and the InOut forms squeeze one of each into half the time
 * and half the height, meeting at 0.5. Small helpers cover the power and bounce families; the
 * other formulas stand in the switch.
 */
#include "engine/tween/ease.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::easing {
namespace {
constexpr float kPi = std::numbers::pi_v<float>;
// How far back and its in-out form overshoot.
constexpr float kBackOvershoot = 1.70158f;
constexpr float kBackInOutOvershoot = kBackOvershoot * 1.525f;
// Elastic curves swing three times over the tween.
constexpr float kElasticPeriod = 2.0f * kPi / 3.0f;
// Multiplies 20t, so one full swing takes 4.5 / 20 = 0.225 of the tween.
constexpr float kElasticInOutPeriod = 2.0f * kPi / 4.5f;
// The bounce curve is four parabolas; these are their widths and height.
constexpr float kBounceScale = 7.5625f;
// Its square equals kBounceScale, so the first parabola reaches 1 exactly at t = 1 / 2.75.
constexpr float kBounceStep = 2.75f;
// The spring swings four and a half times and dies out quickly; cos(4.5 pi) is 0, so it ends exactly at 1.
constexpr float kSpringSwings = 4.5f;
constexpr float kSpringDamping = 6.0f;

// Expects t in 0..1. After the first rise, each piece shifts t to the middle of its own bounce,
// where the curve is lowest: 0.75, then 0.9375, then 0.984375. Neighbouring pieces meet at 1; at t
// = 2 / 2.75 the second gives 0.25 + 0.75 and the third 0.0625 + 0.9375.
float OutBounce(float t) {
    if (t < 1.0f / kBounceStep) return kBounceScale * t * t;
    if (t < 2.0f / kBounceStep) {
        t -= 1.5f / kBounceStep;
        return kBounceScale * t * t + 0.75f;
    }
    if (t < 2.5f / kBounceStep) {
        t -= 2.25f / kBounceStep;
        return kBounceScale * t * t + 0.9375f;
    }
    t -= 2.625f / kBounceStep;
    return kBounceScale * t * t + 0.984375f;
}

float InPower(float t, int power) {
    float result = 1.0f;
    for (int i = 0; i < power; ++i)
        result *= t;
    return result;
}

// The In curve turned half round: a power of 2 at t = 0.25 gives 1 - 0.75 * 0.75 = 0.4375.
float OutPower(float t, int power) {
    return 1.0f - InPower(1.0f - t, power);
}

float InOutPower(float t, int power) {
    // For a power of 3, t = 0.25 gives 0.5 cubed over 2, or 0.0625, and t = 0.75 gives the
    // mirrored 0.9375.
    if (t < 0.5f) return InPower(2.0f * t, power) / 2.0f;
    return 1.0f - InPower(2.0f - 2.0f * t, power) / 2.0f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // The formulas rely on this range: beyond it the circular eases would take the square root of
    // a negative number.
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InQuad:
            return InPower(t, 2);
        case Ease::OutQuad:
            return OutPower(t, 2);
        case Ease::InOutQuad:
            return InOutPower(t, 2);
        case Ease::InCubic:
            return InPower(t, 3);
        case Ease::OutCubic:
            return OutPower(t, 3);
        case Ease::InOutCubic:
            return InOutPower(t, 3);
        case Ease::InQuart:
            return InPower(t, 4);
        case Ease::OutQuart:
            return OutPower(t, 4);
        case Ease::InOutQuart:
            return InOutPower(t, 4);
        case Ease::InQuint:
            return InPower(t, 5);
        case Ease::OutQuint:
            return OutPower(t, 5);
        case Ease::InOutQuint:
            return InOutPower(t, 5);
        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;
        case Ease::InExpo:
            // The power alone would give about 0.001 at t = 0, so the start is pinned to 0.
            // OutExpo pins its end for the same reason.
            return t <= 0.0f ? 0.0f : std::pow(2.0f, 10.0f * t - 10.0f);
        case Ease::OutExpo:
            return t >= 1.0f ? 1.0f : 1.0f - std::pow(2.0f, -10.0f * t);
        case Ease::InOutExpo:
            if (t <= 0.0f || t >= 1.0f) return t;
            if (t < 0.5f) return std::pow(2.0f, 20.0f * t - 10.0f) / 2.0f;
            return (2.0f - std::pow(2.0f, -20.0f * t + 10.0f)) / 2.0f;
        case Ease::InCirc:
            return 1.0f - std::sqrt(1.0f - t * t);
        case Ease::OutCirc:
            return std::sqrt(1.0f - (t - 1.0f) * (t - 1.0f));
        case Ease::InOutCirc:
            if (t < 0.5f) return (1.0f - std::sqrt(1.0f - 4.0f * t * t)) / 2.0f;
            return (std::sqrt(1.0f - (2.0f - 2.0f * t) * (2.0f - 2.0f * t)) + 1.0f) / 2.0f;
        case Ease::InBack:
            // Dips below 0 before rising: t = 0.5 gives about -0.088. OutBack mirrors this and
            // gives about 1.088 there.
            return (kBackOvershoot + 1.0f) * t * t * t - kBackOvershoot * t * t;
        case Ease::OutBack: {
            float u = t - 1.0f;
            return 1.0f + (kBackOvershoot + 1.0f) * u * u * u + kBackOvershoot * u * u;
        }
        case Ease::InOutBack: {
            constexpr float c = kBackInOutOvershoot;
            // Both halves give 0.5 at t = 0.5, whatever the overshoot c, because the c terms
            // cancel there.
            if (t < 0.5f) return (4.0f * t * t * ((c + 1.0f) * 2.0f * t - c)) / 2.0f;
            float u = 2.0f * t - 2.0f;
            return (u * u * ((c + 1.0f) * u + c) + 2.0f) / 2.0f;
        }
        case Ease::InElastic:
            // Pins both ends; at t = 0 the formula alone would leave about -0.0005.
            if (t <= 0.0f || t >= 1.0f) return t;
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElasticPeriod);
        case Ease::OutElastic:
            if (t <= 0.0f || t >= 1.0f) return t;
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElasticPeriod) + 1.0f;
        case Ease::InOutElastic: {
            if (t <= 0.0f || t >= 1.0f) return t;
            // Shared by both halves. At t = 0.5 the angle is -pi / 2, so the swing is -1 and
            // either branch gives 0.5.
            float swing = std::sin((20.0f * t - 11.125f) * kElasticInOutPeriod);
            if (t < 0.5f) return -(std::pow(2.0f, 20.0f * t - 10.0f) * swing) / 2.0f;
            return std::pow(2.0f, -20.0f * t + 10.0f) * swing / 2.0f + 1.0f;
        }
        case Ease::InBounce:
            // OutBounce played backwards and upside down, so the small bounces come first.
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            if (t < 0.5f) return (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f;
            return (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
        case Ease::Spring:
            // Returns the end value outright, since the cosine of a rounded multiple of pi need
            // not be exactly 0. The highest overshoot comes early: at t = 2 / 9 the value is about
            // 1.26.
            if (t >= 1.0f) return 1.0f;
            return 1.0f - std::cos(t * kPi * kSpringSwings) * std::exp(-kSpringDamping * t);
    }
    // Reached only for a value that is none of the enumerators; it then eases linearly.
    return t;
}

}  // namespace engine::easing
