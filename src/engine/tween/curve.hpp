// Keyed curves and colour gradients, for designer-shaped motion: a tween's ease, a particle's size over its life, an
// animator track. A curve is cubic between keys, shaped by each key's in and out tangents (slopes).
#pragma once

#include "engine/render/color.hpp"

#include <initializer_list>
#include <vector>

namespace engine {

struct Keyframe {
    float time = 0;
    float value = 0;
    // Slopes on either side of the key, in value per unit of time.
    float inTangent = 0;
    float outTangent = 0;
};

// What a curve reads before its first key and after its last.
enum class WrapMode : unsigned char {
    // The nearest end key's value.
    Clamp,
    // The keys repeat.
    Loop,
    // The keys repeat, every other time backwards.
    PingPong,
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    AnimationCurve(std::initializer_list<Keyframe> keys);

    // Straight from (t0, v0) to (t1, v1).
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // From (t0, v0) to (t1, v1), flat at both ends.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float value);

    // Keeps the keys in time order; a key at the time of another replaces it.
    void AddKey(Keyframe key);
    // Sets every tangent to the slope between the neighbouring keys, for a smooth curve through them.
    void SmoothTangents();
    const std::vector<Keyframe>& keys() const { return keys_; }
    bool empty() const { return keys_.empty(); }

    // 0 when the curve has no keys.
    float Evaluate(float time) const;

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

private:
    float Wrap(float time) const;
    std::vector<Keyframe> keys_;
};

struct GradientKey {
    float time = 0;
    Color color;
};

// Colours at times 0..1, blended linearly between keys; white when empty.
class Gradient {
public:
    Gradient() = default;
    Gradient(std::initializer_list<GradientKey> keys);
    static Gradient Between(Color from, Color to) { return {{0.0f, from}, {1.0f, to}}; }

    Color Evaluate(float time) const;
    const std::vector<GradientKey>& keys() const { return keys_; }

private:
    std::vector<GradientKey> keys_;
};

}  // namespace engine
