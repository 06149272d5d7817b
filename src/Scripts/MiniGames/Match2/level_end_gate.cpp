/*
 * Judges a level by its remaining turns and goals, and has LevelEndGate pass on a win or a loss
 * only once until it is reopened.
 */
#include "Scripts/MiniGames/Match2/level_end_gate.hpp"

#include <algorithm>

namespace MiniGames::Match2 {

LevelOutcome EvaluateStatus(int turnsLeft, const GoalsList& goalsList) {
    // An empty goal list counts as won, since all_of holds for an empty range.
    bool won = std::all_of(goalsList.begin(), goalsList.end(), [](const auto& goal) { return goal.second <= 0; });
    if (won) return LevelOutcome::Won;
    return turnsLeft <= 0 ? LevelOutcome::Lost : LevelOutcome::Playing;
}

LevelOutcome LevelEndGate::Check(int turnsLeft, const GoalsList& goalsList) {
    if (ended) return LevelOutcome::Playing;
    LevelOutcome outcome = EvaluateStatus(turnsLeft, goalsList);
    ended = outcome != LevelOutcome::Playing;
    return outcome;
}

}  // namespace MiniGames::Match2
