/*
 * Builds keyed tracks and poses objects from them. The chained builder calls turn key lists into
 * curves of straight segments and append them to the clip; Sample later evaluates those curves and
 * writes the results to the object or a child. Sample keeps no playback state and sends no events,
 * so wrapping or clamping the time is up to the caller. Tracks apply in the order they were added:
 * when two set the same property of one target, the later one wins.
 */
#include "engine/animator/animation_clip.hpp"

#include "engine/core/object.hpp"
#include "engine/render/drawing.hpp"

namespace engine {
namespace {
// Straight segments: each key's tangents are the slopes of the segments beside it.
AnimationCurve Straight(const std::vector<std::pair<float, float>>& points) {
    AnimationCurve curve;
    // Keys are expected in time order. For (0, 0), (0.5, 2), (1, 1) the middle key gets an in
    // tangent of 2 / 0.5 = 4 and an out tangent of -1 / 0.5 = -2. The outer tangents of the first
    // and last key stay 0.
    for (std::size_t i = 0; i < points.size(); ++i) {
        Keyframe key{points[i].first, points[i].second, 0.0f, 0.0f};
        if (i > 0) {
            float span = points[i].first - points[i - 1].first;
            // Two keys at the same time would divide by zero, so their tangent is 0.
            key.inTangent = span > 0.0f ? (points[i].second - points[i - 1].second) / span : 0.0f;
        }
        if (i + 1 < points.size()) {
            float span = points[i + 1].first - points[i].first;
            key.outTangent = span > 0.0f ? (points[i + 1].second - points[i].second) / span : 0.0f;
        }
        curve.AddKey(key);
    }
    return curve;
}

AnimationTrack Track3(TrackProperty property, const AnimationClip::Keys3& keys, std::string path) {
    AnimationTrack track;
    track.path = std::move(path);
    track.property = property;
    // Each axis gets its own curve with the same key times. An empty key list leaves all three
    // curves empty, and Apply then changes nothing.
    for (int axis = 0; axis < 3; ++axis) {
        std::vector<std::pair<float, float>> points;
        for (const auto& [time, value] : keys)
            points.emplace_back(time, value[axis]);
        track.curves[axis] = Straight(points);
    }
    return track;
}

// Starts from the target's present value, so that axes without keys keep what other code gave
// them.
glm::vec3 Apply(const AnimationTrack& track, glm::vec3 current, float time) {
    for (int axis = 0; axis < 3; ++axis)
        if (!track.curves[axis].empty()) current[axis] = track.curves[axis].Evaluate(time);
    return current;
}
}  // namespace

AnimationClip& AnimationClip::Position(const Keys3& keys, std::string path) {
    tracks.push_back(Track3(TrackProperty::LocalPosition, keys, std::move(path)));
    return *this;
}

AnimationClip& AnimationClip::Scale(const Keys3& keys, std::string path) {
    tracks.push_back(Track3(TrackProperty::LocalScale, keys, std::move(path)));
    return *this;
}

AnimationClip& AnimationClip::Rotation(const Keys3& keys, std::string path) {
    tracks.push_back(Track3(TrackProperty::LocalEulerAngles, keys, std::move(path)));
    return *this;
}

AnimationClip& AnimationClip::Alpha(const Keys1& keys, std::string path) {
    AnimationTrack track;
    track.path = std::move(path);
    track.property = TrackProperty::Alpha;
    track.curves[0] = Straight(keys);
    tracks.push_back(std::move(track));
    return *this;
}

AnimationClip& AnimationClip::Custom(const Keys1& keys, std::function<void(Object&, float)> setter, std::string path) {
    AnimationTrack track;
    track.path = std::move(path);
    track.property = TrackProperty::Custom;
    track.curves[0] = Straight(keys);
    track.setter = std::move(setter);
    tracks.push_back(std::move(track));
    return *this;
}

// Events are kept in the order they are added, not sorted by time. Neither this nor the track
// builders change the clip's length, which is set separately.
AnimationClip& AnimationClip::Event(float time, std::string name) {
    events.push_back({time, std::move(name)});
    return *this;
}

void AnimationClip::Sample(Object& object, float time) const {
    for (const AnimationTrack& track : tracks) {
        Object* target = &object;
        if (!track.path.empty()) {
            Transform* found = object.transform().Find(track.path);
            // A child that is not there skips only its own track; the rest of the clip still
            // plays.
            if (!found) continue;
            target = &found->object();
        }
        Transform& t = target->transform();
        switch (track.property) {
            case TrackProperty::LocalPosition:
                t.SetLocalPosition(Apply(track, t.localPosition(), time));
                break;
            case TrackProperty::LocalScale:
                t.SetLocalScale(Apply(track, t.localScale(), time));
                break;
            case TrackProperty::LocalEulerAngles:
                t.SetLocalEulerAngles(Apply(track, t.localEulerAngles(), time));
                break;
            case TrackProperty::Alpha:
                // An object without a renderer is left as it is.
                if (auto* renderer = target->GetComponent<Renderer>())
                    renderer->color.a = track.curves[0].Evaluate(time);
                break;
            case TrackProperty::Custom:
                if (track.setter) track.setter(*target, track.curves[0].Evaluate(time));
                break;
        }
    }
}

}  // namespace engine
