/*
 * Reads the wardrobe's JSON and refuses data that the wardrobe's builders could not lay out. The
 * JsonRecord specialisations tie each key to a member, and Parse fills the structs, checks the
 * rows and then the rooms, and throws a JsonError at the first broken rule. Load wraps Parse for
 * callers that must go on without the data: it reports the error and answers an empty
 * WardrobeData. Room then finds one room's places by its scene name.
 */
#include "scenes/wardrobe/wardrobe_data.hpp"

#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "engine/io/json.hpp"
#include "wardrobe/clothes_category.hpp"

#include <fmt/format.h>

#include <set>

namespace engine::io {
// These specialisations must come before Parse, whose FromJson call uses them. A new member is
// read from the file only once it has a Field here.
template <>
struct JsonRecord<scenes::wardrobe::ClothesSpec> {
    static auto fields() {
        using C = scenes::wardrobe::ClothesSpec;
        return Fields(Field("name", &C::name), Field("price", &C::price), Field("free", &C::free), Field("ad", &C::ad),
                      Field("daily", &C::daily));
    }
};
template <>
struct JsonRecord<scenes::wardrobe::RowSpec> {
    static auto fields() {
        using R = scenes::wardrobe::RowSpec;
        return Fields(Field("place", &R::place), Field("bone", &R::bone), Field("bubbleX", &R::bubbleX),
                      Field("items", &R::items));
    }
};
template <>
struct JsonRecord<scenes::wardrobe::RoomSpec> {
    static auto fields() {
        using R = scenes::wardrobe::RoomSpec;
        return Fields(Field("room", &R::room), Field("wardrobe", &R::wardrobe),
                      Field("wardrobeScale", &R::wardrobeScale), Field("podium", &R::podium),
                      Field("camera", &R::camera), Field("zoom", &R::zoom), Field("roomCamera", &R::roomCamera),
                      Field("waitLeft", &R::waitLeft), Field("waitRight", &R::waitRight));
    }
};
template <>
struct JsonRecord<scenes::wardrobe::WardrobeData> {
    static auto fields() {
        using W = scenes::wardrobe::WardrobeData;
        return Fields(Field("rows", &W::rows), Field("rooms", &W::rooms));
    }
};
}  // namespace engine::io

namespace scenes::wardrobe {
namespace {

// Throws with the field's path and the rule, for example "rows[1].bone: names the bone its price
// bubbles follow". The texts state what must hold, not what went wrong.
void Require(bool holds, const std::string& field, const std::string& rule) {
    if (!holds) throw engine::io::JsonError(fmt::format("{}: {}", field, rule));
}

void CheckRows(const WardrobeData& data) {
    // The limit is also written out in words here, so a change of MAX_ROWS needs a change of text.
    // The same goes for MIN_SLOTS below.
    Require(!data.rows.empty() && int(data.rows.size()) <= WardrobeData::MAX_ROWS, "rows", "one to four rows");
    // Declared outside the loop, so a name must be unique across all rows and not just within its
    // own.
    std::set<std::string> names;
    std::set<std::string> categories;
    for (std::size_t r = 0; r < data.rows.size(); ++r) {
        const RowSpec& row = data.rows[r];
        const std::string at = fmt::format("rows[{}]", r);
        Require(!row.place.empty(), at + ".place", "names the rigs' stand-in the row dresses");
        Require(!row.bone.empty(), at + ".bone", "names the bone its price bubbles follow");
        Require(int(row.items.size()) >= WardrobeData::MIN_SLOTS, at + ".items", "more than three items");
        // The first row is compared with itself and passes; every later row is held to its length.
        Require(row.items.size() == data.rows.front().items.size(), at + ".items", "as many items as the first row");
        for (std::size_t i = 0; i < row.items.size(); ++i) {
            const ClothesSpec& item = row.items[i];
            const std::string where = fmt::format("{}.items[{}]", at, i);
            // The insert is part of the test: it answers false for a name already seen. An empty
            // name stops the condition before anything is inserted.
            Require(!item.name.empty() && names.insert(item.name).second, where + ".name", "given and unique");
            categories.insert(DressUp::CategoryOf(item.name));
            Require(item.price >= 0 && item.daily >= 0, where, "price and day must not be negative");
            // Counts the ways an item is had besides coins. Free with daily 3 gives 2 and is
            // refused; a sum of 0 is an item sold for its price.
            Require(int(item.free) + int(item.ad) + int(item.daily > 0) <= 1, where,
                    "free, ad-priced or daily, only one of them");
        }
    }
    // A worn item of one category must never make room for another's.
    for (const std::string& one : categories)
        for (const std::string& other : categories)
            Require(one == other || !one.ends_with(other), "rows",
                    fmt::format("the category \"{}\" ends with \"{}\"", one, other));
}

void RequirePlace(const std::vector<float>& place, const std::string& field) {
    Require(place.size() == 3, field, "must be [x, y, z]");
}

}  // namespace

WardrobeData WardrobeData::Parse(const std::string& text) {
    WardrobeData data;
    engine::io::FromJson(text, data);
    // The rows come first, so a file with faults in both parts reports the one in the rows. A file
    // with no rooms passes.
    CheckRows(data);
    for (std::size_t i = 0; i < data.rooms.size(); ++i) {
        const RoomSpec& room = data.rooms[i];
        const std::string at = fmt::format("rooms[{}]", i);
        Require(!room.room.empty(), at + ".room", "names the room's scene");
        RequirePlace(room.wardrobe, at + ".wardrobe");
        RequirePlace(room.podium, at + ".podium");
        RequirePlace(room.camera, at + ".camera");
        RequirePlace(room.zoom, at + ".zoom");
        RequirePlace(room.roomCamera, at + ".roomCamera");
        RequirePlace(room.waitLeft, at + ".waitLeft");
        RequirePlace(room.waitRight, at + ".waitRight");
        Require(room.wardrobeScale > 0, at + ".wardrobeScale", "must be above 0");
    }
    return data;
}

WardrobeData WardrobeData::Load(const std::filesystem::path& file) {
    // The read is inside the try too, so a missing file that makes ReadFile throw is reported just
    // like a broken one.
    try {
        return Parse(engine::io::ReadFile(file));
    } catch (const std::exception& error) {
        engine::ReportCallbackError({}, fmt::format("wardrobe data {}: {}", file.string(), error.what()));
        // Half-read data is dropped, so callers see either a fully checked file or no rows and no
        // rooms.
        return {};
    }
}

std::filesystem::path WardrobeData::DefaultFile() {
    return engine::io::AssetsFolder() / "data" / FILE_NAME;
}

// Answers the first match, or null for a room that has no wardrobe entry. The pointer leads into
// this object's own list and is good only while that list lives unchanged.
const RoomSpec* WardrobeData::Room(const std::string& _room) const {
    for (const RoomSpec& room : rooms)
        if (room.room == _room) return &room;
    return nullptr;
}

}  // namespace scenes::wardrobe
