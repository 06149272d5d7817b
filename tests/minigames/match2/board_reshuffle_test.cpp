// Keeping a move on the board: ice spreads only after a turn that frees none, a board without a move is re-kinded,
// and a board that can never offer one ends the level, until the continue frees ice for a move.
#include "match2_fixture.hpp"

#include <gtest/gtest.h>

namespace {
using namespace match2_testing;

bool NextToIce(const Board& board, const Tile& tile) {
    for (const Tile* neighbour : board.GetNeighbourTiles(tile, false, false))
        if (neighbour->isSpread) return true;
    return false;
}

TEST(BoardReshuffle, TheSetUpDrawsEveryKindIceIncludedAndLeavesAMove) {
    Layout layout{"test", {"#..#", "....", "#..#"}};
    Board board(BoardSettings{}, SeededDraw(3));
    board.SetInitialParams(5, {Kind('a'), Kind('b'), Kind('c')}, layout.TileLines(), {});
    board.InitializeLevel({});
    for (const Tile& tile : board.Tiles())
        EXPECT_TRUE(tile.type == Kind('a') || tile.type == Kind('b') || tile.type == Kind('c'));
    EXPECT_GT(board.CountPossibleTurns(), 0);
}

// Two kinds flip together: a board without a pair stays without one however often it is re-kinded.
TEST(BoardReshuffle, TwoKindsWithoutAPairGetOneMade) {
    Board board = MakeBoard({.rows = {"aba", "bab"}, .kinds = 2});
    ASSERT_EQ(board.CountPossibleTurns(), 0);
    EXPECT_TRUE(board.ReshuffleBoard(false));
    EXPECT_GT(board.CountPossibleTurns(), 0);
}

TEST(BoardReshuffle, ALonePowerupIsAMove) {
    Board board = MakeBoard({.rows = {"ab*", "bab"}, .kinds = 2});
    EXPECT_EQ(board.CountPossibleTurns(), 1);
}

TEST(BoardReshuffle, ABoardWithoutFreeNeighboursEndsTheLevelAndTheContinueFreesAMove) {
    Board board = MakeBoard({.rows = {"aBa", "BaB"}, .turns = 4});
    std::vector<int> told;
    board.SetStatusCheck([&](int turns, const GoalsList&, int) { told.push_back(turns); });
    EXPECT_FALSE(board.ReshuffleBoard(false));
    EXPECT_EQ(told, std::vector<int>{0});
    EXPECT_EQ(board.TurnsLeft(), 0);

    board.IncreaseTurnsLeft(7);
    std::vector<int> freed = board.MakeMovePossible();
    EXPECT_FALSE(freed.empty());
    EXPECT_GT(board.CountPossibleTurns(), 0);
    EXPECT_EQ(board.TurnsLeft(), 7);
    EXPECT_EQ(told.size(), 1u);
    for (int id : freed)
        EXPECT_FALSE(board.FindTile(id)->isSpread);
}

TEST(BoardReshuffle, IceSpreadsNextToIceOnlyAfterATurnThatFreesNone) {
    BoardSettings twice;
    twice.spreadIncrease = 2;
    Board board = MakeBoard({.rows = {"aacd", "bdcB", "dbd*"}, .kinds = 4, .settings = twice});
    RefillResult refill;
    ASSERT_TRUE(PlayTurn(board, 0, 0, &refill).accepted);
    ASSERT_EQ(refill.iced.size(), 2u);
    for (int id : refill.iced) {
        const Tile* tile = board.FindTile(id);
        EXPECT_TRUE(tile->isSpread);
        EXPECT_FALSE(tile->IsPowerup());
        EXPECT_TRUE(NextToIce(board, *tile));
    }

    Board freeing = MakeBoard({.rows = {"aaB", "bcA"}, .settings = twice});
    ASSERT_TRUE(PlayTurn(freeing, 0, 0, &refill).accepted);
    EXPECT_TRUE(refill.iced.empty()) << "a turn that frees ice spreads none";

    Board clear = MakeBoard({.rows = {"aab", "bca"}, .settings = twice});
    ASSERT_TRUE(PlayTurn(clear, 0, 0, &refill).accepted);
    EXPECT_TRUE(refill.iced.empty()) << "a board without ice never gets any";
}

}  // namespace
