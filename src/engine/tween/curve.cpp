/*
 * Evaluates keyed curves and colour gradients by finding the two keys around a time and blending
 * between them. Curve keys go in through AddKey, which keeps times sorted and distinct; the binary
 * searches and the divisions by a span rely on that. Times outside a curve's keys are first folded
 * back into range by Wrap.
 */
#include "engine/tween/curve.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) {
    for (const Keyframe& key : keys)
        AddKey(key);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // With equal times the slope is 0 rather than a division by zero, and AddKey then lets the
    // second key replace the first, leaving a single key with v1.
    float slope = t1 == t0 ? 0.0f : (v1 - v0) / (t1 - t0);
    return {{t0, v0, slope, slope}, {t1, v1, slope, slope}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return {{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float value) {
    return {{0.0f, value, 0.0f, 0.0f}};
}

void AnimationCurve::AddKey(Keyframe key) {
    auto at = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float time) { return k.time < time; });
    if (at != keys_.end() && at->time == key.time)
        *at = key;
    else
        keys_.insert(at, key);
}

void AnimationCurve::SmoothTangents() {
    std::size_t count = keys_.size();
    for (std::size_t i = 0; i < count; ++i) {
        // An end key stands in for its own missing neighbour, so its slope is one-sided. Keys (0,
        // 0), (1, 2), (2, 2) get slopes 2, 1 and 0; a lone key has no span and gets 0.
        const Keyframe& before = keys_[i == 0 ? 0 : i - 1];
        const Keyframe& after = keys_[i + 1 == count ? i : i + 1];
        float span = after.time - before.time;
        float slope = span > 0.0f ? (after.value - before.value) / span : 0.0f;
        keys_[i].inTangent = slope;
        keys_[i].outTangent = slope;
    }
}

// Needs at least one key, which Evaluate checks beforehand.
float AnimationCurve::Wrap(float time) const {
    float first = keys_.front().time;
    float last = keys_.back().time;
    float length = last - first;
    // A time exactly on the last key counts as inside, so a looping curve reads its end value
    // there instead of jumping to the first.
    WrapMode mode = time < first ? preWrapMode : time > last ? postWrapMode : WrapMode::Clamp;
    if (mode == WrapMode::Clamp || length <= 0.0f) return std::clamp(time, first, last);
    float offset = time - first;
    // floor, not truncation, keeps the remainder positive before the first key. With keys from 0
    // to 2, time -0.5 is cycle -1 with 1.5 left, so Loop reads 1.5 and PingPong, on an odd cycle,
    // reads 0.5.
    float cycles = std::floor(offset / length);
    float within = offset - cycles * length;
    if (mode == WrapMode::PingPong && std::fmod(std::abs(cycles), 2.0f) == 1.0f) within = length - within;
    return first + within;
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    if (keys_.size() == 1) return keys_.front().value;
    time = Wrap(time);
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Keyframe& k) { return t < k.time; });
    if (next == keys_.begin()) return keys_.front().value;
    // Reached when the time is on the last key, since the search looks for a key strictly later.
    if (next == keys_.end()) return keys_.back().value;
    const Keyframe& a = *(next - 1);
    const Keyframe& b = *next;
    float span = b.time - a.time;
    float s = (time - a.time) / span;
    // Cubic Hermite between the two keys, tangents scaled to the span.
    float s2 = s * s;
    float s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    // Tangents are per unit of time while s runs from 0 to 1, hence the factor span.
    return h00 * a.value + h10 * span * a.outTangent + h01 * b.value + h11 * span * b.inTangent;
}

Gradient::Gradient(std::initializer_list<GradientKey> keys) : keys_(keys) {
    // Keys with equal times are kept, in the order given, and form a hard step: the search below
    // picks a strictly later key, so the blend never divides by zero.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const GradientKey& a, const GradientKey& b) { return a.time < b.time; });
}

Color Gradient::Evaluate(float time) const {
    if (keys_.empty()) return Color::White();
    if (time <= keys_.front().time) return keys_.front().color;
    if (time >= keys_.back().time) return keys_.back().color;
    auto next =
        std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const GradientKey& k) { return t < k.time; });
    const GradientKey& a = *(next - 1);
    const GradientKey& b = *next;
    return Lerp(a.color, b.color, (time - a.time) / (b.time - a.time));
}

}  // namespace engine
