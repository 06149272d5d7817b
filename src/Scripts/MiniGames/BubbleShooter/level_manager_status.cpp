// The ball-throw game's goals, its win and loss, the reward's count-up and the two balls given for a watched ad.
#include "Scripts/MiniGames/BubbleShooter/ball.hpp"
#include "Scripts/MiniGames/BubbleShooter/level_manager.hpp"
#include "Scripts/MiniGames/BubbleShooter/targets.hpp"
#include "Scripts/MiniGames/BubbleShooter/trajectory.hpp"
#include "Scripts/MiniGames/Common/double_coins_controller.hpp"
#include "Scripts/MiniGames/Common/particle_burst.hpp"
#include "economy/player_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/render/sprites.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/animation/tween_animator.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "shell/ui/pulsate.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>

namespace MiniGames::BubbleShooter {
namespace {
void PlaySound(const char* name) {
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(name);
}

// Gives null both for an index past the end and for an empty reference, so callers need no special
// case when a scene has fewer widgets than the level has goals.
template <class T>
T* Slot(const std::vector<engine::Ref<T>>& list, std::size_t index) {
    return index < list.size() ? list[index].get() : nullptr;
}

void ShowIcon(engine::Image* icon, const engine::Sprite* picture) {
    if (!icon) return;
    icon->sprite = picture;
    icon->SetNativeSize();
}
}  // namespace

void LevelManager::PrepareGoals() {
    goalsList.clear();
    if (!currentLevel) return;
    const std::vector<GoalInfo>& goals = currentLevel->GetGoals();
    for (const GoalInfo& goal : goals)
        goalsList[goal.goal.targetType] = goal.amount;
    // Slots beyond the level's goals are hidden: with 2 goals and 4 thumbnails, slots 2 and 3 are
    // switched off.
    for (std::size_t slot = goals.size(); slot < goalsThumbnails.size(); ++slot) {
        if (engine::Image* icon = Slot(goalsThumbnails, slot)) icon->object().SetActive(false);
        if (engine::Image* icon = Slot(goalsThumbnailsLost, slot)) icon->object().SetActive(false);
    }
    UpdateUserInterface(goalsList, true);
}

// Walks the level's goal list and not the map, because slot i of each widget list belongs to goal
// i while the map is sorted by type. A type missing from the map counts as 0 remaining.
void LevelManager::UpdateUserInterface(const std::map<TargetType, int>& goals, bool initial) {
    if (!currentLevel) return;
    const std::vector<GoalInfo>& levelGoals = currentLevel->GetGoals();
    for (std::size_t i = 0; i < levelGoals.size(); ++i) {
        auto found = goals.find(levelGoals[i].goal.targetType);
        int remaining = found == goals.end() ? 0 : found->second;
        engine::Text* count = Slot(goalsAmountsTexts, i);
        // The old number is read back from the caption to tell which goal changed: with "3" shown
        // and 2 remaining, the icon pulses. A finished goal's caption is empty, so later hits on
        // that type do not pulse it again.
        if (count && !count->text.empty() && !initial) {
            int shown = 0;
            std::from_chars(count->text.data(), count->text.data() + count->text.size(), shown);
            if (shown != remaining)
                if (TweenAnimator* pulse = Slot(goalsAnimators, i)) pulse->PerformTween(0);
        }
        engine::Object* tick = Slot(goalsCheckMarks, i);
        engine::Image* lostIcon = Slot(goalsThumbnailsLost, i);
        if (remaining <= 0) {
            if (count) count->text.clear();
            if (tick) tick->SetActive(true);
            if (lostIcon) lostIcon->object().SetActive(false);
            continue;
        }
        if (tick) tick->SetActive(false);
        const engine::Sprite* picture = engine::Sprites::Find(levelGoals[i].goal.thumbnail);
        ShowIcon(Slot(goalsThumbnails, i), picture);
        ShowIcon(lostIcon, picture);
        if (count) count->text = std::to_string(remaining);
        if (engine::Text* lostCount = Slot(goalsAmountsTextsLost, i)) lostCount->text = std::to_string(remaining);
    }
}

void LevelManager::UpdateGoals(const Target& targetHit) {
    auto found = goalsList.find(targetHit.GetTargetType());
    if (found == goalsList.end()) return;
    // More hits than the goal asks for take the count below zero, which is why the checks on it
    // use > 0 or <= 0 and not equality.
    --found->second;
    UpdateUserInterface(goalsList, false);
    CheckGameStatus();
}

// Out-of-range indexes are clamped: with 3 goals, 5 gives the last and -1 the first. Null means
// there is no level or it has no goals.
const GoalInfo* LevelManager::GetGoalInfo(int goalIndex) const {
    if (!currentLevel || currentLevel->GetGoals().empty()) return nullptr;
    const std::vector<GoalInfo>& goals = currentLevel->GetGoals();
    return &goals[std::size_t(std::clamp(goalIndex, 0, int(goals.size()) - 1))];
}

bool LevelManager::CanSpawnPowerUps() const {
    return currentLevel && currentLevel->CanSpawnPowerUps();
}

// The ball joins the list before the check. Otherwise the last ball would leave ballsLeft at 0
// with nothing in flight, and the level would be lost just as that ball is added.
void LevelManager::AddBallToList(Ball& ball) {
    --ballsLeft;
    activeBalls.emplace_back(&ball);
    CheckGameStatus();
}

// A ball's leaving can decide the level, since both win and loss wait for an empty list.
void LevelManager::RemoveBallFromList(Ball& ball) {
    std::erase_if(activeBalls, [&ball](const engine::Ref<Ball>& each) { return !each || each.get() == &ball; });
    CheckGameStatus();
}

// Recomputes the state from the counts on each call. Completing the goals hides the aim and the
// held ball at once, but the win waits until the balls in flight are gone. The loss waits too, as
// the last ball may still complete a goal: with ballsLeft at 0 and one active ball, nothing is
// decided until RemoveBallFromList calls back here.
void LevelManager::CheckGameStatus() {
    if (ballsLeftText) ballsLeftText->text = std::to_string(std::max(0, ballsLeft));
    goalComplete = std::none_of(goalsList.begin(), goalsList.end(), [](const auto& goal) { return goal.second > 0; });
    std::erase_if(activeBalls, [](const engine::Ref<Ball>& each) { return !each; });
    if (goalComplete) {
        if (Trajectory* preview = Trajectory::instance()) preview->HideAllPoints();
        if (Ball* held = currentBall.get(); held && !held->GetThrown()) held->object().SetActive(false);
        if (activeBalls.empty()) WinLevel();
        return;
    }
    if (!gamePaused && ballsLeft <= 0 && activeBalls.empty()) LoseLevel();
}

void LevelManager::WinLevel() {
    // A level ends once; a late status check after the end changes nothing.
    if (frame && !frame->EndLevel(MiniGameFrame::Phase::Won)) return;
    PlaySound(WIN_SOUND);
    gamePaused = true;
    reward = currentLevel ? LevelReward(currentLevel->GetDifficulty(), ballsLeft) : 0;
    if (frame) frame->PayWin(reward);
    if (frame) frame->SendGoldGained(reward);
    CountUpReward();
    if (frame) frame->ShowWinPopup();
    if (frame) frame->SendTimeWon();
    // visibleLevelIndex counts from 1, so it equals the next level's index counted from 0: winning
    // LEVEL 5, which was stored as 4, stores 5, and StartLevel then shows LEVEL 6.
    SavedStats::SetStat(LEVEL_STAT, visibleLevelIndex);
    if (MiniGameFrame::ReportsLevel(visibleLevelIndex))
        GoogleEventsManager::SendCustomEvent(MiniGameFrame::CATEGORY, LABEL,
                                             fmt::format("{}_level_completed", visibleLevelIndex),
                                             GoogleEventsManager::PlayTimeSeconds());
    PauseGame();
}

void LevelManager::LoseLevel() {
    // This test stands before the payment, so a call after the level has ended adds no coins.
    if (frame && frame->phase != MiniGameFrame::Phase::Playing) return;
    if (PlayerController* wallet = PlayerController::instance()) {
        wallet->IncreaseMoney(CONSOLATION_COINS, false);
        wallet->ShowMoney();
    }
    if (coinsEarnedGameOver) coinsEarnedGameOver->text = fmt::format("+{}", CONSOLATION_COINS);
    PlaySound(LOSE_SOUND);
    gamePaused = true;
    PauseGame();
    if (frame) frame->LevelLost();
}

void LevelManager::CountUpReward() {
    int amount = reward;
    engine::Ref<LevelManager> self(this);
    auto shown = std::make_shared<int>(0);
    if (coinsEarned) coinsEarned->text = std::to_string(0);
    // With the defaults the count runs for 1.6 - 0.4 = 1.2 seconds; a scoreCountDuration below the
    // tail gives 0 and not a negative time.
    engine::tween::Value(object(), 0.0f, 1.0f, std::max(0.0f, scoreCountDuration - COUNT_UP_TAIL),
                         [self, amount, shown](float value) {
                             if (!self) return;
                             // Truncation makes the number step in whole coins: for a reward of
                             // 10, a value of 0.35 shows 3. The coin is pulsed only when the
                             // number rises above the highest shown so far, not on each tween
                             // step.
                             int now = int(float(amount) * value);
                             if (self->coinsEarned) self->coinsEarned->text = std::to_string(now);
                             if (now <= *shown) return;
                             *shown = now;
                             self->AnimateCoinGain(COIN_PULSE_DURATION, COIN_PULSE_SCALE);
                         })
        .IgnoreTimeScale()
        .OnComplete([self] {
            if (!self) return;
            for (const engine::Ref<Pulsate>& pulse : self->pulsateList)
                if (pulse) pulse->SetEnabled(false);
        });
}

void LevelManager::AnimateCoinGain(float duration, float scaleRatio) {
    // A pulse still running is left alone: its scale is midway, and taking that for the resting
    // scale would leave the coin larger after the pulse.
    if (!coinVisual || engine::tween::IsTweening(*coinVisual)) return;
    if (coinsParticles)
        PlayBurst(*coinsParticles, coinsParticlesContainer ? &coinsParticlesContainer->transform() : nullptr);
    glm::vec3 scale = coinVisual->transform().localScale();
    engine::Ref<engine::Object> coin = coinVisual;
    // With the constants CountUpReward passes, growing to 1.5 times and shrinking back take 0.275
    // seconds each.
    engine::tween::Scale(coinVisual->transform(), scale * scaleRatio, duration * 0.5f)
        .IgnoreTimeScale()
        .OnComplete([coin, scale, duration] {
            if (coin) engine::tween::Scale(coin->transform(), scale, duration * 0.5f).IgnoreTimeScale();
        });
}

// Adds no balls itself; the giveExtraChance callback set in Start does that.
void LevelManager::GiveAdditionalMovesForAd() {
    if (frame) frame->OnWatchAdClicked();
}

void LevelManager::GiveAdditionalMoves(bool completed) {
    if (frame) frame->AfterAdMethod(completed);
}

void LevelManager::SendLoseEvent() {
    GoogleEventsManager::SendCustomEvent(MiniGameFrame::CATEGORY, LABEL, "session_time_lost", int(PlayTime()));
}

}  // namespace MiniGames::BubbleShooter
