/*
 * Builds boards from drawn rows of letters, turns them back into letters and plays taps or whole
 * levels on them. MakeBoard lets the board fill itself from the layout and then sets the drawn
 * kinds over the random ones. PlayTurn takes a tap through destroying, falling and refilling, in
 * that order, and waits until the next tap is allowed. PlayLevel repeats it with the best-scoring
 * group until the status check reports an end. Random numbers come from seeded generators, so that
 * a game can be repeated.
 */
#include "match2_fixture.hpp"

#include "Scripts/MiniGames/Match2/board_settings_file.hpp"
#include "Scripts/MiniGames/Match2/level_end_gate.hpp"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace match2_testing {

namespace {
// Only holes, power-ups and ice reach the layout; a letter's kind is lost here and put back by
// MakeBoard. The 'B' returned for '*' is the layout's bomb, while a drawn 'B' is an iced b and
// becomes '#'.
char Code(char letter) {
    switch (letter) {
        case '^':
        case '_':
            return letter;
        case '*':
            return 'B';
        case '|':
            return 'V';
        case '-':
            return 'H';
        default:
            return std::isupper(static_cast<unsigned char>(letter)) ? '#' : '.';
    }
}

// Power-ups and holes are sorted out first, because the arithmetic at the end holds just for kinds
// from Item1 on: Item3 gives 'a' + 2 = 'c', or 'C' when iced.
char Letter(const Tile& tile) {
    if (tile.powerupType == PowerupType::Bomb) return '*';
    if (tile.powerupType == PowerupType::VerticalLine) return '|';
    if (tile.powerupType == PowerupType::HorizontalLine) return '-';
    if (tile.type == TileType::TopEmpty) return '^';
    if (tile.type == TileType::BottomEmpty) return '_';
    char letter = char('a' + int(tile.type) - int(TileType::Item1));
    return tile.isSpread ? char(std::toupper(letter)) : letter;
}

// Goal progress decides; a bigger clear breaks ties, as it feeds power-ups and the refill.
constexpr int GOAL_WEIGHT = 10;
constexpr float FRAME = 1.0f / 60.0f;
}  // namespace

// Case is ignored: both 'c' and 'C' give Item1 + 2.
TileType Kind(char letter) {
    return TileType(int(TileType::Item1) + std::tolower(static_cast<unsigned char>(letter)) - 'a');
}

Board::Draw SeededDraw(std::uint32_t seed) {
    // Copies of the returned function share this generator, so they go on in one sequence and do
    // not repeat it. The count has to be at least 1.
    auto generator = std::make_shared<std::mt19937>(seed);
    return [generator](int count) { return std::uniform_int_distribution<int>(0, count - 1)(*generator); };
}

Board MakeBoard(const DrawnBoard& drawn) {
    Layout layout;
    for (const std::string& row : drawn.rows) {
        std::string codes;
        for (char letter : row)
            codes += Code(letter);
        layout.rows.push_back(codes);
    }
    std::vector<TileType> kinds;
    for (int i = 0; i < drawn.kinds; ++i)
        kinds.push_back(TileType(int(TileType::Item1) + i));
    Board board(drawn.settings, SeededDraw(drawn.seed));
    board.SetInitialParams(drawn.turns, kinds, layout.TileLines(), drawn.goals);
    board.InitializeLevel(drawn.carried);
    if (drawn.tutorial) board.EnableTutorial();
    // Has to follow InitializeLevel, since the tiles must exist and their random kinds are
    // replaced here. A carried power-up may have taken a letter's cell and is left alone.
    for (int line = 0; line < int(drawn.rows.size()); ++line)
        for (int column = 0; column < int(drawn.rows[line].size()); ++column)
            if (std::isalpha(static_cast<unsigned char>(drawn.rows[line][column])))
                if (const Tile* tile = board.FindTileByIndex(line, column); tile && !tile->IsPowerup())
                    board.ChangeType(tile->id, Kind(drawn.rows[line][column]));
    board.CountPossibleTurns();
    return board;
}

std::vector<std::string> Picture(const Board& board) {
    std::vector<std::string> rows(board.Height(), std::string(board.Width(), '.'));
    for (const Tile& tile : board.Tiles()) {
        if (tile.lineIndex < 0 || tile.lineIndex >= board.Height()) continue;
        char& cell = rows[tile.lineIndex][tile.columnIndex];
        // A tile standing in a top hole shows over the hole.
        if (cell == '.' || cell == '^') cell = Letter(tile);
    }
    return rows;
}

TurnResult PlayTurn(Board& board, int line, int column, RefillResult* refill) {
    TurnResult result = board.DestroySameAdjacentTiles(line, column);
    // A refused tap skips the settling and leaves refill as the caller passed it.
    if (!result.accepted) return result;
    board.DelayedTileRespawn();
    RefillResult settled = board.SpawnNewTiles();
    if (refill) *refill = settled;
    // The gate counts frame time up to the block, and opens on the frame after.
    while (!board.InputAllowed())
        board.UpdateInputGate(FRAME);
    return result;
}

BotGame PlayLevel(const GeneratedLevel& level, std::uint32_t seed, bool tutorial) {
    Board board(PackagedBoardSettings(), SeededDraw(seed));
    level.SetUp(board);
    LevelEndGate gate;
    LevelOutcome outcome = LevelOutcome::Playing;
    board.SetStatusCheck([&](int turns, const GoalsList& goals, int) {
        LevelOutcome checked = gate.Check(turns, goals);
        if (checked != LevelOutcome::Playing) outcome = checked;
    });
    board.InitializeLevel({});
    if (tutorial) board.EnableTutorial();
    while (outcome == LevelOutcome::Playing) {
        std::vector<std::vector<int>> moves = board.FindGroups();
        if (moves.empty()) throw std::logic_error("a settled board without a move");
        int bestScore = -1;
        const Tile* best = nullptr;
        for (const std::vector<int>& move : moves) {
            // The tap is tried on a copy, and the score covers just what it destroys, not what
            // falls or enters afterwards.
            Board trial = board;
            const Tile* tapped = board.FindTile(move.front());
            TurnResult result = trial.DestroySameAdjacentTiles(tapped->lineIndex, tapped->columnIndex);
            int score = int(result.destroyed.size());
            for (const auto& [type, left] : board.Goals()) {
                int cleared = int(std::count_if(result.destroyed.begin(), result.destroyed.end(),
                                                [type](const Tile& t) { return t.type == type; }));
                // Tiles beyond what a goal still needs earn no weight, and a goal already met adds
                // none. Five a tiles with 3 still due score 5 + 10 * 3 = 35.
                score += GOAL_WEIGHT * std::min(std::max(left, 0), cleared);
            }
            // The start at -1 lets the first move win, so best is set; on a tie the earlier group
            // stays. The pointer kept is into board and not into the trial copy, which is gone
            // after this pass.
            if (score > bestScore) {
                bestScore = score;
                best = tapped;
            }
        }
        if (!PlayTurn(board, best->lineIndex, best->columnIndex).accepted)
            throw std::logic_error("a move on the board was refused");
    }
    return {outcome == LevelOutcome::Won, board.TurnsLeft()};
}

}  // namespace match2_testing
