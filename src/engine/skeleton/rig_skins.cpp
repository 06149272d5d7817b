/*
 * Turns the skin sections of a rig text into finished skins in two stages. OpenSkin checks a
 * skin's header and keeps its settings in the open_skin_ members; BuildSkin takes a raw skin and a
 * palette, puts the palette's values into the stored lines and hands each line to ReadBoneOffset
 * or ReadAttachment. The line_ member is shared state that tells which line is being read. Code
 * after a Fail call relies on that call not returning.
 */
#include "engine/skeleton/rig_parser.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace engine::rig {

namespace {
bool NameChar(char c) {
    // The cast matters: std::isalnum is undefined for negative values, which a plain char may hold
    // for bytes above 127.
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
}  // namespace

// The caller must pass at least two tokens, as the name is read without a check. The new skin is
// not in raw_skins_ while its header is read, so a skin that names itself in from= fails as
// unknown.
void Parser::OpenSkin(const Tokens& tokens) {
    const std::string& name = tokens[1];
    bool known = std::any_of(raw_skins_.begin(), raw_skins_.end(), [&](const RawSkin& s) { return s.name == name; });
    if (known) Fail(fmt::format("skin '{}' is already defined", name));
    open_skin_ = {};
    open_skin_.name = name;
    open_skin_from_.clear();
    open_skin_adds_.clear();
    for (std::size_t i = 2; i < tokens.size(); ++i) {
        if (tokens[i] == "abstract") {
            open_skin_.abstract = true;
            continue;
        }
        // Each setting is parsed as a token list of its own, so "abstract" may stand anywhere
        // among them. A later from= or palette= token replaces the earlier one, while add= lists
        // accumulate.
        for (auto& [key, value] : Read(Tokens{tokens[i]}, 0, {"from", "palette", "add"})) {
            if (key == "palette") {
                if (!palettes_.contains(value)) Fail(fmt::format("unknown palette '{}'", value));
                open_skin_.palette = value;
            } else if (key == "from") {
                bool found = std::any_of(raw_skins_.begin(), raw_skins_.end(),
                                         [&](const RawSkin& s) { return s.name == value; });
                if (!found) Fail(fmt::format("unknown skin '{}'", value));
                open_skin_from_ = value;
            } else {
                // With "a,b" the pieces start at 0 and 2, then start becomes 4, past the size of
                // 3, and the loop ends. Because of the <=, "a," yields a last, empty name that is
                // looked up like the others.
                for (std::size_t start = 0; start <= value.size();) {
                    std::size_t comma = std::min(value.find(',', start), value.size());
                    std::string added = value.substr(start, comma - start);
                    if (!data_->FindSkin(added))
                        Fail(fmt::format("unknown skin '{}' (abstract skins cannot be added)", added));
                    open_skin_adds_.push_back(added);
                    start = comma + 1;
                }
            }
        }
    }
    block_ = Block::Skin;
}

// Inserted values are not scanned again, so a $ inside one stays as text. With hair=red, "$hair-1"
// becomes "red-1", but "$hair_1" looks for "hair_1", since underscores and digits belong to the
// name.
std::string Parser::Substitute(const std::string& text, const std::string& palette) const {
    std::string result;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '$') {
            result += text[i];
            continue;
        }
        std::size_t end = i + 1;
        while (end < text.size() && NameChar(text[end]))
            ++end;
        std::string key = text.substr(i + 1, end - i - 1);
        if (palette.empty()) Fail(fmt::format("'${}' needs a palette", key));
        // The result of find is dereferenced unchecked, so a non-empty palette must be a known
        // one; OpenSkin ensures that for palette=.
        auto& values = palettes_.find(palette)->second;
        auto found = values.find(key);
        if (found == values.end()) Fail(fmt::format("palette '{}' has no '{}'", palette, key));
        result += found->second;
        // The loop's own increment then lands on the first character after the name.
        i = end - 1;
    }
    return result;
}

void Parser::BuildSkin(const RawSkin& raw, const std::string& palette, const std::vector<std::string>& added) {
    auto skin = std::make_shared<Skin>(raw.name);
    // Every added name must resolve, since the result is dereferenced; OpenSkin has checked those
    // from add=.
    for (const std::string& name : added)
        skin->AddSkin(*data_->FindSkin(name));
    const Line* here = line_;
    for (const Line& line : raw.lines) {
        // ReadAttachment records *line_ with a sprite, so it must point at the skin's stored line
        // rather than the one the parser has reached, which is put back after the loop.
        line_ = &line;
        Tokens tokens = Tokenize(Substitute(line.text, palette));
        if (tokens.front() == kBoneLine)
            ReadBoneOffset(*skin, tokens);
        else
            ReadAttachment(*skin, tokens);
    }
    line_ = here;
    data_->skins.push_back(std::move(skin));
}

// The values are changes to the rig's own setup, not absolute ones: Bone::ChangeSetup adds x, y
// and rot and multiplies the scales, so sx=2 on a bone of scale 1.5 gives 3.
void Parser::ReadBoneOffset(Skin& skin, const Tokens& tokens) {
    if (tokens.size() < 3) Fail("a skin's bone line is 'bone NAME x= y= rot= sx= sy= scale='");
    int bone = BoneIndex(tokens[1]);
    BoneOffset offset;
    for (auto& [key, value] : Read(tokens, 2, {"x", "y", "rot", "sx", "sy", "scale"})) {
        if (key == "x")
            offset.x = Number(value);
        else if (key == "y")
            offset.y = Number(value);
        else if (key == "rot")
            offset.rotation = Number(value);
        else if (key == "sx")
            offset.scaleX = Number(value);
        else if (key == "sy")
            offset.scaleY = Number(value);
        else
            offset.scaleX = offset.scaleY = Number(value);
    }
    skin.SetBone(bone, offset);
}

void Parser::ReadAttachment(Skin& skin, const Tokens& tokens) {
    if (tokens.size() < 2) Fail("an attachment is 'SLOT NAME [point|box] settings'");
    int slot = SlotIndex(tokens[0]);
    auto attachment = std::make_shared<Attachment>();
    attachment->name = tokens[1];
    attachment->spriteName = tokens[1];
    std::size_t first_setting = 2;
    // The word "region" is accepted but sets nothing, leaving the kind an Attachment starts with.
    // Any other third token is read as a setting.
    if (tokens.size() > 2 && (tokens[2] == "point" || tokens[2] == "box" || tokens[2] == "region")) {
        if (tokens[2] == "point") attachment->kind = AttachmentKind::Point;
        if (tokens[2] == "box") attachment->kind = AttachmentKind::Box;
        first_setting = 3;
    }
    for (auto& [key, value] :
         Read(tokens, first_setting, {"sprite", "x", "y", "rot", "sx", "sy", "scale", "color", "points"})) {
        if (key == "sprite")
            attachment->spriteName = value;
        else if (key == "x")
            attachment->x = Number(value);
        else if (key == "y")
            attachment->y = Number(value);
        else if (key == "rot")
            attachment->rotation = Number(value);
        else if (key == "sx")
            attachment->scaleX = Number(value);
        else if (key == "sy")
            attachment->scaleY = Number(value);
        else if (key == "scale")
            attachment->scaleX = attachment->scaleY = Number(value);
        else if (key == "color")
            attachment->color = ColorOf(value);
        else {
            std::vector<float> numbers;
            for (std::size_t start = 0; start <= value.size();) {
                std::size_t comma = std::min(value.find(',', start), value.size());
                numbers.push_back(Number(std::string_view(value).substr(start, comma - start)));
                start = comma + 1;
            }
            // "0,0,4,0,4,3" gives three points, while five or seven numbers fail. The setting is
            // accepted for every kind, but only a box must have it.
            if (numbers.size() < 6 || numbers.size() % 2 != 0) Fail("points= needs at least three x,y pairs");
            for (std::size_t i = 0; i < numbers.size(); i += 2)
                attachment->points.emplace_back(numbers[i], numbers[i + 1]);
        }
    }
    if (attachment->kind == AttachmentKind::Box && attachment->points.empty()) Fail("a box needs points=");
    if (attachment->kind == AttachmentKind::Region) parsed_.sprites.push_back({attachment->spriteName, *line_});
    // The name is copied out first because the order in which arguments are evaluated is not
    // fixed, and the pointer is moved from in the same call.
    std::string name = attachment->name;
    skin.SetAttachment(slot, std::move(name), std::move(attachment));
}

}  // namespace engine::rig
