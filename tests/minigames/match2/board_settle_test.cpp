// The settling after a tap: tiles fall, new ones enter through the holes atop their columns and rest on floors, and a
// big group earns a power-up, which never takes the place of ice or another power-up and is left out when it has
// no place or no template.
#include "match2_fixture.hpp"

#include <gtest/gtest.h>

namespace {
using namespace match2_testing;

TEST(BoardSettle, NewTilesEnterThroughTopHolesAndRestOnFloors) {
    Board board = MakeBoard({.rows = {"^b", "^c", "ab", "ab", "a_"}, .kinds = 3});
    ASSERT_EQ(board.DestroySameAdjacentTiles(2, 0).destroyed.size(), 3u);
    board.DelayedTileRespawn();
    RefillResult refill = board.SpawnNewTiles();
    ASSERT_EQ(refill.spawned.size(), 3u);
    std::vector<std::string> picture = Picture(board);
    EXPECT_EQ(picture[0][0], '^');
    EXPECT_EQ(picture[1][0], '^');
    for (int line = 2; line < 5; ++line)
        EXPECT_EQ(std::string("^_.").find(picture[line][0]), std::string::npos) << "line " << line << " is filled";
    for (int id : refill.spawned)
        EXPECT_GE(board.FindTile(id)->lineIndex, 2) << "new tiles fall out of the holes";

    // The floor at the bottom of the second column holds the tiles above it; nothing comes below it.
    Board floor = MakeBoard({.rows = {"ab", "ab", "c_"}, .kinds = 3});
    ASSERT_TRUE(floor.DestroySameAdjacentTiles(0, 1).accepted);
    floor.DelayedTileRespawn();
    floor.SpawnNewTiles();
    EXPECT_EQ(Picture(floor)[2][1], '_');
    EXPECT_NE(floor.FindTileByIndex(0, 1), nullptr);
    EXPECT_NE(floor.FindTileByIndex(1, 1), nullptr);
}

TEST(BoardSettle, SixTilesEarnAPowerupAtTheTappedCellExceptInTheTutorial) {
    for (bool tutorial : {false, true}) {
        SCOPED_TRACE(tutorial);
        Board board = MakeBoard({.rows = {"aaab", "aaac", "bcbc"}, .tutorial = tutorial});
        RefillResult refill;
        ASSERT_TRUE(PlayTurn(board, 1, 1, &refill).accepted);
        EXPECT_EQ(refill.earnedPowerup.has_value(), !tutorial);
        EXPECT_EQ(board.PowerupsCreated(), tutorial ? 0 : 1);
        if (tutorial) continue;
        const PowerupPlacement& placed = *refill.earnedPowerup;
        // The tapped tile left the board a second before; its cell is what counts.
        EXPECT_TRUE(placed.powerup.At(1, 1));
        ASSERT_TRUE(placed.victim.has_value());
        EXPECT_TRUE(placed.victim->At(1, 1));
        EXPECT_EQ(board.FindTile(placed.victim->id), nullptr);
        EXPECT_TRUE(board.FindTileByIndex(1, 1)->IsPowerup());
    }
}

TEST(BoardSettle, APowerupTakesAPlainNeighbourOfIceAndIsLeftOutWithNoPlaceOrTemplate) {
    Board iced = MakeBoard({.rows = {"aBa", "bab"}});
    PowerupPlacement placed;
    ASSERT_TRUE(iced.SpawnPowerup(0, 1, PowerupType::Bomb, &placed));
    EXPECT_TRUE(placed.powerup.IsNeighbour(*iced.FindTileByIndex(0, 1)));
    EXPECT_TRUE(iced.FindTileByIndex(0, 1)->isSpread) << "the ice is untouched";

    Board full = MakeBoard({.rows = {"A*", "*B"}});
    std::vector<Tile> before = full.Tiles();
    EXPECT_FALSE(full.SpawnPowerup(0, 0, PowerupType::Bomb)) << "no plain tile left";
    EXPECT_EQ(full.Tiles().size(), before.size());

    BoardSettings bombsOnly;
    bombsOnly.availablePowerups = {PowerupType::Bomb};
    Board noTemplate = MakeBoard({.rows = {"ab", "ba"}, .settings = bombsOnly});
    int firstId = noTemplate.FindTileByIndex(0, 0)->id;
    EXPECT_FALSE(noTemplate.SpawnPowerup(0, 0, PowerupType::VerticalLine));
    EXPECT_EQ(noTemplate.FindTileByIndex(0, 0)->id, firstId) << "the tile stays";
}

TEST(BoardSettle, CarriedPowerupsKeepTheirCellOrFindThePlaceNearest) {
    Board board = MakeBoard(
        {.rows = {"^ab", "bab", "aba"}, .carried = {{PowerupType::VerticalLine, 2, 2}, {PowerupType::Bomb, 0, 0}}});
    EXPECT_EQ(board.FindTileByIndex(2, 2)->powerupType, PowerupType::VerticalLine);
    const Tile* moved = board.FindTileByIndex(0, 1);
    EXPECT_EQ(moved->powerupType, PowerupType::Bomb) << "from the hole to the first plain cell after it";
    EXPECT_EQ(board.GetCurrentPowerups().size(), 2u);
}

}  // namespace
