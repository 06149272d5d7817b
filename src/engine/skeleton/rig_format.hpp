// The rig text format (see README.md beside this file): reading sources with their includes, parsing them into
// SkeletonData, and the baked form, which is the same text with includes inlined, checked against the pictures.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SkeletonData;
struct Animation;
}  // namespace engine

namespace engine::rig {

inline constexpr std::string_view kSourceExtension = ".rig";
inline constexpr std::string_view kBakedExtension = ".rig";

// A broken rig: "file:line: what".
class RigError : public std::runtime_error {
public:
    RigError(const std::string& file, int line, const std::string& what);
    const std::string& file() const { return file_; }
    int line() const { return line_; }
    const std::string& message() const { return message_; }

private:
    std::string file_;
    int line_;
    std::string message_;
};

struct Line {
    std::string file;
    int number = 0;
    std::string text;
};

// The lines of `text` that hold something (comments and blank lines dropped), with their numbers.
std::vector<Line> Split(std::string_view text, const std::string& file);
// Reads a rig source and puts the lines of every included file (relative to the including one) in place of the
// include.
std::vector<Line> Gather(const std::filesystem::path& source);

struct SpriteUse {
    std::string sprite;
    Line line;
};

struct AnimationLine {
    std::string animation;
    Line line;
};

struct Parsed {
    std::shared_ptr<SkeletonData> rig;
    // Every picture a region attachment asks for, with the line that asks.
    std::vector<SpriteUse> sprites;
    // The line that opens each animation.
    std::vector<AnimationLine> animations;
};

Parsed Parse(const std::vector<Line>& lines, std::string name);

// Whether playing `animation` changes anything on `rig`: some key leaves a bone, slot or the draw order other than in
// the setup pose. Events alone move nothing.
bool MovesSomething(const Animation& animation, const SkeletonData& rig);

// Parses `source`, checks its pictures with `sprite_exists` and that every animation moves something, and writes the
// baked rig to `output`.
void Bake(const std::filesystem::path& source, const std::filesystem::path& output,
          const std::function<bool(std::string_view)>& sprite_exists);
std::shared_ptr<SkeletonData> LoadBaked(const std::filesystem::path& file);

}  // namespace engine::rig
