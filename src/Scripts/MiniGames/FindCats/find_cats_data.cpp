/*
 * Reads the search's content from a JSON file into plain structs and refuses the whole of it at
 * the first broken rule. The JsonFields functions map keys to members; Load fills the structs,
 * then checks tuning, picture, cats and levels in that order. The levels come last because they
 * look cats up by name, which needs those names to be unique already. Packaged keeps one loaded
 * copy for the whole run.
 */
#include "Scripts/MiniGames/FindCats/find_cats_data.hpp"

#include "engine/io/files.hpp"
#include "engine/io/json.hpp"
#include "engine/io/json_file.hpp"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

namespace MiniGames::FindCats {
namespace io = engine::io;

// The return type is deduced, so the compiler must see this body before any use: keep the
// JsonFields definitions above Load. The quoted names are the keys of the data file and must match
// it.
auto FindCatsTuning::JsonFields() {
    return io::Fields(
        io::Field("screenViewWidth", &FindCatsTuning::screenViewWidth),
        io::Field("leftBackgroundWidthPadding", &FindCatsTuning::leftBackgroundWidthPadding),
        io::Field("rightBackgroundWidthPadding", &FindCatsTuning::rightBackgroundWidthPadding),
        io::Field("inertiaBeginThresh", &FindCatsTuning::inertiaBeginThresh),
        io::Field("inertiaForce", &FindCatsTuning::inertiaForce),
        io::Field("scrollSpeed", &FindCatsTuning::scrollSpeed),
        io::Field("speedDecreaseSpeed", &FindCatsTuning::speedDecreaseSpeed),
        io::Field("cameraSensitivityAndroid", &FindCatsTuning::cameraSensitivityAndroid),
        io::Field("baseScale", &FindCatsTuning::baseScale), io::Field("viewportX", &FindCatsTuning::viewportX),
        io::Field("viewportY", &FindCatsTuning::viewportY), io::Field("bunnyFlyCurve", &FindCatsTuning::bunnyFlyCurve));
}

auto PicturePiece::JsonFields() {
    return io::Fields(io::Field("sprite", &PicturePiece::sprite), io::Field("x", &PicturePiece::x),
                      io::Field("y", &PicturePiece::y), io::Field("scale", &PicturePiece::scale),
                      io::Field("order", &PicturePiece::order), io::Field("flip", &PicturePiece::flip),
                      io::Field("sound", &PicturePiece::sound));
}

auto HiddenCatSpot::JsonFields() {
    return io::Fields(io::Field("name", &HiddenCatSpot::name), io::Field("skin", &HiddenCatSpot::skin),
                      io::Field("x", &HiddenCatSpot::x), io::Field("y", &HiddenCatSpot::y),
                      io::Field("scale", &HiddenCatSpot::scale), io::Field("order", &HiddenCatSpot::order),
                      io::Field("flip", &HiddenCatSpot::flip), io::Field("rotation", &HiddenCatSpot::rotation));
}

auto LevelRecord::JsonFields() {
    return io::Fields(io::Field("maskX", &LevelRecord::maskX), io::Field("maskY", &LevelRecord::maskY),
                      io::Field("maskWidth", &LevelRecord::maskWidth),
                      io::Field("maskHeight", &LevelRecord::maskHeight),
                      io::Field("difficulty", &LevelRecord::difficulty), io::Field("cats", &LevelRecord::cats));
}

auto FindCatsData::JsonFields() {
    return io::Fields(io::Field("tuning", &FindCatsData::tuning), io::Field("picture", &FindCatsData::picture),
                      io::Field("cats", &FindCatsData::cats), io::Field("levels", &FindCatsData::levels));
}

namespace {
// Throws when good is false, naming the file without its folder. The message is built before the
// call even when the test passes, so it may only use what an earlier Check has proved.
void Check(bool good, const std::filesystem::path& file, const std::string& what) {
    if (!good) throw std::runtime_error(fmt::format("{}: {}", file.filename().string(), what));
}

void CheckTuning(const FindCatsTuning& tuning, const std::filesystem::path& file) {
    Check(tuning.screenViewWidth > 0, file, "tuning.screenViewWidth must be positive");
    Check(tuning.speedDecreaseSpeed > 1, file, "tuning.speedDecreaseSpeed must be above 1, or the glide never ends");
    Check(tuning.cameraSensitivityAndroid > 0, file, "tuning.cameraSensitivityAndroid must be positive");
    Check(tuning.baseScale > 0, file, "tuning.baseScale must be positive");
    Check(tuning.bunnyFlyCurve.size() >= 2, file, "tuning.bunnyFlyCurve needs at least two heights");
}

void CheckLevels(const FindCatsData& data, const std::filesystem::path& file) {
    Check(int(data.levels.size()) >= FindCatsData::MIN_LEVELS, file,
          fmt::format("levels needs at least {} entries to replay past its end", FindCatsData::MIN_LEVELS));
    // Shared by all the levels, so a cat listed in levels[0] and again in levels[2] is refused,
    // not only a repeat within one list.
    std::set<std::string> used;
    for (std::size_t i = 0; i < data.levels.size(); ++i) {
        const LevelRecord& level = data.levels[i];
        std::string where = fmt::format("levels[{}]", i);
        Check(level.maskWidth > 0 && level.maskHeight > 0, file, where + ".maskWidth and maskHeight must be positive");
        // The range matches Level::Difficulty: Easy, Medium, Hard.
        Check(level.difficulty >= 0 && level.difficulty <= 2, file, where + ".difficulty must be 0, 1 or 2");
        Check(!level.cats.empty(), file, where + ".cats is empty");
        for (std::size_t c = 0; c < level.cats.size(); ++c) {
            std::string at = fmt::format("{}.cats[{}]", where, c);
            const HiddenCatSpot* cat = data.FindCat(level.cats[c]);
            // Must come before the checks below, which read through cat; an unknown name throws
            // here.
            Check(cat != nullptr, file, fmt::format("{} names no cat \"{}\"", at, level.cats[c]));
            Check(used.insert(level.cats[c]).second, file, fmt::format("{} hides \"{}\" a second time", at, cat->name));
            // maskX and maskY are the centre, so half the size is the reach on each side. With
            // maskX 10 and maskWidth 8, a cat at x 13.9 passes (3.9 < 4) and one at 14 fails. Only
            // the cat's position is tested, not its extent.
            bool inside = std::abs(cat->x - level.maskX) < level.maskWidth * 0.5f &&
                          std::abs(cat->y - level.maskY) < level.maskHeight * 0.5f;
            Check(inside, file, fmt::format("{} \"{}\" lies outside the level's mask", at, cat->name));
        }
    }
    // The loop above proves that each listed name has a cat; this proves the other direction, so
    // every cat ends up in exactly one level.
    for (const HiddenCatSpot& cat : data.cats)
        Check(used.count(cat.name) == 1, file, fmt::format("cat \"{}\" is hidden in no level", cat.name));
}
}  // namespace

FindCatsData FindCatsData::Load(const std::filesystem::path& file) {
    FindCatsData data;
    io::ReadJsonFile(file, data);
    CheckTuning(data.tuning, file);
    Check(!data.picture.empty(), file, "picture has no pieces");
    for (std::size_t i = 0; i < data.picture.size(); ++i) {
        const PicturePiece& piece = data.picture[i];
        Check(!piece.sprite.empty(), file, fmt::format("picture[{}].sprite is empty", i));
        // Strictly below: 499 passes and 500 is refused, so no piece shares a found cat's order.
        Check(piece.order < FOUND_CAT_ORDER, file,
              fmt::format("picture[{}].order must stay below {}", i, FOUND_CAT_ORDER));
        Check(piece.scale > 0, file, fmt::format("picture[{}].scale must be positive", i));
    }
    std::set<std::string> names;
    for (std::size_t i = 0; i < data.cats.size(); ++i) {
        const HiddenCatSpot& cat = data.cats[i];
        // An empty name fails the first test and is not inserted; for a name seen before, insert
        // gives false in second.
        Check(!cat.name.empty() && names.insert(cat.name).second, file,
              fmt::format("cats[{}].name is empty or taken", i));
        Check(cat.order < FOUND_CAT_ORDER, file, fmt::format("cats[{}].order must stay below {}", i, FOUND_CAT_ORDER));
    }
    CheckLevels(data, file);
    return data;
}

// Loads on the first call and returns the same object afterwards. If Load throws, the static stays
// uninitialised and the next call tries again.
const FindCatsData& FindCatsData::Packaged() {
    static const FindCatsData data = Load(io::AssetsFolder() / "data" / FILE_NAME);
    return data;
}

// Searches in list order and returns null when no name matches. The pointer leads into cats, so it
// holds only while that vector is neither changed nor destroyed.
const HiddenCatSpot* FindCatsData::FindCat(const std::string& name) const {
    for (const HiddenCatSpot& cat : cats)
        if (cat.name == name) return &cat;
    return nullptr;
}

}  // namespace MiniGames::FindCats
