/*
 * Links console toggles to developer switches. The base class connects the toggle in Awake, sets
 * it from StateShown in Start, and sends each change through Toggle to OnToggleOn or OnToggleOff.
 * The scene rows go through the current CheatsController, the logging row through
 * LogWrapperManager, and the last two rows set a GameManager flag and save a stat.
 */
#include "diagnostics/cheats/settings_views.hpp"

#include "diagnostics/cheats/cheats_controller.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/toggle.hpp"
#include "framework/logging/log_wrapper_manager.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/game_manager.hpp"

namespace Testing {
namespace {
// Looked up at every call, so a row follows whichever controller is current. With none, a row
// shows off and flipping it changes no switch.
CheatsController* Scene() {
    return CheatsController::instance();
}
}  // namespace

void DebugTabView::Awake() {
    if (!toggle) return;
    engine::Ref<DebugTabView> self(this);
    toggle->onValueChanged.Connect(self, [self](bool) {
        if (self) self->Toggle();
    });
}

void DebugTabView::Start() {
    // A notifying set could run Toggle and so write the switch's state again merely because the
    // row started.
    if (toggle) toggle->SetIsOnWithoutNotify(StateShown());
}

void DebugTabView::Toggle() {
    // Reads the toggle itself, as the event's value is dropped; a missing toggle counts as off.
    if (toggle && toggle->isOn())
        OnToggleOn();
    else
        OnToggleOff();
}

bool CheatsView::StateShown() const {
    return Scene() && Scene()->cheatsEnabled;
}
void CheatsView::OnToggleOn() {
    if (Scene()) Scene()->EnableCheats();
}
void CheatsView::OnToggleOff() {
    if (Scene()) Scene()->DisableCheats();
}

bool MarketingView::StateShown() const {
    return Scene() && Scene()->marketingEnabled;
}
void MarketingView::OnToggleOn() {
    if (Scene()) Scene()->EnableMarketing();
}
void MarketingView::OnToggleOff() {
    if (Scene()) Scene()->DisableMarketing();
}

bool FpsTrackingView::StateShown() const {
    return Scene() && Scene()->fpsTrackingEnabled;
}
void FpsTrackingView::OnToggleOn() {
    if (Scene()) Scene()->EnableFpsTracking();
}
void FpsTrackingView::OnToggleOff() {
    if (Scene()) Scene()->DisableFpsTracking();
}

bool AgeChangerView::StateShown() const {
    return Scene() && Scene()->ageChangerEnabled;
}
void AgeChangerView::OnToggleOn() {
    if (Scene()) Scene()->EnableAgeChanger();
}
void AgeChangerView::OnToggleOff() {
    if (Scene()) Scene()->DisableAgeChanger();
}

bool LoggingView::StateShown() const {
    return LogWrapperManager::IsLoggingEnabled();
}
void LoggingView::OnToggleOn() {
    LogWrapperManager::EnableLogging();
}
void LoggingView::OnToggleOff() {
    LogWrapperManager::DisableLogging();
}

}  // namespace Testing

bool RewardedsView::StateShown() const {
    return GameManager::showRewarded;
}
void RewardedsView::OnToggleOn() {
    GameManager::showRewarded = true;
    // The stat says hidden where the flag says shown, so the two are opposites: on saves 0, off
    // saves 1.
    SavedStats::SetStat(HIDE_STAT, 0);
}
void RewardedsView::OnToggleOff() {
    GameManager::showRewarded = false;
    SavedStats::SetStat(HIDE_STAT, 1);
}

bool InterstitialsView::StateShown() const {
    return GameManager::showInterstitials;
}
void InterstitialsView::OnToggleOn() {
    GameManager::showInterstitials = true;
    // HIDE_STAT is this class's own constant, so the row saves under another name than
    // RewardedsView.
    SavedStats::SetStat(HIDE_STAT, 0);
}
void InterstitialsView::OnToggleOff() {
    GameManager::showInterstitials = false;
    SavedStats::SetStat(HIDE_STAT, 1);
}

void LogMsgOnDisable::OnDisable() {
    engine::log::Info("{} got disabled...", object().name());
}
