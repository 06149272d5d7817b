/*
 * Samples an animation's timelines at a layer's time and blends the results into a skeleton's
 * bones and slots. ApplyAnimation drives it: per timeline it settles the weight, asks the skeleton
 * whether the property was already touched this frame, then either interpolates a value between
 * two keys or, for attachments and draw order, switches to the key in force. Finish must have run
 * before an animation serves as a layer's `over`, since Keys searches the sorted list it builds.
 */
#include "engine/skeleton/animation.hpp"

#include "engine/skeleton/skeleton.hpp"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
// Sixteen halvings of 0..1 leave an interval of 1/65536, about 0.000015.
constexpr int kBezierSteps = 16;
// Newton's steps before bisecting, and how near the progress a parameter must land (well inside a bisection's).
constexpr int kNewtonSteps = 4;
constexpr float kNewtonTolerance = 1e-6f;
// Discrete keys (attachments, draw order) follow a layer once it weighs at least this much.
constexpr float kDiscreteWeight = 0.5f;
// The target fills the low 16 bits, so it must lie in 0..65535; a larger or negative one would
// spill into the kind.
constexpr std::uint32_t kTargetBits = 16;

// One coordinate of a Bezier whose ends are 0 and 1: the first end's term vanishes and the last is
// t cubed. With p1 = 0, p2 = 1 and t = 0.5 it gives 0.375 + 0.125 = 0.5.
float Cubic(float p1, float p2, float t) {
    float u = 1 - t;
    return 3 * u * u * t * p1 + 3 * u * t * t * p2 + t * t * t;
}

// The cubic's slope along t.
float CubicSlope(float p1, float p2, float t) {
    float u = 1 - t;
    return 3 * u * u * p1 + 6 * u * t * (p2 - p1) + 3 * t * t * (1 - p2);
}

// Signed degrees by the shorter way round: from 350 to 10, fmod leaves -340, which becomes +20.
float ShortestTurn(float from, float to) {
    float turn = std::fmod(to - from, 360.0f);
    if (turn > 180) turn -= 360;
    if (turn < -180) turn += 360;
    return turn;
}
}  // namespace

// Stepped answers 0 so that ValueAt holds the earlier key's value right up to the next key.
float Curve::Ease(float progress) const {
    switch (type) {
        case Type::Linear:
            return progress;
        case Type::Stepped:
            return 0;
        case Type::Bezier:
            break;
    }
    // Find the curve parameter whose x is the progress, then read its y. Where x only grows (its control points
    // within 0..1), Newton's steps from the progress itself land on it in two or three; a curve whose x turns back,
    // or a step that fails, is bisected.
    bool rising = control.x >= 0 && control.x <= 1 && control.z >= 0 && control.z <= 1;
    float t = progress;
    for (int i = 0; rising && i < kNewtonSteps; ++i) {
        float miss = Cubic(control.x, control.z, t) - progress;
        if (std::abs(miss) <= kNewtonTolerance) return Cubic(control.y, control.w, t);
        float slope = CubicSlope(control.x, control.z, t);
        // Dividing by a nearly flat slope would throw t far off, so bisection takes over.
        if (slope <= kNewtonTolerance) break;
        t -= miss / slope;
        if (t < 0 || t > 1) break;
    }
    float low = 0;
    float high = 1;
    for (int i = 0; i < kBezierSteps; ++i) {
        float middle = (low + high) * 0.5f;
        if (Cubic(control.x, control.z, middle) < progress)
            low = middle;
        else
            high = middle;
    }
    return Cubic(control.y, control.w, (low + high) * 0.5f);
}

// Needs keys in time order, which Finish does not establish. Among keys sharing a time the last
// one wins; with keys at 0, 1 and 2, time 1 gives index 1.
int Timeline::KeyAt(float time) const {
    auto after = std::upper_bound(keys.begin(), keys.end(), time, [](float t, const Key& k) { return t < k.time; });
    return int(after - keys.begin()) - 1;
}

// Needs at least one key. Times outside the keys hold the first or last value.
glm::vec4 Timeline::ValueAt(float time) const {
    int index = KeyAt(time);
    if (index < 0) return keys.front().value;
    if (index + 1 >= int(keys.size())) return keys[index].value;
    const Key& key = keys[index];
    const Key& next = keys[index + 1];
    float span = next.time - key.time;
    float progress = span > 0 ? (time - key.time) / span : 1;
    float eased = key.curve.Ease(progress);
    // Interpolates along the shorter turn, so keys at 170 and -170 are 20 degrees apart rather
    // than 340.
    if (kind == TimelineKind::Rotate) return {key.value.x + ShortestTurn(key.value.x, next.value.x) * eased, 0, 0, 0};
    return key.value + (next.value - key.value) * eased;
}

// Scale (2) on target 3 becomes 2 * 65536 + 3 = 131075.
std::uint32_t PropertyId(TimelineKind kind, int target) {
    return (std::uint32_t(kind) << kTargetBits) | std::uint32_t(target);
}

bool Animation::Keys(std::uint32_t property) const {
    return std::binary_search(properties.begin(), properties.end(), property);
}

void Animation::Finish() {
    // A stable sort keeps events with equal times in their listed order.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) { return a.time < b.time; });
    properties.clear();
    for (auto& timeline : timelines)
        properties.push_back(PropertyId(timeline.kind, timeline.target));
    std::sort(properties.begin(), properties.end());
    properties.erase(std::unique(properties.begin(), properties.end()), properties.end());
}

namespace {

float Blend(float base, float value, float weight) {
    return base + (value - base) * weight;
}

// Keys are offsets from the setup pose, or factors of it for scale. A first touch starts from
// setup, so last frame's pose does not leak in: setup rotation 10, key 30 and weight 0.5 give 10 +
// 30 * 0.5 = 25.
void ApplyBone(const Timeline& timeline, Bone& bone, glm::vec4 value, float weight, bool first) {
    const BoneData& setup = bone.setup();
    switch (timeline.kind) {
        case TimelineKind::Rotate: {
            float base = first ? setup.rotation : bone.rotation;
            float target = setup.rotation + value.x;
            bone.rotation = base + ShortestTurn(base, target) * weight;
            break;
        }
        case TimelineKind::Translate:
            bone.x = Blend(first ? setup.x : bone.x, setup.x + value.x, weight);
            bone.y = Blend(first ? setup.y : bone.y, setup.y + value.y, weight);
            break;
        case TimelineKind::Scale:
            bone.scaleX = Blend(first ? setup.scaleX : bone.scaleX, setup.scaleX * value.x, weight);
            bone.scaleY = Blend(first ? setup.scaleY : bone.scaleY, setup.scaleY * value.y, weight);
            break;
        default:
            break;
    }
}

// Unlike bone keys, colour keys are absolute values that replace the setup colour at full weight.
void ApplySlot(const Timeline& timeline, Slot& slot, glm::vec4 value, float weight, bool first) {
    Color setup = slot.data().color;
    Color base = first ? setup : slot.color;
    if (timeline.kind == TimelineKind::Color)
        slot.color = Lerp(base, Color{value.x, value.y, value.z, value.w}, weight);
    if (timeline.kind == TimelineKind::Alpha) slot.color.a = Blend(base.a, value.x, weight);
}

void ApplyDiscrete(const Timeline& timeline, Skeleton& skeleton, float time) {
    int index = timeline.KeyAt(time);
    // Before the first key the slot or draw order stays as it is.
    if (index < 0) return;
    const Key& key = timeline.keys[index];
    if (timeline.kind == TimelineKind::Attachment) {
        Slot& slot = skeleton.slots()[timeline.target];
        if (slot.attachmentName() != key.attachment) skeleton.ShowAttachment(slot, key.attachment);
        return;
    }
    skeleton.SetDrawOrder(key.drawOrder);
}

}  // namespace

void ApplyAnimation(const Animation& animation, Skeleton& skeleton, const Layer& layer) {
    for (const Timeline& timeline : animation.timelines) {
        if (timeline.keys.empty()) continue;
        float weight = layer.weight;
        // With weight 1 and fade 0.25, a property `over` also keys stays at 1 while others drop to
        // 0.25.
        if (layer.over && !layer.over->Keys(PropertyId(timeline.kind, timeline.target))) weight *= layer.fade;
        bool first = skeleton.Touch(timeline.kind, timeline.target);
        bool discrete = timeline.kind == TimelineKind::Attachment || timeline.kind == TimelineKind::DrawOrder;
        if (discrete) {
            if (weight >= kDiscreteWeight) ApplyDiscrete(timeline, skeleton, layer.time);
            continue;
        }
        // A first touch goes on even at zero weight, because blending then puts the property back
        // to its setup value.
        if (weight <= 0 && !first) continue;
        glm::vec4 value = timeline.ValueAt(layer.time);
        if (timeline.kind == TimelineKind::Color || timeline.kind == TimelineKind::Alpha)
            ApplySlot(timeline, skeleton.slots()[timeline.target], value, weight, first);
        else
            ApplyBone(timeline, skeleton.bones()[timeline.target], value, weight, first);
    }
}

}  // namespace engine
