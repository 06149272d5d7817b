// The rig parser's working state, shared by its parts: declarations (rig_parser.cpp), skins and palettes
// (rig_skins.cpp) and animation keys (rig_keys.cpp). Not for use outside the rig format.
#pragma once

#include "engine/render/color.hpp"
#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/skeleton_data.hpp"

#include <map>
#include <string>
#include <vector>

namespace engine::rig {

using Tokens = std::vector<std::string>;

// The last word of an `anim` line that replaces an animation defined above it (a species' own walk in place of the
// shared one).
inline constexpr std::string_view kReplaceMarker = "replace";
using Settings = std::vector<std::pair<std::string, std::string>>;
// The first word of a skin's line that changes a bone's setup pose; every other line there names a slot.
inline constexpr std::string_view kBoneLine = "bone";

class Parser {
public:
    explicit Parser(std::string name);
    Parsed Run(const std::vector<Line>& lines);

private:
    struct RawSkin {
        std::string name;
        std::string palette;
        bool abstract = false;
        std::vector<Line> lines;
    };
    struct Reference {
        Line line;
        int slot;
        std::string attachment;
    };
    enum class Block { None, Skin, Animation };

    [[noreturn]] void Fail(const std::string& what) const;
    float Number(std::string_view text) const;
    Color ColorOf(std::string_view text) const;
    Settings Read(const Tokens& tokens, std::size_t from, std::initializer_list<std::string_view> allowed) const;
    int BoneIndex(std::string_view name) const;
    int SlotIndex(std::string_view name) const;

    void TopLevel(const Tokens& tokens);
    void ReadBone(const Tokens& tokens);
    void ReadSlot(const Tokens& tokens);
    void ReadIk(const Tokens& tokens);
    void ReadMix(const Tokens& tokens);
    void ReadPalette(const Tokens& tokens);
    void OpenSkin(const Tokens& tokens);
    void CloseBlock();
    void BuildSkin(const RawSkin& raw, const std::string& palette, const std::vector<std::string>& added);
    std::string Substitute(const std::string& text, const std::string& palette) const;
    void ReadAttachment(Skin& skin, const Tokens& tokens);
    void ReadBoneOffset(Skin& skin, const Tokens& tokens);
    void CheckReferences();

    // Animations (rig_keys.cpp).
    void OpenAnimation(const Tokens& tokens);
    void ReadTimeline(const Tokens& tokens);
    void ReadEvent(const Tokens& tokens);
    Curve CurveOf(std::string_view text) const;
    void ReadKeys(Timeline& timeline, const Tokens& tokens, std::size_t from);
    void ReadValue(Timeline& timeline, Key& key, std::string_view value);
    std::vector<int> DrawOrderOf(std::string_view value) const;
    void CloseAnimation();

    std::shared_ptr<SkeletonData> data_;
    Parsed parsed_;
    const Line* line_ = nullptr;
    Block block_ = Block::None;
    RawSkin open_skin_;
    std::string open_skin_from_;
    std::vector<std::string> open_skin_adds_;
    Animation open_animation_;
    bool open_duration_set_ = false;
    bool open_replaces_ = false;
    std::vector<RawSkin> raw_skins_;
    std::map<std::string, std::map<std::string, std::string>, std::less<>> palettes_;
    std::vector<Reference> references_;
    std::vector<std::pair<Line, std::string>> mix_animations_;
};

Tokens Tokenize(const std::string& text);

}  // namespace engine::rig
