// The rooms' furniture data: each shipped layout names only rigs, skins and animations the baked rigs have and
// furnishes its whole room, and a faulty layout is refused with the field that holds the fault.
#include "scenes/room/room_furniture.hpp"
#include "engine/io/files.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/rigs.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "support/engine_test.hpp"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace {
using scenes::room::FurnitureLayout;
using scenes::room::FurniturePiece;

class RoomFurnitureTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Sprites::LoadAtlasFolder(engine::io::AssetsFolder() / "atlases");
    }
};

// Every piece of the layout names what the baked rigs and atlases hold, and the layout holds each of `rigs`.
void ExpectBakedPieces(const FurnitureLayout& layout, const std::vector<const char*>& required) {
    ASSERT_FALSE(layout.pieces.empty());
    std::set<std::string> rigs;
    for (const FurniturePiece& piece : layout.pieces) {
        SCOPED_TRACE(piece.name);
        if (piece.rig.empty()) {
            EXPECT_NE(engine::Sprites::Find(piece.sprite), nullptr);
            continue;
        }
        rigs.insert(piece.rig);
        auto rig = engine::Rigs::Find(piece.rig);
        ASSERT_NE(rig, nullptr);
        if (!piece.skin.empty()) {
            EXPECT_NE(rig->FindSkin(piece.skin), nullptr) << piece.skin;
        }
        EXPECT_NE(rig->FindAnimation(piece.idle), nullptr) << piece.idle;
        if (piece.tap.empty()) continue;
        const engine::Animation* tap = rig->FindAnimation(piece.tap);
        ASSERT_NE(tap, nullptr) << piece.tap;
        // Every sound the tap raises is one of the piece's clips, or the base name of numbered ones.
        for (const engine::Event& event : tap->events) {
            bool listed = false;
            for (const std::string& clip : piece.clips)
                listed = listed || clip == event.name || clip.rfind(event.name + "-", 0) == 0;
            EXPECT_TRUE(listed) << event.name;
        }
    }
    for (const char* rig : required)
        EXPECT_TRUE(rigs.count(rig)) << rig;
}

struct RoomLayout {
    const char* file;
    std::vector<const char*> rigs;
};

TEST_F(RoomFurnitureTest, EveryPieceNamesWhatTheBakedRigsHold) {
    // Each room is furnished whole: the care furniture, the cradles, the shelf and every toy.
    const RoomLayout rooms[] = {
        {"cats_room_furniture.json",
         {"bowl", "toilet", "bath", "bed", "shelf", "cradle", "fan", "chimes", "pinata", "hidingbush", "mousehouse",
          "mouse"}},
        {"horses_room_furniture.json", {"bowl", "toilet", "bath", "bed", "shelf", "cradle"}},
        {"bears_room_furniture.json", {"bowl", "toilet", "bath", "bearbed", "shelf", "cradle"}},
    };
    for (const RoomLayout& room : rooms) {
        SCOPED_TRACE(room.file);
        ExpectBakedPieces(FurnitureLayout::Load(FurnitureLayout::File(room.file)), room.rigs);
    }
}

TEST_F(RoomFurnitureTest, FaultsAreRefusedWithTheirField) {
    struct Case {
        const char* text;
        const char* field;
    };
    const Case cases[] = {
        {R"({"pieces": [{"name": "A", "rig": "fan", "position": [0, 0, 0], "idle": "00idle"},
                        {"name": "A", "rig": "fan", "position": [1, 0, 0], "idle": "00idle"}]})",
         "pieces[1].name"},
        {R"({"pieces": [{"name": "A", "rig": "fan", "position": [0, 0], "idle": "00idle"}]})", "pieces[0].position"},
        {R"({"pieces": [{"name": "A", "rig": "fan", "position": [0, 0, 0]}]})", "pieces[0].idle"},
        {R"({"pieces": [{"name": "A", "position": [0, 0, 0]}]})", "pieces[0].rig"},
        {R"({"pieces": [{"name": "A", "rig": "fan", "position": [0, 0, 0], "idle": "00idle", "facing": "up"}]})",
         "pieces[0].facing"},
        {R"({"pieces": [{"name": "A", "rig": "fan", "position": [0, 0, 0], "idle": "00idle", "scale": -1}]})",
         "pieces[0].scale"},
        {R"({"pieces": [{"name": "A", "rig": "fan", "position": [0, "x", 0], "idle": "00idle"}]})",
         "pieces[0].position[1]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.field);
        try {
            FurnitureLayout::Parse(c.text);
            ADD_FAILURE() << "accepted";
        } catch (const std::exception& error) {
            EXPECT_NE(std::string(error.what()).find(c.field), std::string::npos) << error.what();
        }
    }
}

}  // namespace
