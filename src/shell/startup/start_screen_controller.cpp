/*
 * Switches the scene between play and the start screen through a fade to black, and makes the swap
 * in the fade's completion callback, where the black hides it. The fading flag turns away new
 * requests until full black; the fade back in runs without it. startScreenActive changes at the
 * start of a transition, while the game's paused state changes at full black.
 */
#include "shell/startup/start_screen_controller.hpp"

#include "ads/panels/panel_ad_controller.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "shell/game/data_handler.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <chrono>

namespace {
void UpdateSounds(bool immediate) {
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->UpdateSoundsStates(immediate);
}

void PlayTransition() {
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOnce(StartScreenController::TRANSITION_SOUND);
}
}  // namespace

void StartScreenController::Awake() {
    MonoSingleton::Awake();
    if (!registered()) return;
    // The first start screen counts from the moment the scene was made.
    pauseTime = engine::WallClock::Now();
}

void StartScreenController::Start() {
    ScenesManagement* scenes = ScenesManagement::instance();
    // With no earlier scene in this run the start screen opens at once, without a fade. A scene
    // reached from another one goes straight into play.
    bool firstSceneOfRun = !scenes || scenes->GetPreviousSceneName().empty();
    if (firstSceneOfRun) {
        startScreenActive = true;
        PauseActions(true);
        return;
    }
    GameManager::SetGamePaused(false);
    if (startScreen) startScreen->SetActive(false);
    if (fadeScreen) fadeScreen->alpha = 0;
}

void StartScreenController::Update() {
    if (GameManager::IsGamePaused()) return;
    // Checked on each update during play, so an ad that leaves the disabled state after the start
    // screen has closed is hidden too.
    if (panelAdController && panelAdController->state != PanelAdController::STATE_DISABLED) HidePanelAd();
}

bool StartScreenController::StartScreenShown() {
    StartScreenController* controller = instance();
    return controller && controller->startScreenActive;
}

void StartScreenController::PauseActions(bool _immediate) {
    GameManager::SetGamePaused(true);
    ShowPanelAd();
    UpdateSounds(_immediate);
}

void StartScreenController::PauseGame() {
    if (fading) return;
    fading = true;
    startScreenActive = true;
    GameManager::PlaceAllObjects();
    PlayTransition();
    FadeTo(1.0f, FADE_OUT_DURATION, [this] {
        fading = false;
        // The stay is measured from full black to full black: a pause stamped at 12:00:00 and
        // ended at 12:01:30 gives the pets 90 seconds.
        pauseTime = engine::WallClock::Now();
        // The screen has to be active before PauseActions, because ShowPanelAd shows nothing while
        // it is inactive in the hierarchy.
        if (startScreen) startScreen->SetActive(true);
        PauseActions(false);
        DataHandler::SaveAllData();
        FadeTo(0.0f, FADE_IN_DURATION, nullptr);
        RoomHooks::ResetRoomPetActions();
    });
}

void StartScreenController::UnpauseGame() {
    if (fading) return;
    fading = true;
    // Cleared before UpdateSounds, so StartScreenShown already gives the new state when the sounds
    // are updated. The sounds can then change during the fade, while the game itself stays paused
    // until full black.
    startScreenActive = false;
    UpdateSounds(false);
    PlayTransition();
    FadeTo(1.0f, FADE_OUT_DURATION, [this] {
        fading = false;
        HidePanelAd();
        GameManager::SetGamePaused(false);
        DataHandler::SaveAllData();
        if (startScreen) startScreen->SetActive(false);
        FadeTo(0.0f, FADE_IN_DURATION, nullptr);
        // The whole stay on the start screen, system pauses included, counts once; a clock set back counts nothing.
        double seconds = std::chrono::duration<double>(engine::WallClock::Now() - pauseTime).count();
        RoomHooks::UpdatePetTimersBy(seconds > 0 ? seconds : 0);
    });
}

void StartScreenController::ShowPanelAd() {
    if (panelAdController && startScreen && startScreen->activeInHierarchy()) panelAdController->Show();
}

void StartScreenController::HidePanelAd() {
    if (panelAdController) panelAdController->Hide();
}

void StartScreenController::FadeTo(float _alpha, float _duration, std::function<void()> _onDone) {
    // Without a fade screen the switch still takes place: the callback runs inside this call, so
    // fading is false again by the time PauseGame or UnpauseGame returns.
    if (!fadeScreen) {
        if (_onDone) _onDone();
        return;
    }
    engine::Ref<engine::CanvasGroup> group = fadeScreen;
    auto fade = engine::tween::To(
        *this, [group] { return group ? group->alpha : 0.0f; },
        [group](float alpha) {
            if (group) group->alpha = alpha;
        },
        _alpha, _duration);
    fade.Ease(engine::Ease::InOutQuad).IgnoreTimeScale();
    if (_onDone) fade.OnComplete(std::move(_onDone));
}
