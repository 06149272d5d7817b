// Whether a level of the tile-match game is won, lost or goes on, decided once per end. After a win or a loss the
// board still settles (and may report a board without moves); those later checks are ignored until the level is
// opened again by a continue, a retry or a new level, so that nothing is paid twice and no level is skipped.
#pragma once

#include "Scripts/MiniGames/Match2/board.hpp"

namespace MiniGames::Match2 {

enum class LevelOutcome { Playing, Won, Lost };

// Won when every goal is done (a win takes precedence over the last turn), else lost with no turns left.
LevelOutcome EvaluateStatus(int turnsLeft, const GoalsList& goalsList);

class LevelEndGate {
public:
    // Won or Lost the first time the level ends; Playing while it goes on and for every check after its end.
    LevelOutcome Check(int turnsLeft, const GoalsList& goalsList);
    void Reopen() { ended = false; }
    bool Ended() const { return ended; }

private:
    bool ended = false;
};

}  // namespace MiniGames::Match2
