// A tap on the board: which taps count, the group and the ice beside it, power-up chains and their combo turns, and
// how goals count down.
#include "Scripts/MiniGames/Match2/level_end_gate.hpp"
#include "match2_fixture.hpp"

#include <gtest/gtest.h>

#include <algorithm>

namespace {
using namespace match2_testing;

// Reads the mark that each tile copy in a TurnResult carries, so it still works once the tiles
// have left the board.
int CountKind(const std::vector<Tile>& tiles, PowerupType hitBy) {
    return int(std::count_if(tiles.begin(), tiles.end(), [&](const Tile& t) { return t.destroyedByPowerup == hitBy; }));
}

TEST(BoardTurn, APairUsesOneTurnALoneOrIcedTileNone) {
    // Upper case draws an iced tile of that kind. The c at (1,1) sits right above the iced C at
    // (2,1), yet its tap is refused as lone, because ice does not make up a pair.
    Board board = MakeBoard({.rows = {"aab", "bca", "aCb"}, .turns = 10});
    EXPECT_FALSE(board.DestroySameAdjacentTiles(1, 1).accepted) << "a lone tile";
    EXPECT_FALSE(board.DestroySameAdjacentTiles(2, 1).accepted) << "an iced tile";
    EXPECT_EQ(board.TurnsLeft(), 10);

    TurnResult pair = board.DestroySameAdjacentTiles(0, 1);
    ASSERT_TRUE(pair.accepted);
    EXPECT_EQ(pair.destroyed.size(), 2u);
    EXPECT_FLOAT_EQ(pair.delay, 0.3f) << "two tiles' delay is raised to the shortest";
    EXPECT_EQ(board.TurnsLeft(), 9);
    EXPECT_FALSE(board.DestroySameAdjacentTiles(1, 0).accepted) << "taps wait for the turn to settle";

    board.DelayedTileRespawn();
    board.SpawnNewTiles();
    // The gate has to wait out the delay and then the block. Using up that time does not open it
    // by itself; the further call with 0 seconds does.
    board.UpdateInputGate(pair.delay);
    EXPECT_FALSE(board.InputAllowed()) << "still inside the block after the delay";
    board.UpdateInputGate(board.Settings().inputBlockDuration);
    board.UpdateInputGate(0);
    EXPECT_TRUE(board.InputAllowed());
    for (const std::string& row : Picture(board))
        EXPECT_EQ(row.find('.'), std::string::npos) << "the refill fills every cell";
}

TEST(BoardTurn, IceStopsAGroupAndBesideItOnlyLosesItsIce) {
    Board stopped = MakeBoard({.rows = {"aAa", "bcb"}});
    EXPECT_FALSE(stopped.DestroySameAdjacentTiles(0, 0).accepted) << "ice does not carry the group";

    // The pair at (0,0) and (0,1) touches the iced B at (0,2). That tile loses its ice but is not
    // destroyed, so the b goal stays at 5 and the food holds the two a tiles alone.
    Board board = MakeBoard({.rows = {"aaB", "cdc"}, .kinds = 4, .goals = {{Kind('b'), 5}}});
    TurnResult turn = board.DestroySameAdjacentTiles(0, 0);
    ASSERT_TRUE(turn.accepted);
    EXPECT_TRUE(turn.groupFreedIce);
    ASSERT_EQ(turn.iceFreed.size(), 1u);
    const Tile* freed = board.FindTileByIndex(0, 2);
    ASSERT_NE(freed, nullptr);
    EXPECT_FALSE(freed->isSpread);
    EXPECT_EQ(freed->type, Kind('b')) << "it keeps its kind";
    EXPECT_EQ(board.Goals().at(Kind('b')), 5) << "freed ice counts for no goal";
    EXPECT_EQ(turn.foodCount, 2);
    EXPECT_EQ(turn.foodKinds, std::vector<TileType>{Kind('a')});
}

// The bomb's square holds a line power-up: both fire, in two passes, and the pair gives one turn back.
TEST(BoardTurn, PowerupsChainAndTwoGiveAComboTurn) {
    Board board = MakeBoard({.rows = {"ab|c", "c*ab", "abca", "bcAb"}, .turns = 10});
    TurnResult turn = board.DestroySameAdjacentTiles(1, 1);
    ASSERT_TRUE(turn.accepted) << "a lone power-up is a move";
    EXPECT_EQ(turn.powerupsFired, (std::vector<PowerupType>{PowerupType::Bomb, PowerupType::VerticalLine}));
    EXPECT_FLOAT_EQ(turn.delay, board.Settings().delayRangeAfterDestroy.y);
    EXPECT_EQ(turn.destroyed.size(), 9u);
    EXPECT_EQ(CountKind(turn.destroyed, PowerupType::Bomb), 8) << "the first power-up to reach a tile marks it";
    EXPECT_EQ(CountKind(turn.destroyed, PowerupType::VerticalLine), 1) << "a fired power-up is marked by itself";
    ASSERT_EQ(turn.iceFreed.size(), 1u);
    EXPECT_EQ(turn.iceFreed[0].destroyedByPowerup, PowerupType::VerticalLine);
    EXPECT_FALSE(turn.groupFreedIce) << "ice freed by power-ups alone makes no ice-break sound";
    // The tap takes one turn, 10 to 9, and this step returns the one it gives back for the two
    // power-ups fired.
    EXPECT_EQ(board.DelayedTileRespawn(), 1);
    EXPECT_EQ(board.TurnsLeft(), 10);
    board.SpawnNewTiles();
    EXPECT_EQ(board.PowerupsCreated(), 0) << "a tapped power-up earns none";
}

TEST(BoardTurn, GoalsCountDownPastZero) {
    // Five a tiles go in one tap, so the goal of 3 ends at 3 - 5 = -2.
    Board board = MakeBoard({.rows = {"aaaaa", "bcbcb"}, .goals = {{Kind('a'), 3}, {Kind('c'), 2}}});
    board.DestroySameAdjacentTiles(0, 0);
    EXPECT_EQ(board.Goals().at(Kind('a')), -2);
    EXPECT_EQ(board.Goals().at(Kind('c')), 2);
}

// At a win the board is cleared column by column, top to bottom, iced tiles too; power-ups stay for the next level.
TEST(BoardTurn, TheWinClearingGoesColumnByColumnAndLeavesPowerups) {
    // Nine cells less the hole at (0,0) and the power-ups at (0,2) and (1,2) leave six to clear.
    Board board = MakeBoard({.rows = {"^b*", "Ab-", "aba"}});
    std::vector<int> expected;
    for (auto [line, column] : {std::pair{1, 0}, {2, 0}, {0, 1}, {1, 1}, {2, 1}, {2, 2}})
        expected.push_back(board.FindTileByIndex(line, column)->id);
    EXPECT_EQ(board.ClearingOrder(), expected);
    EXPECT_EQ(board.GetTileDestroyCount(), 6);
    EXPECT_EQ(board.GetCurrentPowerups().size(), 2u);
}

TEST(LevelStatus, AWinTakesPrecedenceOverTheLastTurn) {
    struct Case {
        int turns;
        GoalsList goals;
        LevelOutcome outcome;
    };
    // A goal is met at zero or below, so -3 passes, and an empty goal list counts as met. With 0
    // turns left the first case is won, while the second, with one a still due, is lost.
    const Case cases[] = {
        {0, {{Kind('a'), 0}, {Kind('b'), -3}}, LevelOutcome::Won},
        {0, {{Kind('a'), 1}}, LevelOutcome::Lost},
        {-1, {{Kind('a'), 1}}, LevelOutcome::Lost},
        {3, {{Kind('a'), 1}}, LevelOutcome::Playing},
        {0, {}, LevelOutcome::Won},
    };
    for (const Case& c : cases)
        EXPECT_EQ(EvaluateStatus(c.turns, c.goals), c.outcome) << c.turns;
}

// The board settles after a win and may then find no move; that report must not end the level a second time (it
// would pay again and skip a level).
TEST(LevelStatus, ChecksAfterTheEndAreIgnoredUntilTheLevelReopens) {
    Board board = MakeBoard({.rows = {"aab", "bca"}, .turns = 5, .goals = {{Kind('a'), 2}}});
    LevelEndGate gate;
    std::vector<LevelOutcome> ends;
    board.SetStatusCheck([&](int turns, const GoalsList& goals, int) {
        LevelOutcome outcome = gate.Check(turns, goals);
        if (outcome != LevelOutcome::Playing) ends.push_back(outcome);
    });
    ASSERT_TRUE(board.DestroySameAdjacentTiles(0, 0).accepted);
    board.DelayedTileRespawn();
    EXPECT_EQ(ends, std::vector<LevelOutcome>{LevelOutcome::Won});
    board.SpawnNewTiles();
    // Loops over a copy, so that icing tiles cannot disturb the iteration. With all of them iced
    // no pair remains, and the failed reshuffle reports 0 turns left. The a goal is still met, so
    // without the gate that report would count as a second win.
    for (const Tile& tile : std::vector<Tile>(board.Tiles()))
        board.ConvertToSpread(tile.id);
    EXPECT_FALSE(board.ReshuffleBoard(false)) << "the settled board has no move";
    EXPECT_EQ(ends, std::vector<LevelOutcome>{LevelOutcome::Won}) << "paid and advanced once";
    gate.Reopen();
    EXPECT_EQ(gate.Check(0, {{Kind('a'), 1}}), LevelOutcome::Lost);
}

}  // namespace
