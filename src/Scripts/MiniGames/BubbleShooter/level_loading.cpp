// Reading the ball-throw game's data files: fruits, layouts and levels, each checked with the file and the field in
// the message, and the levels' goals checked against the fruit their layouts hold.
#include "Scripts/MiniGames/BubbleShooter/level.hpp"

#include "engine/io/files.hpp"
#include "engine/io/json.hpp"
#include "engine/io/json_file.hpp"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

namespace MiniGames::BubbleShooter {
namespace {
// The Raw structs mirror the JSON before any checking. Kinds stay as text and pairs as vectors, so
// the readers below can reject a misspelt name or a wrong count with a message of their own.
struct RawFruit {
    std::string type;
    std::string thumbnail;
    std::string shadow;
    std::vector<float> shadowPos;
    std::vector<float> shadowScale;
    // Ties each JSON key to its member. The quoted keys are the data format: a member can be
    // renamed freely, but a changed key no longer matches the existing data files.
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("type", &RawFruit::type), Field("thumbnail", &RawFruit::thumbnail),
                                  Field("shadow", &RawFruit::shadow), Field("shadowPos", &RawFruit::shadowPos),
                                  Field("shadowScale", &RawFruit::shadowScale));
    }
};
struct RawFruits {
    std::vector<RawFruit> fruits;
    static auto JsonFields() { return engine::io::Fields(engine::io::Field("fruits", &RawFruits::fruits)); }
};

// One shape serves fruit, obstacles and decorations, and ReadLayouts takes from it what each
// needs: at and goal for fruit; at, sprite and either radius or size with rotation for obstacles;
// at, radius, sprite and sound for decorations.
struct RawPiece {
    std::vector<float> at;
    int goal = 0;
    // Positive rejects 0, so a round obstacle or a decoration left at this default fails the load.
    float radius = 0;
    std::vector<float> size;
    float rotation = 0;
    std::string sprite;
    std::string sound;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("at", &RawPiece::at), Field("goal", &RawPiece::goal),
                                  Field("radius", &RawPiece::radius), Field("size", &RawPiece::size),
                                  Field("rotation", &RawPiece::rotation), Field("sprite", &RawPiece::sprite),
                                  Field("sound", &RawPiece::sound));
    }
};
struct RawLayout {
    std::string name;
    std::vector<RawPiece> fruit;
    std::vector<RawPiece> obstacles;
    std::vector<RawPiece> decorations;
    // Empty means that the layout has no basket.
    std::vector<float> basket;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("name", &RawLayout::name), Field("fruit", &RawLayout::fruit),
                                  Field("obstacles", &RawLayout::obstacles),
                                  Field("decorations", &RawLayout::decorations), Field("basket", &RawLayout::basket));
    }
};
struct RawLayouts {
    std::vector<RawLayout> layouts;
    static auto JsonFields() { return engine::io::Fields(engine::io::Field("layouts", &RawLayouts::layouts)); }
};

struct RawGoal {
    std::string fruit;
    int amount = 0;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("fruit", &RawGoal::fruit), Field("amount", &RawGoal::amount));
    }
};
// Layout, background, difficulty and goal fruits are given by name here; LoadContent resolves each
// name or fails. The zero defaults of balls and amount are rejected there as well.
struct RawLevel {
    int balls = 0;
    std::vector<RawGoal> goals;
    std::string layout;
    std::string background;
    std::string difficulty;
    bool powerUps = false;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("balls", &RawLevel::balls), Field("goals", &RawLevel::goals),
                                  Field("layout", &RawLevel::layout), Field("background", &RawLevel::background),
                                  Field("difficulty", &RawLevel::difficulty), Field("powerUps", &RawLevel::powerUps));
    }
};
// A new tuning value needs a member and a Field here, and a copy in ReadTuning; without the copy,
// the game keeps the default whatever the file says.
struct RawTuning {
    Tuning values;
    // The ranges stay empty by default, which ReadTuning takes as a wish to keep the range that
    // Tuning itself starts with.
    std::vector<float> aimRange;
    std::vector<float> rotationRange;
    static auto JsonFields() {
        using engine::io::Field;
        using T = RawTuning;
        return engine::io::Fields(
            Field("gravityScale", &T::gravityScale), Field("throwForce", &T::throwForce),
            Field("maxVelocity", &T::maxVelocity), Field("ballRadius", &T::ballRadius), Field("ballMass", &T::ballMass),
            Field("ballBounciness", &T::ballBounciness), Field("ballFriction", &T::ballFriction),
            Field("bigBallBounciness", &T::bigBallBounciness), Field("bigBallScaleModifier", &T::bigBallScaleModifier),
            Field("bigBallDuration", &T::bigBallDuration), Field("levelScaleModifier", &T::levelScaleModifier),
            Field("ballScaleModifier", &T::ballScaleModifier), Field("aimRange", &T::aimRange),
            Field("rotationRange", &T::rotationRange), Field("sensitivity", &T::sensitivity),
            Field("pointsAmount", &T::pointsAmount), Field("pointsSpacing", &T::pointsSpacing),
            Field("pointsSize", &T::pointsSize), Field("scoreCountDuration", &T::scoreCountDuration));
    }
    // The defaults are drawn from a fresh Tuning, so they are written down once, in that struct,
    // and cannot drift apart from it.
    float gravityScale = Tuning{}.gravityScale;
    float throwForce = Tuning{}.throwForce;
    float maxVelocity = Tuning{}.maxVelocity;
    float ballRadius = Tuning{}.ballRadius;
    float ballMass = Tuning{}.ballMass;
    float ballBounciness = Tuning{}.ballBounciness;
    float ballFriction = Tuning{}.ballFriction;
    float bigBallBounciness = Tuning{}.bigBallBounciness;
    float bigBallScaleModifier = Tuning{}.bigBallScaleModifier;
    float bigBallDuration = Tuning{}.bigBallDuration;
    float levelScaleModifier = Tuning{}.levelScaleModifier;
    float ballScaleModifier = Tuning{}.ballScaleModifier;
    float sensitivity = Tuning{}.sensitivity;
    int pointsAmount = Tuning{}.pointsAmount;
    float pointsSpacing = Tuning{}.pointsSpacing;
    float pointsSize = Tuning{}.pointsSize;
    float scoreCountDuration = Tuning{}.scoreCountDuration;
};
struct RawLevels {
    RawTuning tuning;
    // The list of allowed names: a level whose background is not in it fails to load.
    std::vector<std::string> backgrounds;
    std::vector<RawLevel> levels;
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("tuning", &RawLevels::tuning), Field("backgrounds", &RawLevels::backgrounds),
                                  Field("levels", &RawLevels::levels));
    }
};

// Puts the bare file name before the message, as in "levels.json: levels[2].balls must be above
// 0". Because it never returns, callers can use a value right after the test that would have
// failed, such as the optional fruit kind.
[[noreturn]] void Fail(const std::filesystem::path& file, const std::string& what) {
    throw std::runtime_error(fmt::format("{}: {}", file.filename().string(), what));
}

// Turns a list into a vector. An empty list gives the fallback when the pair is optional; any
// other length but two fails, so three numbers are an error even for an optional pair. With
// required set, the fallback is never returned.
glm::vec2 Pair(const std::filesystem::path& file, const std::vector<float>& values, const std::string& where,
               glm::vec2 fallback, bool required) {
    if (values.empty() && !required) return fallback;
    if (values.size() != 2) Fail(file, where + " needs two numbers");
    return {values[0], values[1]};
}

void Positive(const std::filesystem::path& file, float value, const std::string& where) {
    // Written as a negated test so that NaN, which compares false with everything, fails along
    // with zero and negative numbers.
    if (!(value > 0)) Fail(file, where + " must be above 0");
}

// Copies the raw values across and then checks the result, so defaults pass through the same tests
// as values from the file.
Tuning ReadTuning(const std::filesystem::path& file, const RawTuning& raw) {
    Tuning tuning;
    tuning.gravityScale = raw.gravityScale;
    tuning.throwForce = raw.throwForce;
    tuning.maxVelocity = raw.maxVelocity;
    tuning.ballRadius = raw.ballRadius;
    tuning.ballMass = raw.ballMass;
    tuning.ballBounciness = raw.ballBounciness;
    tuning.ballFriction = raw.ballFriction;
    tuning.bigBallBounciness = raw.bigBallBounciness;
    tuning.bigBallScaleModifier = raw.bigBallScaleModifier;
    tuning.bigBallDuration = raw.bigBallDuration;
    tuning.levelScaleModifier = raw.levelScaleModifier;
    tuning.ballScaleModifier = raw.ballScaleModifier;
    // The fallback is the range already in the fresh Tuning, so leaving the key empty changes
    // nothing.
    tuning.aimRange = Pair(file, raw.aimRange, "tuning.aimRange", tuning.aimRange, false);
    tuning.rotationRange = Pair(file, raw.rotationRange, "tuning.rotationRange", tuning.rotationRange, false);
    tuning.sensitivity = raw.sensitivity;
    tuning.pointsAmount = raw.pointsAmount;
    tuning.pointsSpacing = raw.pointsSpacing;
    tuning.pointsSize = raw.pointsSize;
    tuning.scoreCountDuration = raw.scoreCountDuration;
    Positive(file, tuning.gravityScale, "tuning.gravityScale");
    Positive(file, tuning.throwForce, "tuning.throwForce");
    Positive(file, tuning.maxVelocity, "tuning.maxVelocity");
    Positive(file, tuning.ballRadius, "tuning.ballRadius");
    Positive(file, tuning.ballMass, "tuning.ballMass");
    Positive(file, tuning.bigBallScaleModifier, "tuning.bigBallScaleModifier");
    Positive(file, tuning.bigBallDuration, "tuning.bigBallDuration");
    Positive(file, tuning.levelScaleModifier, "tuning.levelScaleModifier");
    Positive(file, tuning.ballScaleModifier, "tuning.ballScaleModifier");
    // Only zero is refused; a negative sensitivity is let through.
    if (tuning.sensitivity == 0) Fail(file, "tuning.sensitivity must not be 0");
    // The count is an int, converted to share the check and its message with the float fields.
    Positive(file, float(tuning.pointsAmount), "tuning.pointsAmount");
    Positive(file, tuning.pointsSpacing, "tuning.pointsSpacing");
    Positive(file, tuning.pointsSize, "tuning.pointsSize");
    // The count-up runs for this time less 0.4 s.
    if (!(tuning.scoreCountDuration > 0.4f)) Fail(file, "tuning.scoreCountDuration must be above 0.4");
    // Equal ends are refused too, so a range always has some width. A range with its ends swapped
    // would also break std::clamp, which needs the low end not to exceed the high one.
    if (!(tuning.aimRange.x < tuning.aimRange.y)) Fail(file, "tuning.aimRange must rise");
    if (!(tuning.rotationRange.x < tuning.rotationRange.y)) Fail(file, "tuning.rotationRange must rise");
    return tuning;
}

// Reads the fruit kinds in file order. The kinds need not follow the enum's order, since
// LoadContent finds them by targetType and not by position.
std::vector<Goal> ReadFruits(const std::filesystem::path& file) {
    RawFruits raw;
    engine::io::ReadJsonFile(file, raw);
    std::vector<Goal> fruits;
    std::set<TargetType> seen;
    for (std::size_t i = 0; i < raw.fruits.size(); ++i) {
        const RawFruit& entry = raw.fruits[i];
        std::string where = fmt::format("fruits[{}]", i);
        std::optional<TargetType> type = TargetTypeByName(entry.type);
        if (!type) Fail(file, fmt::format("{}.type \"{}\" is no fruit kind", where, entry.type));
        // The second part of the insert result is false when the kind was already in the set.
        if (!seen.insert(*type).second) Fail(file, fmt::format("{}.type {} is given twice", where, entry.type));
        if (entry.thumbnail.empty()) Fail(file, where + ".thumbnail is missing");
        if (entry.shadow.empty()) Fail(file, where + ".shadow is missing");
        Goal goal;
        goal.targetType = *type;
        goal.thumbnail = entry.thumbnail;
        goal.shadow = entry.shadow;
        // Both shadow pairs are required, so the fallbacks passed here and below are not used.
        goal.shadowPos = Pair(file, entry.shadowPos, where + ".shadowPos", glm::vec2(0.0f), true);
        goal.shadowScale = Pair(file, entry.shadowScale, where + ".shadowScale", glm::vec2(1.0f), true);
        fruits.push_back(goal);
    }
    // With unknown names and repeats already refused, a full count proves that every kind is
    // present once. LoadContent relies on this when it looks up the fruit of a goal.
    if (fruits.size() != std::size_t(kTargetTypeCount))
        Fail(file, fmt::format("fruits has {} kinds, not {}", fruits.size(), kTargetTypeCount));
    return fruits;
}

// Builds the layouts and checks what can be judged without a level. Whether a layout holds enough
// fruit depends on a level's goals, so that waits for CheckEnoughFruit.
std::vector<Layout> ReadLayouts(const std::filesystem::path& file) {
    RawLayouts raw;
    engine::io::ReadJsonFile(file, raw);
    std::vector<Layout> layouts;
    std::set<std::string> names;
    for (std::size_t i = 0; i < raw.layouts.size(); ++i) {
        const RawLayout& entry = raw.layouts[i];
        std::string where = fmt::format("layouts[{}]", i);
        if (entry.name.empty()) Fail(file, where + ".name is missing");
        // Levels refer to layouts by name, so a repeated name would leave it unclear which one is
        // meant.
        if (!names.insert(entry.name).second) Fail(file, fmt::format("{}.name {} is given twice", where, entry.name));
        Layout layout;
        layout.name = entry.name;
        for (std::size_t f = 0; f < entry.fruit.size(); ++f) {
            std::string at = fmt::format("{}.fruit[{}]", where, f);
            // There is no upper limit here because the number of goals belongs to the level; an
            // index that is too high is capped to the last goal later. A negative one would index
            // before the start of the counts in CheckEnoughFruit.
            if (entry.fruit[f].goal < 0) Fail(file, at + ".goal is negative");
            layout.fruit.push_back({Pair(file, entry.fruit[f].at, at + ".at", {}, true), entry.fruit[f].goal});
        }
        if (layout.fruit.empty()) Fail(file, where + ".fruit is empty");
        for (std::size_t o = 0; o < entry.obstacles.size(); ++o) {
            const RawPiece& piece = entry.obstacles[o];
            std::string at = fmt::format("{}.obstacles[{}]", where, o);
            ObstaclePlace place;
            place.position = Pair(file, piece.at, at + ".at", {}, true);
            place.sprite = piece.sprite;
            if (place.sprite.empty()) Fail(file, at + ".sprite is missing");
            // The presence of a size picks the shape: a piece with size [1.0, 0.3] becomes a box
            // with its rotation, and one without becomes a circle that must have a radius. For a
            // box, the radius in the file is ignored, and for a circle, the rotation.
            if (piece.size.empty()) {
                place.shape = ObstaclePlace::Shape::Circle;
                place.radius = piece.radius;
                Positive(file, place.radius, at + ".radius");
            } else {
                place.shape = ObstaclePlace::Shape::Box;
                place.size = Pair(file, piece.size, at + ".size", {}, true);
                place.rotation = piece.rotation;
                // Testing the smaller side covers both: a size of [1.0, -0.3] gives -0.3 and
                // fails.
                Positive(file, std::min(place.size.x, place.size.y), at + ".size");
            }
            layout.obstacles.push_back(place);
        }
        for (std::size_t d = 0; d < entry.decorations.size(); ++d) {
            const RawPiece& piece = entry.decorations[d];
            std::string at = fmt::format("{}.decorations[{}]", where, d);
            // The values are matched to DecorationPlace by position, so reordering its members
            // means reordering this list.
            DecorationPlace place{Pair(file, piece.at, at + ".at", {}, true), piece.radius, piece.sprite, piece.sound};
            Positive(file, place.radius, at + ".radius");
            if (place.sprite.empty() || place.sound.empty()) Fail(file, at + " needs a sprite and a sound");
            layout.decorations.push_back(place);
        }
        // Without numbers the optional stays unset; once some are given, there must be exactly
        // two.
        if (!entry.basket.empty()) layout.basket = Pair(file, entry.basket, where + ".basket", {}, true);
        layouts.push_back(std::move(layout));
    }
    if (layouts.empty()) Fail(file, "layouts is empty");
    return layouts;
}

// Compares with DifficultyName, so the spellings live in one table. The match is exact and
// case-sensitive: "easy" fails. The loop ends at Hard, so a difficulty added after it would need a
// new bound here.
Level::Difficulty ReadDifficulty(const std::filesystem::path& file, const std::string& name, const std::string& where) {
    for (int d = 0; d <= int(Level::Difficulty::Hard); ++d)
        if (DifficultyName(Level::Difficulty(d)) == name) return Level::Difficulty(d);
    Fail(file, fmt::format("{}.difficulty \"{}\" is not Easy, Medium or Hard", where, name));
}

// Each goal needs at least its amount of fruit in the layout; a fruit past the last goal belongs to the last one.
void CheckEnoughFruit(const std::filesystem::path& file, const Level& level, const std::string& where) {
    // Needs at least one goal, as the cap below would otherwise be -1. With two goals and fruit
    // marked 0, 0, 1 and 3, the 3 is capped to 1 and the counts are 2 and 2; a second goal asking
    // for 3 then fails.
    std::vector<int> fruitPerGoal(level.goals.size(), 0);
    for (const FruitPlace& fruit : level.layout.fruit)
        ++fruitPerGoal[std::size_t(std::min(fruit.goalIndex, int(level.goals.size()) - 1))];
    for (std::size_t g = 0; g < level.goals.size(); ++g)
        if (fruitPerGoal[g] < level.goals[g].amount)
            Fail(file, fmt::format("{}.goals[{}] asks for {} but layout {} holds {} of that goal's fruit", where, g,
                                   level.goals[g].amount, level.layout.name, fruitPerGoal[g]));
}
}  // namespace

// Fruits and layouts are read before the levels, because each level takes copies of both. The
// first failed check throws, so a caller gets the whole content or none of it.
Content LoadContent(const std::filesystem::path& folder) {
    Content content;
    content.fruits = ReadFruits(folder / "fruits.json");
    content.layouts = ReadLayouts(folder / "layouts.json");
    std::filesystem::path file = folder / "levels.json";
    RawLevels raw;
    engine::io::ReadJsonFile(file, raw);
    // The tuning sits in the same file as the levels, so its errors name that file.
    content.tuning = ReadTuning(file, raw.tuning);
    for (std::size_t i = 0; i < raw.levels.size(); ++i) {
        const RawLevel& entry = raw.levels[i];
        std::string where = fmt::format("levels[{}]", i);
        Level level;
        level.ballsAmount = entry.balls;
        if (level.ballsAmount <= 0) Fail(file, where + ".balls must be above 0");
        bool found = false;
        // Layout names are unique by now, so at most one matches. The level keeps its own copy and
        // does not depend on the layouts list afterwards.
        for (const Layout& layout : content.layouts)
            if (layout.name == entry.layout) {
                level.layout = layout;
                found = true;
            }
        if (!found) Fail(file, fmt::format("{}.layout {} is not among the layouts", where, entry.layout));
        bool known = false;
        for (const std::string& background : raw.backgrounds)
            known = known || background == entry.background;
        if (!known) Fail(file, fmt::format("{}.background {} is not among the backgrounds", where, entry.background));
        level.background = entry.background;
        level.difficulty = ReadDifficulty(file, entry.difficulty, where);
        level.canSpawnPowerUps = entry.powerUps;
        // A fresh set for each level: a kind may return in another level, but not twice within
        // one.
        std::set<TargetType> kinds;
        for (std::size_t g = 0; g < entry.goals.size(); ++g) {
            std::string at = fmt::format("{}.goals[{}]", where, g);
            std::optional<TargetType> type = TargetTypeByName(entry.goals[g].fruit);
            if (!type) Fail(file, fmt::format("{}.fruit \"{}\" is no fruit kind", at, entry.goals[g].fruit));
            if (!kinds.insert(*type).second)
                Fail(file, fmt::format("{}.fruit {} is a goal twice", at, entry.goals[g].fruit));
            if (entry.goals[g].amount <= 0) Fail(file, at + ".amount must be above 0");
            // ReadFruits has made sure that each kind occurs once, so this adds exactly one goal
            // per entry. That keeps the goals in file order, which the goal indexes of the
            // layout's fruit count on.
            for (const Goal& fruit : content.fruits)
                if (fruit.targetType == *type) level.goals.push_back({fruit, entry.goals[g].amount});
        }
        // Must come before CheckEnoughFruit, which cannot work with an empty list of goals.
        if (level.goals.empty()) Fail(file, where + ".goals is empty");
        CheckEnoughFruit(file, level, where);
        content.levels.push_back(std::move(level));
    }
    if (content.levels.empty()) Fail(file, "levels is empty");
    return content;
}

const Content& PackagedContent() {
    // A local static is built on the first call, and the language makes simultaneous first calls
    // wait for it. If loading throws, it stays unbuilt and the next call reads the files again;
    // after a success, every call returns the same object.
    static const Content content = LoadContent(engine::io::AssetsFolder() / "data" / "bubble_shooter");
    return content;
}

}  // namespace MiniGames::BubbleShooter
