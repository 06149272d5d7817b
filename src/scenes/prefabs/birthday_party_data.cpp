// Reading and checking the party data: each room once, positions of three numbers, facings the pets know, and six
// animations for every guest's spot.
#include "engine/io/files.hpp"
#include "engine/io/json.hpp"
#include "pets/party/birthday_spot.hpp"
#include "scenes/prefabs/birthday_party.hpp"

#include <fmt/format.h>

#include <set>
#include <stdexcept>

namespace engine::io {
// These specializations tie JSON keys to members. They must be declared before Parse calls
// FromJson, since the template is instantiated there. A new member of a spec is read only once it
// is listed here.
template <>
struct JsonRecord<scenes::prefabs::PartySpotSpec> {
    static auto fields() {
        using P = scenes::prefabs::PartySpotSpec;
        return Fields(Field("position", &P::position), Field("facing", &P::facing),
                      Field("animations", &P::animations));
    }
};
template <>
struct JsonRecord<scenes::prefabs::PartyRoomSpec> {
    static auto fields() {
        using P = scenes::prefabs::PartyRoomSpec;
        return Fields(Field("scene", &P::scene), Field("jubilee", &P::jubilee), Field("cake", &P::cake),
                      Field("camera", &P::camera), Field("hide", &P::hide), Field("spots", &P::spots));
    }
};
template <>
struct JsonRecord<scenes::prefabs::PartyData> {
    static auto fields() { return Fields(Field("rooms", &scenes::prefabs::PartyData::rooms)); }
};
}  // namespace engine::io

namespace scenes::prefabs {
namespace {
// Throws the message as a runtime_error, so the first fault ends the parse and later ones are not
// seen until it is mended.
void Check(bool good, const std::string& what) {
    if (!good) throw std::runtime_error(what);
}

// The code that places the party reads elements 0 to 2 without looking at the size, so a shorter
// list must be stopped here.
void CheckPosition(const std::vector<float>& position, const std::string& where) {
    Check(position.size() == 3, where + " must hold three numbers");
}
}  // namespace

// Each message starts with the path of the fault, such as "rooms[1].spots[0].position must hold
// three numbers", with indices counted from zero. An empty list of rooms passes, and so does an
// empty `hide`.
PartyData PartyData::Parse(const std::string& text) {
    PartyData data;
    engine::io::FromJson(text, data);
    std::set<std::string> scenes;
    for (std::size_t r = 0; r < data.rooms.size(); ++r) {
        const PartyRoomSpec& room = data.rooms[r];
        const std::string where = fmt::format("rooms[{}]", r);
        Check(!room.scene.empty(), where + ".scene is empty");
        // insert gives false for a scene already in the set. PlaceBirthdayParty takes the first
        // match, so a second entry would otherwise be ignored without a word.
        Check(scenes.insert(room.scene).second, where + ".scene " + room.scene + " is given twice");
        CheckPosition(room.jubilee, where + ".jubilee");
        CheckPosition(room.cake, where + ".cake");
        CheckPosition(room.camera, where + ".camera");
        Check(!room.spots.empty(), where + ".spots is empty");
        for (std::size_t s = 0; s < room.spots.size(); ++s) {
            const PartySpotSpec& spot = room.spots[s];
            const std::string at = fmt::format("{}.spots[{}]", where, s);
            CheckPosition(spot.position, at + ".position");
            Check(spot.facing == "Left" || spot.facing == "Right", at + ".facing must be Left or Right");
            // The count comes from BirthdaySpot, so a change of its steps makes older data fail
            // here, not in the middle of a party.
            Check(int(spot.animations.size()) == BirthdaySpot::GUEST_STEPS,
                  fmt::format("{}.animations must name {} animations, one for each guest step", at,
                              BirthdaySpot::GUEST_STEPS));
        }
    }
    return data;
}

// Gives assets folder / data / birthday_party.json and does not look whether the file exists.
std::filesystem::path PartyData::DefaultFile() {
    return engine::io::AssetsFolder() / "data" / FILE_NAME;
}

}  // namespace scenes::prefabs
