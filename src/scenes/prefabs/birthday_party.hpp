// A room's birthday party as the room scenes place it: the party's controller with the cake on its plate, the star
// mats of the guests' spots, the bunting and balloons that hang up for the party, the confetti that falls while it
// lasts, the party music beside the room's own, and the two hats. Where everything stands in each room is the
// designer's, in the party data.
#pragma once

#include <array>
#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Scene;
}

namespace scenes::prefabs {

struct PartySpotSpec {
    std::vector<float> position{0, 0, 0};
    // "Left" or "Right": where the guest looks.
    std::string facing = "Right";
    // The guest's animation for each of the six guest steps.
    std::vector<std::string> animations;
};

struct PartyRoomSpec {
    std::string scene;
    std::vector<float> jubilee{0, 0, 1};
    std::vector<float> cake{0, 0, 1};
    std::vector<float> camera{0, 3.4f, -9.5f};
    // Room objects hidden while the party lasts, by name.
    std::vector<std::string> hide;
    std::vector<PartySpotSpec> spots;
};

struct PartyData {
    static constexpr const char* FILE_NAME = "birthday_party.json";

    std::vector<PartyRoomSpec> rooms;

    // Reads and checks the data; a fault throws with the field that holds it.
    static PartyData Parse(const std::string& text);
    static std::filesystem::path DefaultFile();
};

// Places the party of the room scene `sceneName`; a fault in the data is reported and the room has no party.
void PlaceBirthdayParty(engine::Scene& scene, const std::string& sceneName);

}  // namespace scenes::prefabs
