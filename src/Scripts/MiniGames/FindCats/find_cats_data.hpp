// The hidden-cat search's content as a designer tunes it: the camera and the magician, the pieces of the one wide
// picture, the cats hidden in it, and the levels that uncover it part by part. Read from one data file and checked
// as a whole on load, each fault naming the file and the field.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace MiniGames::FindCats {

struct FindCatsTuning {
    // Half the visible width, in world units, that the camera keeps on any screen shape.
    float screenViewWidth = 8.9f;
    float leftBackgroundWidthPadding = 0.6f;
    float rightBackgroundWidthPadding = 0.6f;
    float inertiaBeginThresh = 0.05f;
    float inertiaForce = 40.0f;
    float scrollSpeed = 9.0f;
    float speedDecreaseSpeed = 1.1f;
    float cameraSensitivityAndroid = 0.014f;
    // The magician's size at aspect 1 and its place on the screen, 0..1 from the bottom left.
    float baseScale = 2.6f;
    float viewportX = 0.09f;
    float viewportY = 0.03f;
    // The found cat's flight: how high the arc rises at each fifth of the way, as a share of its height.
    std::vector<float> bunnyFlyCurve;

    static auto JsonFields();
};

// A piece of the picture: a sprite at its place, its drawing order (below the found cats' 500), and the sound it
// makes when tapped (empty for the plain click).
struct PicturePiece {
    std::string sprite;
    float x = 0;
    float y = 0;
    float scale = 1;
    int order = 0;
    bool flip = false;
    std::string sound;

    static auto JsonFields();
};

struct HiddenCatSpot {
    std::string name;
    std::string skin;
    float x = 0;
    float y = 0;
    float scale = 1;
    int order = 0;
    bool flip = false;
    float rotation = 0;

    static auto JsonFields();
};

struct LevelRecord {
    // The centre and the size of the uncovered part, in world units.
    float maskX = 0;
    float maskY = 0;
    float maskWidth = 0;
    float maskHeight = 0;
    int difficulty = 0;
    std::vector<std::string> cats;

    static auto JsonFields();
};

struct FindCatsData {
    static constexpr int FOUND_CAT_ORDER = 500;
    static constexpr int MIN_LEVELS = 3;
    static constexpr const char* FILE_NAME = "findcats/levels.json";

    FindCatsTuning tuning;
    std::vector<PicturePiece> picture;
    std::vector<HiddenCatSpot> cats;
    std::vector<LevelRecord> levels;

    static auto JsonFields();
    // Throws with the file and the field on a fault: a level list too short to wrap, a level without cats or with a
    // cat outside its mask, a cat named twice or not at all, a piece drawn above the found cats.
    static FindCatsData Load(const std::filesystem::path& file);
    static const FindCatsData& Packaged();
    const HiddenCatSpot* FindCat(const std::string& name) const;
};

}  // namespace MiniGames::FindCats
