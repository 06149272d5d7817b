// Which move the hint shows an idle player, and which tiles it greys.
#include "match2_fixture.hpp"

#include <gtest/gtest.h>

namespace {
using namespace match2_testing;

// Lines and columns count from zero, so -1 can't match a real tile and stands for no hint.
struct Hinted {
    int line = -1;
    int column = -1;
    std::size_t size = 0;
};

// Reduces a hint to the place of its first tile and its size, so the expected positions depend on
// the order within the group. The empty check must come before front().
Hinted Hint(Board& board) {
    HintChoice hint = board.ChooseHint();
    if (hint.group.empty()) return {};
    const Tile* first = board.FindTile(hint.group.front());
    return {first->lineIndex, first->columnIndex, hint.group.size()};
}

TEST(BoardHints, ChoosesAsTheRulesSay) {
    struct Case {
        const char* what;
        DrawnBoard board;
        Hinted expected;
    };
    const Goal goalA{Kind('a'), 5};
    const Goal goalB{Kind('b'), 5};
    // Several cases sit on either side of a limit: with five power-ups, 3 turns pick a power-up
    // and 2 pick the goal group; a group of 8 beats a power-up but 7 doesn't; 2 goal tiles against
    // 10 win at 5 turns and lose at 6.
    const Case cases[] = {
        {"five power-ups and turns to spare: the last power-up",
         {.rows = {"aa*****", "cdcdcdc"}, .kinds = 4, .turns = 3, .goals = {goalA}},
         {0, 6, 1}},
        {"five power-ups and two turns: the goal group",
         {.rows = {"aa*****", "cdcdcdc"}, .kinds = 4, .turns = 2, .goals = {goalA}},
         {0, 0, 2}},
        {"no goal group: a group of eight beats a power-up", {.rows = {"aaaaaaaa", "bcbcbcb*"}}, {0, 0, 8}},
        {"no goal group: a power-up beats a group of seven", {.rows = {"aaaaaaac", "bcbcbcb*"}}, {1, 7, 1}},
        {"a goal group of 2 against 10 with few turns",
         {.rows = {"aaaaaaaaaa", "bbcdcdcdcd"}, .kinds = 4, .turns = 5, .goals = {goalB}},
         {1, 0, 2}},
        {"a goal group of 2 against 10 with turns to spare: the biggest",
         {.rows = {"aaaaaaaaaa", "bbcdcdcdcd"}, .kinds = 4, .turns = 6, .goals = {goalB}},
         {0, 0, 10}},
        {"a goal group of 3 against 10 whatever the turns",
         {.rows = {"aaaaaaaaaa", "bbbdcdcdcd"}, .kinds = 4, .turns = 9, .goals = {goalB}},
         {1, 0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case needs its own board, since asking for a hint can change the next answer, as
        // the tutorial test shows.
        Board board = MakeBoard(c.board);
        Hinted hinted = Hint(board);
        EXPECT_EQ(hinted.line, c.expected.line);
        EXPECT_EQ(hinted.column, c.expected.column);
        EXPECT_EQ(hinted.size, c.expected.size);
    }
}

TEST(BoardHints, TheTutorialShowsItsFirstPowerupOnceAndGreysTilesOfNoMove) {
    Board board = MakeBoard({.rows = {"aab*", "ccB*"}, .goals = {{Kind('a'), 1}}, .tutorial = true});
    Hinted first = Hint(board);
    EXPECT_EQ(first.line, 1);
    EXPECT_EQ(first.column, 3);
    // The same board now answers differently: the power-up was shown once, so the goal pair at the
    // top left follows.
    Hinted later = Hint(board);
    EXPECT_EQ(later.line, 0);
    EXPECT_EQ(later.column, 0);

    HintChoice hint = board.ChooseHint();
    std::vector<int> greyed = {board.FindTileByIndex(0, 2)->id, board.FindTileByIndex(1, 2)->id};
    EXPECT_EQ(hint.greyed, greyed) << "the lone tile and the iced one";
}

}  // namespace
