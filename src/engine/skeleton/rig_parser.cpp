/*
 * Walks the gathered lines once and builds the skeleton, with block_ telling what an indented line
 * belongs to. An unindented line first closes the open block and then goes through TopLevel to the
 * reader for its first word. Names of bones and slots are resolved on the spot, so they must be
 * declared before use; attachments and mixed animations are collected and checked when all lines
 * are read. line_ follows the line at work, and Fail takes the place of an error from it.
 */
#include "engine/skeleton/rig_parser.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>

namespace engine::rig {

namespace {
constexpr int kHexRgb = 6;
constexpr int kHexRgba = 8;
constexpr float kChannel = 255.0f;

// Needs a non-empty text, which Split grants by dropping blank lines. Split also turns tabs into
// spaces, so a tab indents as well.
bool Indented(const Line& line) {
    return line.text.front() == ' ';
}
}  // namespace

// Quotes are removed and only keep spaces from splitting: string="two words" is the single token
// string=two words. `any` marks that a token has begun, so a bare "" still yields an empty token
// while a run of spaces yields none. An unclosed quote runs to the end of the line.
Tokens Tokenize(const std::string& text) {
    Tokens tokens;
    std::string current;
    bool quoted = false;
    bool any = false;
    for (char c : text) {
        if (c == '"') {
            quoted = !quoted;
            any = true;
            continue;
        }
        if (c == ' ' && !quoted) {
            if (any) tokens.push_back(current);
            current.clear();
            any = false;
            continue;
        }
        current += c;
        any = true;
    }
    if (any) tokens.push_back(current);
    return tokens;
}

Parsed Parse(const std::vector<Line>& lines, std::string name) {
    return Parser(std::move(name)).Run(lines);
}

Parser::Parser(std::string name) : data_(std::make_shared<SkeletonData>()) {
    data_->name = std::move(name);
}

void Parser::Fail(const std::string& what) const {
    if (!line_) throw RigError(data_->name, 0, what);
    throw RigError(line_->file, line_->number, what);
}

float Parser::Number(std::string_view text) const {
    float value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    // from_chars takes a minus but no plus, so the plus is skipped by hand.
    if (!text.empty() && *begin == '+') ++begin;
    auto [stop, error] = std::from_chars(begin, end, value);
    // Comparing `stop` with `end` refuses trailing text such as 12px, and the finite check refuses
    // inf and nan, which from_chars would accept.
    if (text.empty() || error != std::errc() || stop != end || !std::isfinite(value))
        Fail(fmt::format("bad number '{}'", text));
    return value;
}

// The length check comes with the parse because six and eight digits are laid out differently. For
// ff000080 the shift leaves ff0000 as the colour, and the low byte 80 gives alpha 128/255, about
// 0.5. A leading '#' has to be quoted in the rig, or Split takes it for a comment.
Color Parser::ColorOf(std::string_view text) const {
    if (text.starts_with('#')) text.remove_prefix(1);
    std::uint32_t bits = 0;
    auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), bits, 16);
    bool sized = text.size() == kHexRgb || text.size() == kHexRgba;
    if (!sized || error != std::errc() || stop != text.data() + text.size())
        Fail(fmt::format("bad colour '{}' (RRGGBB or RRGGBBAA)", text));
    if (text.size() == kHexRgb) return Color::Hex(bits);
    return Color::Hex(bits >> 8, float(bits & 0xff) / kChannel);
}

// Splits at the first '=', so a value may hold more of them or be empty. Settings keep their
// written order and repeats are not merged; a caller that assigns in turn ends up with the last
// one.
Settings Parser::Read(const Tokens& tokens, std::size_t from, std::initializer_list<std::string_view> allowed) const {
    Settings settings;
    for (std::size_t i = from; i < tokens.size(); ++i) {
        std::size_t equals = tokens[i].find('=');
        if (equals == std::string::npos || equals == 0) Fail(fmt::format("expected key=value, not '{}'", tokens[i]));
        std::string key = tokens[i].substr(0, equals);
        if (std::find(allowed.begin(), allowed.end(), key) == allowed.end())
            Fail(fmt::format("unknown setting '{}'", key));
        settings.emplace_back(key, tokens[i].substr(equals + 1));
    }
    return settings;
}

int Parser::BoneIndex(std::string_view name) const {
    const BoneData* bone = data_->FindBone(name);
    if (!bone) Fail(fmt::format("unknown bone '{}'", name));
    return bone->index;
}

int Parser::SlotIndex(std::string_view name) const {
    const SlotData* slot = data_->FindSlot(name);
    if (!slot) Fail(fmt::format("unknown slot '{}'", name));
    return slot->index;
}

// line_ points into `lines`, which must outlive the run. The result is moved out at the end, so a
// Parser serves for one run.
Parsed Parser::Run(const std::vector<Line>& lines) {
    for (const Line& line : lines) {
        line_ = &line;
        Tokens tokens = Tokenize(line.text);
        if (!Indented(line)) {
            CloseBlock();
            TopLevel(tokens);
            continue;
        }
        // Skin lines are only stored, because a later skin may build on them; animation lines are
        // read at once.
        if (block_ == Block::Skin)
            open_skin_.lines.push_back(line);
        else if (block_ == Block::Animation)
            ReadTimeline(tokens);
        else
            Fail("an indented line belongs under a skin or an animation");
    }
    // The last block has no unindented line after it to close it, and the references can be
    // checked only once it is stored.
    CloseBlock();
    CheckReferences();
    parsed_.rig = data_;
    return std::move(parsed_);
}

void Parser::TopLevel(const Tokens& tokens) {
    const std::string& word = tokens.front();
    // The readers below use tokens[1] without a check of their own and depend on this one.
    if (tokens.size() < 2) Fail(fmt::format("'{}' needs a name", word));
    if (word == "bone")
        ReadBone(tokens);
    else if (word == "slot")
        ReadSlot(tokens);
    else if (word == "ik")
        ReadIk(tokens);
    else if (word == "mix")
        ReadMix(tokens);
    else if (word == "palette")
        ReadPalette(tokens);
    else if (word == "skin")
        OpenSkin(tokens);
    else if (word == "anim")
        OpenAnimation(tokens);
    else
        Fail(fmt::format("unknown line '{}'", word));
}

// The bone is added only after its settings are read, so its parent must be an earlier bone.
// Parents thus come before children in the list, and neither a loop nor a bone under itself can
// arise. `index` equals the bone's place in the list.
void Parser::ReadBone(const Tokens& tokens) {
    if (data_->FindBone(tokens[1])) Fail(fmt::format("bone '{}' is already defined", tokens[1]));
    BoneData bone;
    bone.name = tokens[1];
    bone.index = int(data_->bones.size());
    // Settings apply in written order: `scale=2 sx=1` gives 1 by 2, while `sx=1 scale=2` gives 2
    // by 2. The closing else can only be `len`, as Read refuses keys outside the list.
    for (auto& [key, value] : Read(tokens, 2, {"parent", "x", "y", "rot", "sx", "sy", "scale", "shx", "shy", "len"})) {
        if (key == "parent")
            bone.parent = BoneIndex(value);
        else if (key == "x")
            bone.x = Number(value);
        else if (key == "y")
            bone.y = Number(value);
        else if (key == "rot")
            bone.rotation = Number(value);
        else if (key == "sx")
            bone.scaleX = Number(value);
        else if (key == "sy")
            bone.scaleY = Number(value);
        else if (key == "scale")
            bone.scaleX = bone.scaleY = Number(value);
        else if (key == "shx")
            bone.shearX = Number(value);
        else if (key == "shy")
            bone.shearY = Number(value);
        else
            bone.length = Number(value);
    }
    data_->bones.push_back(bone);
}

void Parser::ReadSlot(const Tokens& tokens) {
    if (data_->FindSlot(tokens[1])) Fail(fmt::format("slot '{}' is already defined", tokens[1]));
    if (tokens[1] == kBoneLine)
        Fail(fmt::format("'{}' cannot name a slot: a skin's line of that name moves a bone", kBoneLine));
    SlotData slot;
    slot.name = tokens[1];
    slot.index = int(data_->slots.size());
    bool has_bone = false;
    for (auto& [key, value] : Read(tokens, 2, {"bone", "attach", "color"})) {
        if (key == "bone") {
            slot.bone = BoneIndex(value);
            has_bone = true;
        } else if (key == "attach") {
            slot.attachment = value;
        } else {
            slot.color = ColorOf(value);
        }
    }
    if (!has_bone) Fail(fmt::format("slot '{}' needs bone=", slot.name));
    // Skins may follow the slots, so the attachment is only noted here and checked in
    // CheckReferences.
    if (!slot.attachment.empty()) references_.push_back({*line_, slot.index, slot.attachment});
    data_->slots.push_back(slot);
}

void Parser::ReadIk(const Tokens& tokens) {
    IkData ik;
    ik.name = tokens[1];
    int found = 0;
    for (auto& [key, value] : Read(tokens, 2, {"parent", "child", "target", "bend", "mix"})) {
        if (key == "parent" || key == "child" || key == "target") ++found;
        if (key == "parent")
            ik.parent = BoneIndex(value);
        else if (key == "child")
            ik.child = BoneIndex(value);
        else if (key == "target")
            ik.target = BoneIndex(value);
        else if (key == "mix")
            ik.mix = std::clamp(Number(value), 0.0f, 1.0f);
        else if (value == "1" || value == "+1" || value == "-1")
            ik.bend = value == "-1" ? -1 : 1;
        else
            Fail(fmt::format("bend is 1 or -1, not '{}'", value));
    }
    if (found != 3) Fail("ik needs parent=, child= and target=");
    if (data_->bones[ik.child].parent != ik.parent) Fail("the ik child bone must hang from the parent bone");
    if (ik.target == ik.parent || ik.target == ik.child) Fail("the ik target must be another bone");
    data_->iks.push_back(ik);
}

// Negative seconds become 0 in both forms. The two animation names are kept with their line and
// checked at the end, so a mix may stand above the animations it names.
void Parser::ReadMix(const Tokens& tokens) {
    if (tokens.size() == 2 && tokens[1].starts_with("default=")) {
        data_->defaultMix = std::max(Number(std::string_view(tokens[1]).substr(8)), 0.0f);
        return;
    }
    if (tokens.size() != 4) Fail("mix is 'mix default=SECONDS' or 'mix FROM TO SECONDS'");
    mix_animations_.emplace_back(*line_, tokens[1]);
    mix_animations_.emplace_back(*line_, tokens[2]);
    data_->mixes[{tokens[1], tokens[2]}] = std::max(Number(tokens[3]), 0.0f);
}

// Lines with the same palette name add up: a second line adds its keys and overwrites those
// already there. Keys are free here, so Read with its fixed list does not fit.
void Parser::ReadPalette(const Tokens& tokens) {
    auto& palette = palettes_[tokens[1]];
    for (std::size_t i = 2; i < tokens.size(); ++i) {
        std::size_t equals = tokens[i].find('=');
        if (equals == std::string::npos || equals == 0) Fail(fmt::format("expected key=value, not '{}'", tokens[i]));
        palette[tokens[i].substr(0, equals)] = tokens[i].substr(equals + 1);
    }
}

// Moves line_ to the stored line of each reference, so that an error points at the slot, key or
// mix that made it and not at the end of the rig. One skin with the attachment is enough.
void Parser::CheckReferences() {
    for (const Reference& reference : references_) {
        line_ = &reference.line;
        bool found = std::any_of(data_->skins.begin(), data_->skins.end(), [&](const std::shared_ptr<Skin>& skin) {
            return skin->GetAttachment(reference.slot, reference.attachment) != nullptr;
        });
        if (!found)
            Fail(fmt::format("no skin has an attachment '{}' in slot '{}'", reference.attachment,
                             data_->slots[reference.slot].name));
    }
    for (const auto& [line, animation] : mix_animations_) {
        line_ = &line;
        if (!data_->FindAnimation(animation)) Fail(fmt::format("unknown animation '{}'", animation));
    }
}

// Runs before each unindented line and once at the end; with no open block it changes nothing.
// line_ already stands at the next line by then, so it is saved and put back in case building a
// skin moves it.
void Parser::CloseBlock() {
    const Line* here = line_;
    if (block_ == Block::Skin) {
        RawSkin raw = std::move(open_skin_);
        open_skin_ = {};
        std::vector<Line> own = raw.lines;
        if (!open_skin_from_.empty()) {
            auto from = std::find_if(raw_skins_.begin(), raw_skins_.end(),
                                     [&](const RawSkin& s) { return s.name == open_skin_from_; });
            // Inherited lines come first and the skin's own after them. The merged list is what
            // gets stored below, so one lookup covers a chain: if a has 2 lines, b from a adds 1
            // and c from b adds 1, c ends up with 4.
            raw.lines = from->lines;
            raw.lines.insert(raw.lines.end(), own.begin(), own.end());
            if (raw.palette.empty()) raw.palette = from->palette;
        }
        // An abstract skin is not built but is still stored, so others can inherit from it.
        if (!raw.abstract) BuildSkin(raw, raw.palette, open_skin_adds_);
        raw_skins_.push_back(std::move(raw));
    }
    if (block_ == Block::Animation) CloseAnimation();
    block_ = Block::None;
    line_ = here;
}

}  // namespace engine::rig
