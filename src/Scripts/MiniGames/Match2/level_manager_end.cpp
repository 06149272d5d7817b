// The end of a tile-match level: the status check after every move, the pause before the end screens, the win's
// clearing and payout, the loss's continue offer, the continue itself and the game over's counts.
#include "Scripts/MiniGames/Match2/board_view.hpp"
#include "Scripts/MiniGames/Match2/level_manager.hpp"
#include "Scripts/MiniGames/Match2/pet_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <fmt/format.h>

namespace MiniGames::Match2 {

namespace {
// Without a sounds controller the call does nothing.
void PlaySound(const char* name) {
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(name);
}
}  // namespace

// A level still being played leaves at once. A loss carries no reward; a win works its reward out
// from the turns left, the powerups created and the level's parameters.
void LevelManager::CheckGameStatus(int turnsLeft, const GoalsList& goalsList, int powerupsCreated) {
    LevelOutcome outcome = gate_.Check(turnsLeft, goalsList);
    if (outcome == LevelOutcome::Playing) return;
    if (outcome == LevelOutcome::Lost) {
        OnLevelFinish(false, std::nullopt);
        return;
    }
    // Read before OnLevelFinish moves the record on to the next level. Default parameters are used
    // when the generator has none to give.
    LevelParams params = generator_->GetCurrentLevelParams().value_or(LevelParams{});
    RewardData reward(turnsLeft, powerupsCreated, currentLevel, params);
    OnLevelFinish(true, reward);
}

void LevelManager::OnLevelFinish(bool won, std::optional<RewardData> reward) {
    UpdateInputAllowed();
    // The round is copied now and compared when the delay is over, so a level begun in the
    // meantime is not ended by this one.
    int round = round_;
    if (won && reward && frame) {
        rewardData = reward;
        frame->EndLevel(MiniGameFrame::Phase::Won);
        frame->PayWin(reward->reward);
        // The record moves on with the payment, so that a game closed during the win's clearing does not come back
        // to the same level and pay it again.
        generator_->OnLevelComplete();
    }
    engine::Ref<LevelManager> self(this);
    engine::tween::DelayedCall(*this, tuning.onFinishDelay, [self, won, round] {
        if (!self || self->round_ != round) return;
        if (won)
            self->FinishWin(round);
        else
            self->FinishLoss(round);
    });
}

void LevelManager::FinishWin(int round) {
    // Raised before the events are sent, so the value serves twice: winning level index 4 reports
    // level 5 as completed, and 5 is also the index SpawnLevel uses next.
    currentLevel += 1;
    if (frame) {
        frame->SendLevelCompleted(currentLevel);
        frame->SendGoldGained(rewardData ? rewardData->reward : 0);
        frame->SendTimeWon();
    }
    if (board && board->board) {
        // The powerups are collected before the destroy sequence clears the tiles; BuildLevel
        // gives them to the next board.
        powerupClones = board->board->GetCurrentPowerups();
        board->TileDestroySequence(tuning.destroySequenceDuration);
    }
    engine::Ref<LevelManager> self(this);
    engine::tween::DelayedCall(*this, tuning.destroySequenceDuration, [self, round] {
        // Checked again, because another level may have been started while the tiles were being
        // cleared.
        if (!self || self->round_ != round) return;
        PlaySound("QV-match2-win");
        self->EndScreenPopup(
            [self] {
                if (!self) return;
                if (self->frame) self->frame->ShowWinPopup();
                if (PetController* pet = PetController::instance()) pet->PlayBarkingAnimOnWinScreen();
            },
            round);
    });
}

void LevelManager::ShowOpenGoals() {
    // All slots are hidden first, so that none filled by an earlier loss stays on the screen.
    for (const EndScreenGoal& goal : endScreenGoals)
        if (goal.slot) goal.slot->SetActive(false);
    if (!board || !board->board) return;
    std::vector<std::pair<TileType, int>> open;
    // GoalRecords gives the order and Goals the count still wanted. With 0, 3 and 2 left on three
    // goals, the first is skipped and the other two take slots 0 and 1.
    for (const Goal& goal : board->board->GoalRecords()) {
        auto left = board->board->Goals().find(goal.tileType);
        if (left != board->board->Goals().end() && left->second > 0) open.emplace_back(goal.tileType, left->second);
    }
    // Open goals beyond the number of slots are not shown.
    int shown = int(std::min(open.size(), endScreenGoals.size()));
    for (int i = 0; i < shown; ++i) {
        const EndScreenGoal& slot = endScreenGoals[i];
        if (slot.image) slot.image->sprite = board->GoalSprite(open[i].first);
        if (slot.count) slot.count->text = std::to_string(open[i].second);
        if (!slot.slot) continue;
        slot.slot->SetActive(true);
        if (auto* rect = slot.slot->GetComponent<engine::RectTransform>())
            rect->anchoredPosition.x = BoardView::RowX(i, shown, END_GOAL_STEP);
    }
}

void LevelManager::FinishLoss(int round) {
    PlaySound("QV-match2-lose");
    ShowOpenGoals();
    // The saved flag limits this event to one per level, however often the player continues and
    // loses; ResetLevelStats clears it. A loss does not raise currentLevel, so index 4 is reported
    // as 5.
    if (adWasWatched && SavedStats::GetStat(LOST_AFTER_AD_SENT, 0) == 0) {
        SavedStats::SetStat(LOST_AFTER_AD_SENT, 1);
        GoogleEventsManager::SendCustomEvent(MiniGameFrame::CATEGORY, DIFFICULT_LEVELS,
                                             fmt::format("{}_level_lost_after_ad", currentLevel + 1));
    }
    engine::Ref<LevelManager> self(this);
    EndScreenPopup(
        [self] {
            if (self && self->frame) self->frame->LevelLost();
        },
        round);
}

// Both end screens come through here. With a finish delay of 2 s the play area fades for 1.1 s and
// the screen opens at 1.7 s, so the board has vanished before anything covers it.
void LevelManager::EndScreenPopup(std::function<void()> show, int round) {
    SetActiveGameArea(false, tuning.onFinishDelay * PET_SOUND_FADE_PART);
    engine::Ref<LevelManager> self(this);
    engine::tween::DelayedCall(*this, tuning.onFinishDelay * SCREEN_PART, [self, show, round] {
        if (!self || self->round_ != round) return;
        // The goals and the play area are put away before the screen is shown, and the board's
        // objects are switched off last.
        self->SetActiveGameCanvas(false);
        show();
        if (self->board) self->board->SetActiveSceneObjects(false);
    });
}

// The continue after a completed ad: 7 more turns on a board that has a move, and the level open again.
void LevelManager::PartialRestart() {
    // Remembered until the next level is spawned, so that FinishLoss can tell a loss after an ad
    // from a plain one.
    adWasWatched = true;
    SetActiveGameCanvas(true);
    if (board && board->board) {
        board->SetActiveSceneObjects(true);
        board->ContinueAfterLoss(CONTINUE_TURNS);
    }
    // The gate is reopened before the input is worked out, because UpdateInputAllowed keeps input
    // off while the level counts as ended. The round stays the same, as it is still the same
    // level.
    gate_.Reopen();
    UpdateInputAllowed();
}

void LevelManager::OnGameOver() {
    rewardData = RewardData{};
    rewardData->reward = MiniGameFrame::CONSOLATION_COINS;
    // The count is saved and outlives a retry. The first loss sends nothing; the second and each
    // later one send the event.
    int losses = SavedStats::GetStat(LOSE_COUNTER, 0) + 1;
    SavedStats::SetStat(LOSE_COUNTER, losses);
    if (losses >= 2)
        GoogleEventsManager::SendCustomEvent(MiniGameFrame::CATEGORY, DIFFICULT_LEVELS,
                                             fmt::format("{}_level_lost_twice_or_more", currentLevel + 1));
}

}  // namespace MiniGames::Match2
