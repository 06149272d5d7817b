// The wardrobe's tuning: its clothes rows (the place on the rigs each row dresses, the bone its price bubbles follow,
// and each item's price or how it is had) and where each room stands its wardrobe, podium and camera.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace scenes::wardrobe {

struct ClothesSpec {
    std::string name;
    int price = 0;
    bool free = false;
    bool ad = false;
    // The daily reward after which the item is given; 0 for none.
    int daily = 0;
};

struct RowSpec {
    // The clothes stand-in of the rigs that the row's items take the place of.
    std::string place;
    std::string bone;
    // The price bubbles' x beside the podium.
    float bubbleX = 0;
    std::vector<ClothesSpec> items;
};

struct RoomSpec {
    std::string room;
    std::vector<float> wardrobe;
    float wardrobeScale = 1;
    std::vector<float> podium;
    std::vector<float> camera;
    std::vector<float> zoom;
    // The room camera's height and depth after leaving.
    std::vector<float> roomCamera;
    std::vector<float> waitLeft;
    std::vector<float> waitRight;
};

struct WardrobeData {
    static constexpr const char* FILE_NAME = "wardrobe.json";
    static constexpr int MAX_ROWS = 4;
    // A row shows three cells at once and scrolls over the rest.
    static constexpr int MIN_SLOTS = 4;

    std::vector<RowSpec> rows;
    std::vector<RoomSpec> rooms;

    // Checked: at most four rows of equal length above three, unique names whose categories are none a suffix of
    // another, prices and days that make sense, and every room's places given as [x, y, z].
    static WardrobeData Parse(const std::string& text);
    // Reports a broken file (with its name and the field) and answers no rows.
    static WardrobeData Load(const std::filesystem::path& file);
    static std::filesystem::path DefaultFile();
    const RoomSpec* Room(const std::string& _room) const;
};

}  // namespace scenes::wardrobe
