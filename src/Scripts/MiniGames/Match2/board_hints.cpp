// Which move an idle player is shown: the group that serves a goal best, the biggest group, or a power-up.
#include "Scripts/MiniGames/Match2/board.hpp"

#include <algorithm>

namespace MiniGames::Match2 {

namespace {
// With this many power-ups on the board, and turns to spare, the hint points at one of them.
constexpr int POWERUPS_WORTH_A_HINT = 5;
constexpr int TURNS_TO_SPARE = 2;
// A group this big beats a power-up when no goal group exists.
constexpr std::size_t BIG_GROUP = 7;
// A goal group this small against the biggest group is hinted only when turns run short.
constexpr float SMALL_GOAL_SHARE = 0.2f;
constexpr int FEW_TURNS = 6;
}  // namespace

HintChoice Board::ChooseHint() {
    int powerupCount = 0;
    int lastPowerup = -1;
    std::vector<std::vector<int>> groups = FindGroups(&powerupCount, &lastPowerup);
    int biggest = -1;
    int goalGroup = -1;
    std::size_t biggestSize = 0;
    std::size_t goalSize = 0;
    for (int i = 0; i < int(groups.size()); ++i) {
        const std::vector<int>& group = groups[i];
        const Tile* first = FindTile(group.front());
        if (first->IsPowerup()) continue;
        if (group.size() > biggestSize) {
            biggest = i;
            biggestSize = group.size();
        }
        for (const Goal& goal : goals) {
            auto left = goalsList.find(goal.tileType);
            if (left == goalsList.end() || left->second < 1 || goal.tileType != first->type) continue;
            if (group.size() >= goalSize) {
                goalGroup = i;
                goalSize = group.size();
            }
        }
    }

    int chosen = -1;
    if (isTutorial && lastPowerup >= 0 && !firstPowerupShown) {
        firstPowerupShown = true;
        chosen = lastPowerup;
    } else if (powerupCount >= POWERUPS_WORTH_A_HINT && turnsLeft > TURNS_TO_SPARE) {
        chosen = lastPowerup;
    } else if (goalGroup < 0) {
        if (biggestSize > BIG_GROUP)
            chosen = biggest;
        else if (lastPowerup >= 0)
            chosen = lastPowerup;
        else
            chosen = biggest >= 0 ? biggest : (groups.empty() ? -1 : 0);
    } else if (float(goalSize) / float(biggestSize) <= SMALL_GOAL_SHARE) {
        chosen = turnsLeft < FEW_TURNS ? goalGroup : biggest;
    } else {
        chosen = goalGroup;
    }

    HintChoice hint;
    if (chosen < 0) return hint;
    hint.group = groups[chosen];
    for (const Tile& tile : currentTiles) {
        bool inGroup = std::any_of(groups.begin(), groups.end(), [&](const std::vector<int>& group) {
            return std::find(group.begin(), group.end(), tile.id) != group.end();
        });
        if (!inGroup) hint.greyed.push_back(tile.id);
    }
    return hint;
}

}  // namespace MiniGames::Match2
