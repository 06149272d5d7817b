// Animations of a rig: timelines of keys over bones and slots, with linear, stepped or bezier curves between keys,
// and the events they raise. An animation is applied to a skeleton with a weight, layered over what lower tracks set.
#pragma once

#include <glm/glm.hpp>

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

class Skeleton;

struct Curve {
    enum class Type : std::uint8_t { Linear, Stepped, Bezier };
    Type type = Type::Linear;
    // The two inner control points of a cubic from (0, 0) to (1, 1).
    glm::vec4 control{0.0f};

    // Progress 0..1 between two keys to the eased fraction.
    float Ease(float progress) const;
};

enum class TimelineKind : std::uint8_t { Rotate, Translate, Scale, Color, Alpha, Attachment, DrawOrder };

struct Key {
    float time = 0;
    // Rotate uses x (degrees); translate and scale x and y; colour all four; alpha x.
    glm::vec4 value{0.0f};
    // The attachment a slot switches to (empty: none).
    std::string attachment;
    // The whole draw order as slot indices (empty: the setup order).
    std::vector<int> drawOrder;
    // The curve from this key to the next.
    Curve curve;
};

struct Timeline {
    TimelineKind kind = TimelineKind::Rotate;
    // The bone or slot; unused by draw order.
    int target = 0;
    std::vector<Key> keys;

    // The key in force at `time` (the last at or before it), or -1 before the first.
    int KeyAt(float time) const;
    glm::vec4 ValueAt(float time) const;
};

struct Event {
    std::string name;
    float time = 0;
    int intValue = 0;
    float floatValue = 0;
    std::string stringValue;
};

// The properties a layer may set, for telling what an animation keys.
std::uint32_t PropertyId(TimelineKind kind, int target);

struct Animation {
    std::string name;
    float duration = 0;
    std::vector<Timeline> timelines;
    // Sorted by time.
    std::vector<Event> events;
    // Sorted property ids of every timeline.
    std::vector<std::uint32_t> properties;

    bool Keys(std::uint32_t property) const;
    // Sorts events and gathers the property ids; call once the timelines are complete.
    void Finish();
};

// How one animation lands on the skeleton in one layer.
struct Layer {
    float time = 0;
    float weight = 1;
    // When this layer is fading out under `over`, properties that `over` also keys keep their full weight (the
    // newer layer blends from them); the rest fade with `fade`.
    const Animation* over = nullptr;
    float fade = 1;
};

// Sets the animation's values at `layer.time` on the skeleton. A property that no earlier layer of this frame touched
// blends from the setup pose; otherwise from what the earlier layers left.
void ApplyAnimation(const Animation& animation, Skeleton& skeleton, const Layer& layer);

}  // namespace engine
