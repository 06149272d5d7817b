/*
 * Chooses which needs list the first horse follows and offers a skip that grows it up, raises the
 * room's level, saves the progress and reloads the room.
 */
#include "pets/tutorial_horse.hpp"

#include "economy/gifts/gift_box_controller.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/scenes.hpp"
#include "shell/scenes/scenes_management.hpp"

namespace Room::Pet {

// An empty tutorial list falls back to the regular one, even before the tutorial ends.
std::vector<NeedsData>& TutorialHorse::GetNeedsSequence() {
    return TutorialFinished() || tutorialNeedsSequence.empty() ? needsSequence : tutorialNeedsSequence;
}

void TutorialHorse::FinishTutorial() {
    SetAgeAlpha(1.0f, 0);
    SetHatchConfirmed();
    SetAdultTransitionConfirmed();
    if (GiftBoxProgressHandler* progress = GiftBoxProgressHandler::instance()) {
        progress->SetLevel(TUTORIAL_END_LEVEL);
        progress->AddXp(SKIP_XP, false);
    }
    // Saved before the reload below, so the newly loaded room can read the skipped progress.
    SavedStats::SetStat(PROGRESS_STAT, SKIPPED_PROGRESS);
    if (GiftBoxController* gifts = GiftBoxController::instance()) gifts->UnboxAvailableGifts();
    if (ScenesManagement* scenes = ScenesManagement::instance()) scenes->LoadScene(Scenes::HorsesRoom, true);
}

}  // namespace Room::Pet
