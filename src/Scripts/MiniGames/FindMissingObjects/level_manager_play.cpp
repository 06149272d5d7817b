// The search in the box and the level's end: right and wrong taps, the hearts, the extra heart for an ad, the win,
// the pause and the developer's level jump.
#include "Scripts/MiniGames/Common/level_jump.hpp"
#include "Scripts/MiniGames/FindMissingObjects/difficulty.hpp"
#include "Scripts/MiniGames/FindMissingObjects/items.hpp"
#include "Scripts/MiniGames/FindMissingObjects/level_manager.hpp"
#include "Scripts/MiniGames/FindMissingObjects/racoon_controller.hpp"
#include "Scripts/MiniGames/FindMissingObjects/transition_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <fmt/format.h>

namespace MiniGames::FindMissingObjects {
namespace {
constexpr float kHeartFade = 0.5f;
constexpr float kBrokenHeartAlpha = 0.5f;
constexpr float kHeartRegrow = 0.5f;

void PlayOneShot(const char* name) {
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(name);
}
}  // namespace

// The tapped item is remembered in clickedDroppedItems, from which ReturnItemsToTable later flies
// it back. The hint is revealed before the test for the last target, so the final find shows up
// there as well.
void LevelManager::OnCorrectItemClicked(DroppedItem& item) {
    --targetsLeft;
    clickedDroppedItems.emplace_back(&item);
    engine::log::Info("--- On correct item clicked | targetsLeft: {}", targetsLeft);
    PlayOneShot("QV-findMissing-click-item-correct");
    if (RacoonController* racoon = RacoonController::instance()) racoon->ReactToCorrectClick();
    if (CatController* cat = CatController::instance()) cat->ReactToCorrectClick();
    RevealHint(item.GetSprite());
    if (targetsLeft > 0) return;
    engine::log::Info("Stage complete!");
    // Taps are closed off before the way out of the box begins, so no further tap is taken as a
    // find or costs a heart during it.
    inputAllowed = false;
    if (TransitionController* transition = TransitionController::instance()) transition->TransitionOutOfBox();
}

// Hints fill in list order, whichever item was found: the first one that can still be revealed
// takes the sprite, and the loop ends there. With none left nothing happens.
void LevelManager::RevealHint(const engine::Sprite* sprite) {
    for (auto& hint : itemHintsUI) {
        if (!hint || !hint->CanBeRevealed()) continue;
        if (itemRevealParticles) {
            engine::Object& burst = engine::Instantiate(*itemRevealParticles, &hint->transform());
            burst.SetActive(true);
        }
        hint->RevealItem(sprite);
        return;
    }
}

void LevelManager::OnWrongItemClicked() {
    engine::log::Info("--- On wrong item clicked | current lives: {}", currentLives);
    PlayOneShot("QV-findMissing-click-item-wrong");
    if (RacoonController* racoon = RacoonController::instance()) racoon->ReactToWrongClick();
    if (CatController* cat = CatController::instance()) cat->ReactToWrongClick();
    // Read before HideLivesImage lowers the count. Testing for 1 rather than for 0 afterwards also
    // means that a call with no lives left does not lose the level a second time.
    bool last = currentLives == 1;
    HideLivesImage();
    if (!last) return;
    inputAllowed = false;
    engine::log::Info("Game lost! No more lives left");
    PlayOneShot("JQV-bubbleShooter-lose");
    if (RacoonController* racoon = RacoonController::instance()) racoon->HideFromBox(afterLoseDelay);
    if (CatController* cat = CatController::instance()) cat->HideFromBox(afterLoseDelay);
    // The consolation amount is set now, so it is in place when the delayed LevelLost runs.
    CalculateRewards(false);
    engine::Ref<LevelManager> self(this);
    engine::tween::DelayedCall(*this, afterLoseDelay, [self] {
        // The continue offer, with its ring; its end pays the consolation and opens the game over.
        if (self && self->frame) self->frame->LevelLost();
    });
}

// Hearts break from the end of the list: with three lives the image at index 2 goes first. The
// count drops even if that image is missing, so the lives do not depend on the pictures.
void LevelManager::HideLivesImage() {
    if (currentLives <= 0) return;
    std::size_t at = std::size_t(currentLives - 1);
    if (at < livesImages.size() && livesImages[at]) {
        engine::Image& heart = *livesImages[at];
        if (brokenHeartImage) heart.sprite = brokenHeartImage;
        engine::Ref<engine::Image> held(&heart);
        engine::tween::Value(heart.object(), 1.0f, kBrokenHeartAlpha, kHeartFade, [held](float alpha) {
            if (held) held->color.a = alpha;
        });
    }
    --currentLives;
}

// Takes the level up again after a loss with a single heart. The finds and targetsLeft are left
// alone, so the search goes on where it stopped.
void LevelManager::PartialRestart() {
    currentLives = 1;
    if (!livesImages.empty() && livesImages.front()) {
        engine::Image& heart = *livesImages.front();
        // The fade of the breaking heart has to end first, or it would go on writing its alpha
        // over the restored colour.
        engine::tween::Cancel(heart.object());
        heart.sprite = wholeHeartImage;
        heart.color = engine::Color::White();
        heart.transform().SetLocalScale(glm::vec3(0.0f));
        engine::tween::Scale(heart.transform(), initialLivesImageScale, kHeartRegrow).Ease(engine::Ease::OutBack);
    }
    if (RacoonController* racoon = RacoonController::instance()) racoon->ShowInsideBox();
    if (CatController* cat = CatController::instance()) cat->ShowInsideBox();
    inputAllowed = true;
}

// Fills rewardAmount, which OnLevelComplete pays out, so it has to run before PayWin. A win
// depends on the hearts still left and on a random share, so two calls can give different amounts.
void LevelManager::CalculateRewards(bool won) {
    if (!won) {
        rewardAmount = LOSS_REWARD;
        return;
    }
    DifficultyController* difficulty = DifficultyController::instance();
    Difficulty level = difficulty ? difficulty->GetLevelDifficulty(actualLevelIndex) : Difficulty::Easy;
    rewardAmount = WinReward(level, currentLives, engine::random::Value());
}

void LevelManager::OnJuicerSequenceFinished() {
    OnLevelComplete();
}

// Stores the progress, fixes the reward and closes the level at once; the win screen follows after
// afterWinDelay. The phase test at the top turns away a second call once the frame has left
// Playing.
void LevelManager::OnLevelComplete() {
    if (frame && frame->phase != MiniGameFrame::Phase::Playing) return;
    engine::log::Info("On level complete");
    // Kept because currentLevel moves on in the next line. When level 4 is won, 5 is saved and
    // reported, and the screen gets 4 and shows it as "LEVEL 5".
    int won = currentLevel;
    ++currentLevel;
    SavedStats::SetStat(LEVEL_STAT, currentLevel);
    // Both belong to the level just won, so the next one starts with no sprite offset and no
    // recorded loss.
    SavedStats::SetStat(OFFSET_STAT, 0);
    SavedStats::SetStat(LOST_STAT, 0);
    CalculateRewards(true);
    inputAllowed = false;
    engine::Ref<LevelManager> self(this);
    // The level is over at once, so that a pause or a resize cannot lose or pay it again; the pop-up comes later.
    if (frame && frame->EndLevel(MiniGameFrame::Phase::Won)) {
        frame->PayWin(rewardAmount);
        frame->SendLevelCompleted(currentLevel);
        frame->SendGoldGained(rewardAmount);
        frame->SendTimeWon();
    }
    engine::tween::DelayedCall(*this, afterWinDelay, [self, won] {
        if (self) self->EnableWinScreen(won);
    });
}

void LevelManager::EnableWinScreen(int won) {
    if (auto* sounds = Sounds::SoundsController::instance())
        sounds->PlayOnce("JQV-bubbleShooter-win", false, audioSource ? audioSource.get() : nullptr, 0.0f);
    if (gameWonLevelText) gameWonLevelText->text = fmt::format("LEVEL {}", won + 1);
    if (frame) frame->ShowWinPopup();
}

// Sets the time scale to zero and pauses the effect sources; isPaused also makes
// RotateConveyorGears stop the belt hum. The cat slides out just when the box is open, and
// OnResume undoes each step under the same condition.
void LevelManager::OnPause() {
    isPaused = true;
    engine::Time::SetScale(0.0f);
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PauseEffectsSources();
    CatController* cat = CatController::instance();
    if (cat) cat->FadeOut();
    TransitionController* transition = TransitionController::instance();
    if (cat && transition && transition->isInsideBox) cat->HideFromBox(CatController::FADE_SECONDS);
}

void LevelManager::OnResume() {
    isPaused = false;
    engine::Time::SetScale(1.0f);
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->UnPauseEffectsSources();
    CatController* cat = CatController::instance();
    if (cat) cat->FadeIn();
    TransitionController* transition = TransitionController::instance();
    if (cat && transition && transition->isInsideBox) {
        engine::log::Info("is in box.... show cat!");
        cat->ShowInsideBox();
    }
}

void LevelManager::OnDestroy() {
    // A scene left while paused does not leave the next one standing still.
    if (isPaused) engine::Time::SetScale(1.0f);
    MiniGameBaseManager::OnDestroy();
}

// The level goes through the saved stats: they are written first, and the scene is then loaded
// anew. Negative numbers become 0. A number past the last definition is stored unchanged, as
// CalculateActualLevelIndex can fold it back into range.
void LevelManager::SpawnSpecificLevel(int level) {
    SavedStats::SetStat(OFFSET_STAT, 0);
    SavedStats::SetStat(LOST_STAT, 0);
    if (level < 0) {
        engine::log::Error("Cannot load level: {} as there's no such level, loading lvl 0", level);
        level = 0;
    }
    SavedStats::SetStat(LEVEL_STAT, level);
    if (ScenesManagement* scenes = ScenesManagement::instance()) scenes->LoadScene(Scenes::FindMissingObjects, true);
}

// Nothing is counted here, because OnLevelComplete has already saved the next level.
void LevelManager::OnNextLevelClicked() {
    if (ScenesManagement* scenes = ScenesManagement::instance()) scenes->LoadScene(Scenes::FindMissingObjects, true);
}

// Text that yields no level index is ignored, and the running level goes on untouched.
void LevelSpawnButton::SpawnLevel() {
    if (!levelInput) return;
    std::optional<int> level = LevelIndexForTyped(levelInput->text());
    if (!level) return;
    if (LevelManager* manager = LevelManager::instance()) manager->SpawnSpecificLevel(*level);
}

}  // namespace MiniGames::FindMissingObjects
