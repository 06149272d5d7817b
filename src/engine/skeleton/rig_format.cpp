/*
 * Turns rig text into located lines, and those lines into a baked file or a skeleton. Bake runs
 * the whole chain: Gather reads the source and its includes through ReadFile and Split, Parse
 * builds the rig, pictures and animations are checked, and the gathered lines are written out.
 * LoadBaked takes a shorter way, Split then Parse, as its includes are already inlined. Each line
 * carries its own file and number, so an error can still name its place after the includes are
 * merged.
 */
#include "engine/skeleton/rig_format.hpp"

#include "engine/skeleton/skeleton_data.hpp"

#include <fmt/format.h>

#include <cmath>
#include <fstream>
#include <set>
#include <sstream>

namespace engine::rig {

namespace fs = std::filesystem;

namespace {
constexpr std::string_view kInclude = "include";
// Keys closer than this to the setup value hold it (finer than a colour step or a visible turn).
constexpr float kStill = 1e-3f;

bool Near(float a, float b) {
    return std::abs(a - b) < kStill;
}

// Rotate and move keys rest at 0 and scale keys at 1, whatever the bone's setup pose. Colour,
// alpha and attachment keys hold full values, so they are compared with the slot's own setup. A
// turn of 0.0005 counts as still, one of 0.002 as moving.
bool KeyMoves(const Timeline& timeline, const Key& key, const SkeletonData& rig) {
    switch (timeline.kind) {
        case TimelineKind::Rotate:
            return !Near(key.value.x, 0);
        case TimelineKind::Translate:
            return !Near(key.value.x, 0) || !Near(key.value.y, 0);
        case TimelineKind::Scale:
            return !Near(key.value.x, 1) || !Near(key.value.y, 1);
        case TimelineKind::Color: {
            const Color& setup = rig.slots[timeline.target].color;
            return !Near(key.value.r, setup.r) || !Near(key.value.g, setup.g) || !Near(key.value.b, setup.b) ||
                   !Near(key.value.a, setup.a);
        }
        case TimelineKind::Alpha:
            return !Near(key.value.x, rig.slots[timeline.target].color.a);
        case TimelineKind::Attachment:
            return key.attachment != rig.slots[timeline.target].attachment;
        case TimelineKind::DrawOrder:
            // An empty order stands for the setup order and skips the loop; otherwise position i
            // must hold slot i.
            for (std::size_t i = 0; i < key.drawOrder.size(); ++i)
                if (key.drawOrder[i] != int(i)) return true;
            return false;
    }
    return false;
}

// `from` and `line` name the place that asked for the file, so an unreadable include is reported
// at its include line. Binary mode leaves carriage returns in, and Split turns them into spaces.
std::string ReadFile(const fs::path& file, const std::string& from, int line) {
    std::ifstream input(file, std::ios::binary);
    if (!input) throw RigError(from, line, fmt::format("cannot read {}", file.string()));
    std::stringstream text;
    text << input.rdbuf();
    return text.str();
}

// Goes depth first and appends to `lines`, so included lines land where the include stood. `open`
// holds just the chain of files being read: a file may be included twice side by side, but not
// from within itself.
void GatherInto(const fs::path& source, const std::string& from, int from_line, std::vector<fs::path>& open,
                std::vector<Line>& lines) {
    // Two spellings of one path must compare equal for the cycle check. The weak form also takes a
    // path that does not exist, which leaves that error to ReadFile.
    fs::path canonical = fs::weakly_canonical(source);
    for (const fs::path& opened : open)
        if (opened == canonical) throw RigError(from, from_line, fmt::format("{} includes itself", source.string()));
    open.push_back(canonical);
    for (Line& line : Split(ReadFile(source, from, from_line), source.string())) {
        std::string_view text = line.text;
        // The word must start the line and have a space after it, so an indented include or a word
        // such as 'includes' stays an ordinary line.
        bool include = text.starts_with(kInclude) && text.size() > kInclude.size() && text[kInclude.size()] == ' ';
        if (!include) {
            lines.push_back(std::move(line));
            continue;
        }
        std::string target(text.substr(kInclude.size() + 1));
        target.erase(0, target.find_first_not_of(' '));
        if (target.empty() || fs::path(target).is_absolute())
            throw RigError(line.file, line.number, "include needs a path relative to this file");
        GatherInto(source.parent_path() / target, line.file, line.number, open, lines);
    }
    open.pop_back();
}
}  // namespace

bool MovesSomething(const Animation& animation, const SkeletonData& rig) {
    for (const Timeline& timeline : animation.timelines)
        for (const Key& key : timeline.keys)
            if (KeyMoves(timeline, key, rig)) return true;
    return false;
}

RigError::RigError(const std::string& file, int line, const std::string& what)
    : std::runtime_error(fmt::format("{}:{}: {}", file, line, what)), file_(file), line_(line), message_(what) {}

// Leading spaces stay because the parser tells blocks by them, and quotes stay for Tokenize.
// Dropped lines still count: a bone line, a blank, a comment and a slot line give numbers 1 and 4.
std::vector<Line> Split(std::string_view text, const std::string& file) {
    std::vector<Line> lines;
    int number = 0;
    while (!text.empty() || number == 0) {
        std::size_t end = text.find('\n');
        std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        ++number;
        // Quote state starts afresh on each line. A '#' inside quotes is text, so color="#ff0000"
        // is kept whole.
        bool quoted = false;
        std::size_t cut = raw.size();
        for (std::size_t i = 0; i < raw.size(); ++i) {
            if (raw[i] == '"') quoted = !quoted;
            if (raw[i] == '#' && !quoted) {
                cut = i;
                break;
            }
        }
        std::string kept(raw.substr(0, cut));
        for (char& c : kept)
            if (c == '\t' || c == '\r') c = ' ';
        while (!kept.empty() && kept.back() == ' ')
            kept.pop_back();
        if (kept.find_first_not_of(' ') != std::string::npos) lines.push_back({file, number, kept});
        if (text.empty()) break;
    }
    return lines;
}

std::vector<Line> Gather(const fs::path& source) {
    std::vector<Line> lines;
    std::vector<fs::path> open;
    GatherInto(source, source.string(), 0, open, lines);
    return lines;
}

// The rig checks come before the first write, so a broken rig leaves an earlier output untouched.
void Bake(const fs::path& source, const fs::path& output, const std::function<bool(std::string_view)>& sprite_exists) {
    std::vector<Line> lines = Gather(source);
    Parsed parsed = Parse(lines, source.stem().string());
    for (const SpriteUse& use : parsed.sprites)
        if (!sprite_exists(use.sprite))
            throw RigError(use.line.file, use.line.number, fmt::format("no picture named '{}'", use.sprite));
    // Parse has stored each opened animation under its name, so the lookup can be dereferenced.
    for (const AnimationLine& opened : parsed.animations)
        if (!MovesSomething(*parsed.rig->FindAnimation(opened.animation), *parsed.rig))
            throw RigError(
                opened.line.file, opened.line.number,
                fmt::format("animation '{}' moves nothing: every key holds the setup pose", opened.animation));
    fs::create_directories(output.parent_path());
    fs::path temporary = output;
    temporary += ".part";
    {
        // The inner block ends the stream's life, which flushes and closes it before the rename.
        std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
        out << "# baked from " << source.filename().string() << "\n";
        for (const Line& line : lines)
            out << line.text << "\n";
        if (!out) throw RigError(output.string(), 0, "cannot write the baked rig");
    }
    fs::rename(temporary, output);
}

std::shared_ptr<SkeletonData> LoadBaked(const fs::path& file) {
    std::string text = ReadFile(file, file.string(), 0);
    return Parse(Split(text, file.string()), file.stem().string()).rig;
}

}  // namespace engine::rig
