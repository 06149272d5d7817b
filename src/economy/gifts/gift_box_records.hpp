// The saved records of the gift boxes waiting on a room's floor: where each stands, how it is wrapped and, for a coin
// box, what it pays. The member names are the saved JSON names, a base record's before the derived one's.
#pragma once

#include "engine/io/json.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

// The look of a box: its paper pattern, bow and colour (a skin, a skin and an animation of the gift-box rig).
struct GiftBoxVisualPattern {
    std::string pattern;
    std::string bow;
    std::string color;

    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("pattern", &GiftBoxVisualPattern::pattern),
                                  Field("bow", &GiftBoxVisualPattern::bow),
                                  Field("color", &GiftBoxVisualPattern::color));
    }
    bool operator==(const GiftBoxVisualPattern&) const = default;
};

// A saved world position.
struct GiftBoxPosition {
    float x = 0;
    float y = 0;
    float z = 0;

    GiftBoxPosition() = default;
    explicit GiftBoxPosition(glm::vec3 v) : x(v.x), y(v.y), z(v.z) {}
    glm::vec3 vec() const { return {x, y, z}; }

    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("x", &GiftBoxPosition::x), Field("y", &GiftBoxPosition::y),
                                  Field("z", &GiftBoxPosition::z));
    }
};

namespace gift_records {

struct DynamicGiftBox {
    // False until the box was first placed on the floor.
    bool hasBeenGenerated = false;
    // Its place on the spawn line, 1 and up; -1 for a random place; 0 before it was placed.
    int spawnIndex = 0;
    GiftBoxPosition pos;
    GiftBoxVisualPattern pattern;
    // Tells records apart within a run; not saved. The handler numbers every record it loads or makes.
    int uid = 0;

    void SetToGenerated(const GiftBoxVisualPattern& _pattern, glm::vec3 _pos, int _spawnIndex);
};

struct CoinGiftBox : DynamicGiftBox {
    int coinAmount = 0;

    CoinGiftBox() = default;
    explicit CoinGiftBox(int _coinAmount) : coinAmount(_coinAmount) {}

    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("hasBeenGenerated", &CoinGiftBox::hasBeenGenerated),
                                  Field("spawnIndex", &CoinGiftBox::spawnIndex), Field("pos", &CoinGiftBox::pos),
                                  Field("pattern", &CoinGiftBox::pattern),
                                  Field("coinAmount", &CoinGiftBox::coinAmount));
    }
};

struct ClothesGiftBox : DynamicGiftBox {
    static auto JsonFields() {
        using engine::io::Field;
        return engine::io::Fields(Field("hasBeenGenerated", &ClothesGiftBox::hasBeenGenerated),
                                  Field("spawnIndex", &ClothesGiftBox::spawnIndex), Field("pos", &ClothesGiftBox::pos),
                                  Field("pattern", &ClothesGiftBox::pattern));
    }
};

}  // namespace gift_records

// The two saved lists; their type names are the record folders ("CoinGiftBoxes", "ClothesGiftBoxes").
struct CoinGiftBoxes {
    std::vector<gift_records::CoinGiftBox> giftBoxes;
    static auto JsonFields() { return engine::io::Fields(engine::io::Field("giftBoxes", &CoinGiftBoxes::giftBoxes)); }
};

struct ClothesGiftBoxes {
    std::vector<gift_records::ClothesGiftBox> giftBoxes;
    static auto JsonFields() {
        return engine::io::Fields(engine::io::Field("giftBoxes", &ClothesGiftBoxes::giftBoxes));
    }
};
