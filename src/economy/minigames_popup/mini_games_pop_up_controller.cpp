/*
 * Switches groups of scene objects by the rooms' saved levels and the selected tab.
 * EnableMiniGames reads the levels anew and then opens the games tab, while the two tab methods
 * leave the locks as they were. ShowTab sets texts, tabs and button pictures from one flag, so the
 * two sides stay opposite.
 */
#include "economy/minigames_popup/mini_games_pop_up_controller.hpp"

#include "engine/core/object.hpp"
#include "engine/ui/image.hpp"
#include "framework/persistence/saved_stats.hpp"

namespace {
// An unset reference is skipped, so a pop-up may leave a part out.
void Show(const engine::Ref<engine::Object>& part, bool shown) {
    if (part) part->SetActive(shown);
}

void Lock(const engine::Ref<engine::Object>& locks, const engine::Ref<engine::Object>& playButtons,
          const char* levelKey) {
    // A room with no saved level counts as 0 and stays locked; level 2 is still locked, level 3
    // opens.
    bool open = SavedStats::GetStat(levelKey, 0) >= MiniGamesPopUpController::MIN_LEVEL_FOR_ROOM_GAMES;
    Show(locks, !open);
    Show(playButtons, open);
}
}  // namespace

void MiniGamesPopUpController::EnableMiniGames() {
    Lock(horsesLocks, horsesPlayButtons, HORSES_LEVEL_KEY);
    // The bears' games follow the bears room's level in the same way.
    Lock(bearsLocks, bearsPlayButtons, BEARS_LEVEL_KEY);
    EnableMiniGamesTab();
}

void MiniGamesPopUpController::EnableMiniGamesTab() {
    ShowTab(true);
}

void MiniGamesPopUpController::EnableAwardsTab() {
    ShowTab(false);
}

void MiniGamesPopUpController::ShowTab(bool _miniGames) {
    Show(miniGamesText, _miniGames);
    Show(miniGamesTab, _miniGames);
    Show(awardsText, !_miniGames);
    Show(awardsTab, !_miniGames);
    if (miniGamesButton)
        miniGamesButton->sprite = _miniGames ? activeMiniGamesButtonSprite : inactiveMiniGamesButtonSprite;
    if (awardsButton) awardsButton->sprite = _miniGames ? inactiveAwardsButtonSprite : activeAwardsButtonSprite;
}
