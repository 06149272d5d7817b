/*
 * Switches a card between its looks by turning parts on and off, runs its countdown and pays its
 * coins. A look sets only the parts it needs, so the controller calls Reset before choosing one.
 * When the countdown ends, Update makes the card available and tells DailyBonusController, which
 * then accepts a claim. Claim itself does not check eligibility; CollectDailyBonus does that
 * before calling it.
 */
#include "economy/daily_bonus/daily_bonus_card.hpp"

#include "economy/daily_bonus/daily_bonus_controller.hpp"
#include "economy/player_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

#include <fmt/format.h>

#include <cmath>

namespace {
void Show(const engine::Ref<engine::Object>& part, bool shown) {
    if (part) part->SetActive(shown);
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool interactable) {
    if (button) button->interactable = interactable;
}
}  // namespace

std::string DailyBonusCard::CountdownText(double _seconds) {
    // Rounding up keeps 00:00:01 on show until the time has run out, and negative values become 0.
    // For example, 3661.2 s becomes 3662 and reads 01:01:02.
    int total = std::max(0, static_cast<int>(std::ceil(_seconds)));
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

void DailyBonusCard::Reset() {
    Show(lockedImage, false);
    Show(claimedImage, false);
    Show(baseOutline, false);
    Show(availableOutline, false);
    Show(tomorrowText, false);
    SetInteractable(collectButton, false);
}

void DailyBonusCard::SetLocked() {
    Show(lockedImage, true);
    Show(baseOutline, true);
}

void DailyBonusCard::SetTomorrow(double _timeLeft) {
    // Set before ShowCountdown, which reads it for the first text.
    timeLeft = _timeLeft;
    timerEnabled = true;
    Show(tomorrowText, true);
    ShowCountdown();
    SetLocked();
}

void DailyBonusCard::SetAvailable() {
    Show(availableOutline, true);
    Show(baseOutline, false);
    Show(lockedImage, false);
    SetInteractable(collectButton, true);
    if (DailyBonusController* controller = DailyBonusController::instance()) controller->SetEligibleForDailyBonus();
}

void DailyBonusCard::SetClaimed() {
    SetInteractable(collectButton, false);
    Show(claimedImage, true);
    Show(baseOutline, true);
    Show(availableOutline, false);
    Show(contentImage, false);
}

void DailyBonusCard::Claim() {
    // A card without coins skips the wallet and the counter but still plays its particles and
    // becomes claimed.
    if (coinsToGive != 0) {
        if (PlayerController* wallet = PlayerController::instance()) wallet->PerformMoneyAddition(coinsToGive);
        if (moneyPanelCanvas) {
            moneyPanelCanvas->sortingOrder = RAISED_COUNTER_ORDER;
            engine::Ref<engine::Canvas> counter = moneyPanelCanvas;
            // Ignoring the time scale returns the counter to its own order even while the game is
            // paused.
            engine::tween::DelayedCall(*this, RAISED_COUNTER_SECONDS, [counter] {
                if (counter) counter->sortingOrder = COUNTER_ORDER;
            }).IgnoreTimeScale();
        }
    }
    if (collectParticles) collectParticles->Play();
    SetClaimed();
}

void DailyBonusCard::Update() {
    if (!timerEnabled) return;
    timeLeft -= engine::Time::delta();
    if (timeLeft > 0) {
        ShowCountdown();
        return;
    }
    // Cleared first, so the card becomes available once and not on every later frame.
    timerEnabled = false;
    Show(tomorrowText, false);
    SetAvailable();
}

void DailyBonusCard::ShowCountdown() {
    if (!tomorrowText) return;
    engine::Text* label = tomorrowText->GetComponent<engine::Text>();
    if (!label) label = tomorrowText->GetComponentInChildren<engine::Text>(true);
    if (label) label->text = CountdownText(timeLeft);
}
