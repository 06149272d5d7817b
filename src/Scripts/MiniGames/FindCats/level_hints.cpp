// The hidden-cat search's hints: the hint button's rewarded ad, the sparkle and the camera's move to the next cat
// still hidden, the tutorial hand of the first level, and the reset of the timers when a cat is found.
#include "Scripts/MiniGames/FindCats/camera_movement_controller.hpp"
#include "Scripts/MiniGames/FindCats/cat.hpp"
#include "Scripts/MiniGames/FindCats/level_manager.hpp"
#include "Scripts/MiniGames/FindCats/magician_bunny_controller.hpp"
#include "ads/ad_location.hpp"
#include "ads/panels/no_ads_panel.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/selectable.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/ui/pulsate.hpp"

#include <fmt/format.h>

namespace MiniGames::FindCats {
namespace {
constexpr const char* HINT_ANIMATION = "Hint";
}  // namespace

bool LevelManager::AnyTutorialHandActive() const {
    for (const auto& cat : bunniesInLevel)
        if (cat && cat->TutorialHandActive()) return true;
    return false;
}

// Picks the first untapped cat in list order, the same choice GiveHint makes, and does nothing
// when all were tapped.
void LevelManager::EnableTutorialHand() {
    for (const auto& cat : bunniesInLevel)
        if (cat && !cat->wasClicked) {
            cat->EnableTutorialHand();
            return;
        }
}

void LevelManager::DisableTutorialHands() {
    for (const auto& cat : bunniesInLevel)
        if (cat) cat->DisableTutorialHand();
}

// Takes away the pulse, the hint hand and the tutorial hands, and restarts the idle clock.
// Clearing pulsatingActivated lets Update start the pulse again after the next wait.
void LevelManager::ResetHints() {
    if (hintButton)
        if (auto* pulse = hintButton->object().GetComponent<Pulsate>()) pulse->StopPulsate();
    timeSinceLastBunnyFound = 0;
    pulsatingActivated = false;
    if (hintHand) hintHand->SetActive(false);
    DisableTutorialHands();
}

void LevelManager::GiveHintForAd() {
    if (IsGamePaused() || waitingForHintAd_ || !HintButtonInteractable()) return;
    if (!GameManager::showRewarded) {
        GiveHint(true);
        return;
    }
    // Raised before the ad is asked for: if the callback ran at once, raising it afterwards would
    // leave it set and block every later request.
    waitingForHintAd_ = true;
    engine::Ref<LevelManager> self(this);
    bool shown =
        NoAdsPanel::ShowRewardedAd(Norvale::AdLocation::KEYWORD_INCREASE_STATUS.keyword(), [self](bool completed) {
            // The manager may be gone by the time the ad ends, so the callback tests its Ref
            // first.
            if (self) self->GiveHint(completed);
        });
    if (!shown) waitingForHintAd_ = false;
}

// Runs when the ad ends, or directly when rewarded ads are off. The wait is cleared before
// completed is tested, so an ad broken off still lets the player ask again.
void LevelManager::GiveHint(bool completed) {
    waitingForHintAd_ = false;
    if (!completed) return;
    GoogleEventsManager::SendCustomEvent("Ads", "Rewarded", "find_cats_hint");
    GoogleEventsManager::SendCustomEvent(MiniGameFrame::CATEGORY, "Find Cats",
                                         fmt::format("ad_watched_on_level_{}", visibleLevelIndex));
    // Tested again because the level may have ended since the hint was asked for.
    if (gamePaused) return;
    // A cat already tapped may still be on its way to the hat: the hint points at the first one still hidden.
    for (const auto& cat : bunniesInLevel) {
        if (!cat || cat->wasClicked) continue;
        // This also halts the idle prompts, since Update returns early while the button is off.
        DisableHintButton();
        cat->EnableHint();
        if (auto* magician = MagicianBunnyController::instance()) magician->PlayAnimation(HINT_ANIMATION, true);
        if (auto* camera = CameraMovementController::instance()) camera->MoveCameraToBunny(*cat);
        return;
    }
}

void LevelManager::DisableHintButton() {
    SetHintButtonInteractable(false);
    ResetHints();
}

// Leaves the button as it is when the level is over or every cat still listed was tapped: with two
// cats both on their way to the hat, a hint would have no target.
void LevelManager::EnableHintButton() {
    if (gamePaused) return;
    for (const auto& cat : bunniesInLevel)
        if (cat && !cat->wasClicked) {
            SetHintButtonInteractable(true);
            return;
        }
}

void LevelManager::DisableAllHints() {
    for (const auto& cat : bunniesInLevel)
        if (cat) cat->DisableHint();
}

void LevelManager::SetHintButtonInteractable(bool interactable) {
    if (hintButton) hintButton->interactable = interactable;
}

// A missing button counts as not interactable, so GiveHintForAd refuses and Update's idle timer
// stands still.
bool LevelManager::HintButtonInteractable() const {
    return hintButton && hintButton->interactable;
}

}  // namespace MiniGames::FindCats
