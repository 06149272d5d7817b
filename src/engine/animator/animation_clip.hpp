// Animation clips for the small animator: keyed tracks that move, scale, turn or fade an object or one of its
// children, and named events at times in the clip.
#pragma once

#include "engine/tween/curve.hpp"

#include <glm/glm.hpp>

#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace engine {

class Object;

enum class TrackProperty : unsigned char {
    LocalPosition,
    LocalScale,
    // Degrees.
    LocalEulerAngles,
    // The alpha of the object's first renderer.
    Alpha,
    // Handed to the track's setter.
    Custom,
};

struct AnimationTrack {
    // A child below the animated object, as "Body/Head"; empty for the object itself.
    std::string path;
    TrackProperty property = TrackProperty::LocalPosition;
    // x, y and z; alpha and custom tracks read x. An axis with an empty curve keeps its value.
    std::array<AnimationCurve, 3> curves;
    std::function<void(Object& target, float value)> setter;
};

struct AnimationEvent {
    float time = 0;
    // Sent to the animated object as a message, and heard by the animator's event signal.
    std::string name;
};

struct AnimationClip {
    std::string name;
    // Seconds.
    float length = 1.0f;
    bool loop = false;
    std::vector<AnimationTrack> tracks;
    std::vector<AnimationEvent> events;

    // Tracks through keys (time, value), straight between them.
    using Keys3 = std::vector<std::pair<float, glm::vec3>>;
    using Keys1 = std::vector<std::pair<float, float>>;
    AnimationClip& Position(const Keys3& keys, std::string path = {});
    AnimationClip& Scale(const Keys3& keys, std::string path = {});
    AnimationClip& Rotation(const Keys3& keys, std::string path = {});
    AnimationClip& Alpha(const Keys1& keys, std::string path = {});
    AnimationClip& Custom(const Keys1& keys, std::function<void(Object&, float)> setter, std::string path = {});
    AnimationClip& Event(float time, std::string name);

    // Poses `object` (and the children its tracks name) as at `time` seconds into the clip.
    void Sample(Object& object, float time) const;
};

}  // namespace engine
