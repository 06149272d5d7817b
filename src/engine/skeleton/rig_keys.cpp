/*
 * Reads the animation part of a rig: an `anim` line opens a block, its indented lines become
 * timelines or events, and closing the block stores the result in the skeleton. All of it builds
 * up in open_animation_, which reaches data_ in CloseAnimation and not before. A timeline line
 * passes from ReadTimeline to ReadKeys, then key by key to CurveOf and ReadValue. Bones and slots
 * are looked up at once and so must be declared above, while attachment names are noted in
 * references_ for a check at the end.
 */
#include "engine/skeleton/rig_parser.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

namespace engine::rig {

namespace {
// Control points are stored as x1, y1, x2, y2, the order in which CurveOf takes four written
// numbers.
constexpr glm::vec4 kSmooth{0.42f, 0.0f, 0.58f, 1.0f};
constexpr glm::vec4 kEaseIn{0.42f, 0.0f, 1.0f, 1.0f};
constexpr glm::vec4 kEaseOut{0.0f, 0.0f, 0.58f, 1.0f};
constexpr int kBezierNumbers = 4;

// The parts are views into `text`, valid as long as it is. Empty parts are kept: "1," gives "1"
// and "", so a stray comma reaches the caller as a bad count or a bad number instead of vanishing.
std::vector<std::string_view> SplitOn(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    for (std::size_t start = 0; start <= text.size();) {
        std::size_t at = std::min(text.find(separator, start), text.size());
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    return parts;
}

// `slot` tells whether the word after the kind names a slot or a bone. `order` and `event` take no
// target, so ReadTimeline handles them before looking here.
struct KindName {
    std::string_view word;
    TimelineKind kind;
    bool slot;
};
constexpr KindName kKinds[] = {
    {"rotate", TimelineKind::Rotate, false}, {"move", TimelineKind::Translate, false},
    {"scale", TimelineKind::Scale, false},   {"color", TimelineKind::Color, true},
    {"alpha", TimelineKind::Alpha, true},    {"attach", TimelineKind::Attachment, true},
};
}  // namespace

// The marker counts only after a name, so `anim replace` opens an animation called replace. For
// `anim walk 0.8 replace` there are four tokens, `words` becomes 3 and the duration is 0.8; for
// `anim walk replace` it is 2 and no duration is set. The block before this one is already closed,
// so a repeated name is found.
void Parser::OpenAnimation(const Tokens& tokens) {
    open_replaces_ = tokens.size() > 2 && tokens.back() == kReplaceMarker;
    const std::size_t words = open_replaces_ ? tokens.size() - 1 : tokens.size();
    if (words > 3) Fail("an animation is 'anim NAME [SECONDS] [replace]'");
    const bool defined = data_->FindAnimation(tokens[1]) != nullptr;
    if (defined && !open_replaces_)
        Fail(fmt::format("animation '{}' is already defined (mark it 'replace' to replace it)", tokens[1]));
    if (!defined && open_replaces_) Fail(fmt::format("animation '{}' to replace is not defined", tokens[1]));
    open_animation_ = {};
    open_animation_.name = tokens[1];
    if (!open_replaces_) parsed_.animations.push_back({tokens[1], *line_});
    // A replacement takes over the recorded line, so Bake's complaint about an animation that
    // moves nothing points at the definition in force. Each name keeps a single entry.
    for (AnimationLine& opened : parsed_.animations)
        if (opened.animation == tokens[1]) opened.line = *line_;
    open_duration_set_ = words == 3;
    if (open_duration_set_) open_animation_.duration = Number(tokens[2]);
    if (open_animation_.duration < 0) Fail("an animation cannot last less than nothing");
    block_ = Block::Animation;
}

// Without written seconds the animation ends at its last key or event: keys up to 0.6 and an event
// at 0.8 give 0.8, and an empty block gives 0. The last key of a timeline is its latest, and
// `back()` is valid, because ReadKeys refuses unordered and empty timelines. Events may come in
// any order, so each is looked at.
void Parser::CloseAnimation() {
    if (!open_duration_set_) {
        float last = 0;
        for (const Timeline& timeline : open_animation_.timelines)
            last = std::max(last, timeline.keys.back().time);
        for (const Event& event : open_animation_.events)
            last = std::max(last, event.time);
        open_animation_.duration = last;
    }
    open_animation_.Finish();
    if (open_replaces_) {
        // The replacement keeps the place of the animation it replaces.
        auto replaced =
            std::find_if(data_->animations.begin(), data_->animations.end(),
                         [&](const Animation& animation) { return animation.name == open_animation_.name; });
        *replaced = std::move(open_animation_);
    } else {
        data_->animations.push_back(std::move(open_animation_));
    }
    open_animation_ = {};
    open_replaces_ = false;
}

// The type is set to Bezier ahead of the branches, so the named eases fill in control points alone
// and `stepped` overrides the type.
Curve Parser::CurveOf(std::string_view text) const {
    Curve curve;
    if (text == "linear") return curve;
    curve.type = Curve::Type::Bezier;
    if (text == "stepped") {
        curve.type = Curve::Type::Stepped;
    } else if (text == "smooth") {
        curve.control = kSmooth;
    } else if (text == "in") {
        curve.control = kEaseIn;
    } else if (text == "out") {
        curve.control = kEaseOut;
    } else {
        auto numbers = SplitOn(text, ',');
        if (numbers.size() != kBezierNumbers)
            Fail(fmt::format("unknown curve '{}' (linear, stepped, smooth, in, out or four numbers)", text));
        curve.control = {Number(numbers[0]), Number(numbers[1]), Number(numbers[2]), Number(numbers[3])};
        // With both x values in 0..1 the curve never runs backwards in time, so each moment has
        // one value. The y values are free, so a curve may overshoot: 0.3,-0.2,0.7,1.4 is
        // accepted.
        if (curve.control.x < 0 || curve.control.x > 1 || curve.control.z < 0 || curve.control.z > 1)
            Fail("a curve's x values lie within 0..1");
    }
    return curve;
}

void Parser::ReadTimeline(const Tokens& tokens) {
    const std::string& word = tokens.front();
    if (word == "event") return ReadEvent(tokens);
    Timeline timeline;
    std::size_t keys_from = 1;
    if (word == "order") {
        timeline.kind = TimelineKind::DrawOrder;
    } else {
        auto kind =
            std::find_if(std::begin(kKinds), std::end(kKinds), [&](const KindName& k) { return k.word == word; });
        if (kind == std::end(kKinds)) Fail(fmt::format("unknown timeline '{}'", word));
        if (tokens.size() < 2) Fail(fmt::format("'{}' needs a {}", word, kind->slot ? "slot" : "bone"));
        timeline.kind = kind->kind;
        timeline.target = kind->slot ? SlotIndex(tokens[1]) : BoneIndex(tokens[1]);
        keys_from = 2;
    }
    // One timeline per property: a bone may have both a rotate and a move line, but a second
    // rotate line for it is refused.
    std::uint32_t property = PropertyId(timeline.kind, timeline.target);
    for (const Timeline& other : open_animation_.timelines)
        if (PropertyId(other.kind, other.target) == property) Fail("this property is already keyed in this animation");
    // The timeline is stored only after ReadKeys has returned, so those in open_animation_ have at
    // least one key, as CloseAnimation needs.
    ReadKeys(timeline, tokens, keys_from);
    open_animation_.timelines.push_back(std::move(timeline));
}

// A first pass finds `curve=`, so it may stand anywhere on the line and still serve as default for
// all its keys; if repeated, the last wins. In `0:0 0.5:30~out 1:0 curve=smooth` the middle key
// eases out and the other two are smooth.
void Parser::ReadKeys(Timeline& timeline, const Tokens& tokens, std::size_t from) {
    Curve line_curve;
    for (std::size_t i = from; i < tokens.size(); ++i)
        if (tokens[i].starts_with("curve=")) line_curve = CurveOf(std::string_view(tokens[i]).substr(6));
    for (std::size_t i = from; i < tokens.size(); ++i) {
        std::string_view token = tokens[i];
        if (token.starts_with("curve=")) continue;
        std::size_t colon = token.find(':');
        if (colon == std::string_view::npos) Fail(fmt::format("expected TIME:VALUE, not '{}'", token));
        Key key;
        key.time = Number(token.substr(0, colon));
        if (key.time < 0) Fail("a key cannot come before the start");
        // Times must rise strictly, so two keys at the same moment are refused too.
        if (!timeline.keys.empty() && key.time <= timeline.keys.back().time) Fail("keys must come in order of time");
        if (open_duration_set_ && key.time > open_animation_.duration)
            Fail(fmt::format("a key at {} lies after the end at {}", key.time, open_animation_.duration));
        std::string_view value = token.substr(colon + 1);
        key.curve = line_curve;
        // The curve is cut off before ReadValue sees the value, as "30~out" is no number. An
        // attachment name in a key therefore cannot contain '~'.
        if (std::size_t tilde = value.find('~'); tilde != std::string_view::npos) {
            key.curve = CurveOf(value.substr(tilde + 1));
            value = value.substr(0, tilde);
        }
        ReadValue(timeline, key, value);
        timeline.keys.push_back(std::move(key));
    }
    if (timeline.keys.empty()) Fail("a timeline needs at least one TIME:VALUE key");
}

// Fills the part of the key that the timeline's kind uses. A single number is enough for scale,
// where 1.5 means 1.5 on both axes, but a move needs X,Y.
void Parser::ReadValue(Timeline& timeline, Key& key, std::string_view value) {
    switch (timeline.kind) {
        case TimelineKind::Rotate:
        case TimelineKind::Alpha:
            key.value.x = Number(value);
            return;
        case TimelineKind::Translate:
        case TimelineKind::Scale: {
            auto parts = SplitOn(value, ',');
            if (parts.size() == 1 && timeline.kind == TimelineKind::Scale) {
                key.value.x = key.value.y = Number(parts[0]);
                return;
            }
            if (parts.size() != 2) Fail(fmt::format("expected X,Y, not '{}'", value));
            key.value.x = Number(parts[0]);
            key.value.y = Number(parts[1]);
            return;
        }
        case TimelineKind::Color: {
            Color color = ColorOf(value);
            key.value = {color.r, color.g, color.b, color.a};
            return;
        }
        case TimelineKind::Attachment:
            // "-" names no attachment, so there is nothing to check later. Other names are noted
            // with a copy of the line, since the skin that provides them may come further down.
            if (value != "-") {
                key.attachment = std::string(value);
                references_.push_back({*line_, timeline.target, key.attachment});
            }
            return;
        case TimelineKind::DrawOrder:
            key.drawOrder = DrawOrderOf(value);
            return;
    }
}

// "setup", or moves such as "armL+2,head-1": each slot moves that many places towards the front or the back.
std::vector<int> Parser::DrawOrderOf(std::string_view value) const {
    // An empty list means the setup order, and KeyMoves reads it that way.
    if (value == "setup") return {};
    std::vector<int> order(data_->slots.size());
    std::iota(order.begin(), order.end(), 0);
    // Moves apply one after another to the running order. With slots a, b, c, d, "a+2" turns 0 1 2
    // 3 into 1 2 0 3; a following "d-1" finds d at 3 and gives 1 2 3 0.
    for (std::string_view move : SplitOn(value, ',')) {
        // The first sign ends the slot name and stays with the number, since Number accepts a
        // leading '+'.
        std::size_t sign = move.find_first_of("+-");
        if (sign == std::string_view::npos || sign == 0) Fail(fmt::format("expected SLOT+N or SLOT-N, not '{}'", move));
        int slot = SlotIndex(move.substr(0, sign));
        int places = int(Number(move.substr(sign)));
        int at = int(std::find(order.begin(), order.end(), slot) - order.begin());
        int to = at + places;
        if (to < 0 || to >= int(order.size())) Fail(fmt::format("'{}' moves outside the draw order", move));
        // `to` is the final position in the list, so it needs no correction for the erased entry
        // in either direction.
        order.erase(order.begin() + at);
        order.insert(order.begin() + to, slot);
    }
    return order;
}

// Events go by the same limits as keys: not before 0, nor after a written duration. They need not
// be in order of time.
void Parser::ReadEvent(const Tokens& tokens) {
    if (tokens.size() < 3) Fail("an event is 'event TIME NAME [int=N] [float=F] [string=S]'");
    Event event;
    event.time = Number(tokens[1]);
    if (event.time < 0) Fail("an event cannot come before the start");
    if (open_duration_set_ && event.time > open_animation_.duration)
        Fail(fmt::format("an event at {} lies after the end at {}", event.time, open_animation_.duration));
    event.name = tokens[2];
    for (auto& [key, value] : Read(tokens, 3, {"int", "float", "string"})) {
        if (key == "int") {
            float number = Number(value);
            // The value is read as a float, so the round trip through int catches a fraction: 2.5
            // becomes 2 and is refused, 3 passes.
            if (number != float(int(number))) Fail(fmt::format("bad whole number '{}'", value));
            event.intValue = int(number);
        } else if (key == "float") {
            event.floatValue = Number(value);
        } else {
            event.stringValue = value;
        }
    }
    open_animation_.events.push_back(std::move(event));
}

}  // namespace engine::rig
