/*
 * Builds a scene's developer tools when first needed and keeps each one's visibility in step with
 * a saved stat. Start copies the stats into flags, Update waits for a reason to build, and
 * PrepareCheats then makes the tools and hides those whose flag is off. The Enable and Disable
 * methods set the flag, write the stat and show or hide the tool if it exists, so a switch may be
 * flipped before the tools are made. ToggleHideUi changes what is visible without touching the
 * flags or stats.
 */
#include "diagnostics/cheats/cheats_controller.hpp"

#include "diagnostics/cheats/test_canvases.hpp"
#include "diagnostics/console/debug_console.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/persistence/saved_stats.hpp"

namespace {
using Norvale::Utils::Debug::Console::DebugConsole;

// Only a stored 1 counts as on; with nothing stored the default 0 makes it off.
bool StatOn(const char* _stat) {
    return SavedStats::GetStat(_stat, 0) == 1;
}

// Ignores null, so callers can pass a tool that is not made yet or whose resource was not found.
void SetVisible(engine::Object* _object, bool _visible) {
    if (_object) _object->SetActive(_visible);
}
}  // namespace

void CheatsRefHolder::Start() {
    // Without a page of its own the holder returns before RemoveTab, so a page already in the
    // console stays.
    if (!settingsTab) return;
    DebugConsole::RemoveTab(SETTINGS_TAB);
    DebugConsole::AddTab(SETTINGS_TAB, *settingsTab);
}

void CheatsController::Start() {
    cheatsEnabled = StatOn(CHEATS_STAT);
    marketingEnabled = StatOn(MARKETING_STAT);
    fpsTrackingEnabled = StatOn(FPS_TRACKING_STAT);
    ageChangerEnabled = StatOn(AGE_CHANGER_STAT);
}

void CheatsController::Update() {
    if (cheatsInstantiated) return;
    bool console_open = DebugConsole::instance && DebugConsole::instance->console_active();
    if (!console_open && !cheatsEnabled && !marketingEnabled && !fpsTrackingEnabled) return;
    PrepareCheats();
}

// Returns a copy placed under this controller, or logs and returns null when the resource cannot
// be had. The template is only the source and is destroyed afterwards, so the copy must be taken
// first.
engine::Object* CheatsController::MakeResource(const char* _resource) {
    engine::Object* made = DebugConsole::loadResource ? DebugConsole::loadResource(_resource) : nullptr;
    if (!made) {
        engine::log::Error("CheatsController: no resource \"{}\"", _resource);
        return nullptr;
    }
    engine::Engine& engine = engine::Engine::Current();
    engine::Object& copy = engine.Instantiate(*made, &transform());
    // The made template comes under a holder of its own, which goes with it.
    engine::Transform* holder = made->transform().parent();
    engine.DestroyImmediate(holder ? holder->object() : *made);
    return &copy;
}

void CheatsController::PrepareCheats() {
    // Set before the work, so a resource that is not found is reported once and not tried again on
    // the next Update.
    cheatsInstantiated = true;
    engine::Engine& engine = engine::Engine::Current();
    if (cheatsCanvasTemplate) engine.Instantiate(*cheatsCanvasTemplate, &transform());
    if (testCanvasTemplate) {
        engine::Object& canvas = engine.Instantiate(*testCanvasTemplate, &transform());
        testCanvas = canvas.GetComponentInChildren<TestCanvasController>(true);
        // Hides the new copy, which needs testCanvas to be set already; it also writes 0 to the
        // stat.
        if (!cheatsEnabled) DisableCheats();
    }
    if (marketingCanvasTemplate) {
        engine::Object& canvas = engine.Instantiate(*marketingCanvasTemplate, &transform());
        marketingCanvas = canvas.GetComponentInChildren<UiHider>(true);
        if (marketingCanvas && marketingCanvas->hideButton) {
            // The handler checks its reference, so a press after this controller is gone does
            // nothing.
            engine::Ref<CheatsController> self(this);
            marketingCanvas->hideButton->onClick.Connect(self, [self] {
                if (self) self->ToggleHideUi();
            });
        }
        if (!marketingEnabled) DisableMarketing();
    }
    fpsTrackingController = MakeResource(FPS_TRACKING_RESOURCE);
    if (!fpsTrackingEnabled) DisableFpsTracking();
    ageChangerCanvas = MakeResource(AGE_CHANGER_RESOURCE);
    if (!ageChangerEnabled) DisableAgeChanger();
}

void CheatsController::ShowCheatCanvas(bool _visible) {
    if (testCanvas) SetVisible(&testCanvas->object(), _visible);
}

void CheatsController::EnableCheats() {
    cheatsEnabled = true;
    SetCheatsStat(true);
    ShowCheatCanvas(true);
}

void CheatsController::DisableCheats() {
    cheatsEnabled = false;
    SetCheatsStat(false);
    ShowCheatCanvas(false);
}

void CheatsController::EnableMarketing() {
    marketingEnabled = true;
    SetMarketingStat(true);
    if (marketingCanvas) SetVisible(&marketingCanvas->object(), true);
}

void CheatsController::DisableMarketing() {
    marketingEnabled = false;
    SetMarketingStat(false);
    if (marketingCanvas) SetVisible(&marketingCanvas->object(), false);
}

void CheatsController::EnableFpsTracking() {
    fpsTrackingEnabled = true;
    SetFpsTrackingStat(true);
    SetVisible(fpsTrackingController.get(), true);
}

void CheatsController::DisableFpsTracking() {
    fpsTrackingEnabled = false;
    SetFpsTrackingStat(false);
    SetVisible(fpsTrackingController.get(), false);
}

void CheatsController::EnableAgeChanger() {
    ageChangerEnabled = true;
    SetAgeChangerStat(true);
    SetVisible(ageChangerCanvas.get(), true);
}

void CheatsController::DisableAgeChanger() {
    ageChangerEnabled = false;
    SetAgeChangerStat(false);
    SetVisible(ageChangerCanvas.get(), false);
}

void CheatsController::SetCheatsStat(bool _enabled) {
    SavedStats::SetStat(CHEATS_STAT, _enabled ? 1 : 0);
}

void CheatsController::SetMarketingStat(bool _enabled) {
    SavedStats::SetStat(MARKETING_STAT, _enabled ? 1 : 0);
}

void CheatsController::SetFpsTrackingStat(bool _enabled) {
    SavedStats::SetStat(FPS_TRACKING_STAT, _enabled ? 1 : 0);
}

void CheatsController::SetAgeChangerStat(bool _enabled) {
    SavedStats::SetStat(AGE_CHANGER_STAT, _enabled ? 1 : 0);
}

void CheatsController::ToggleHideUi() {
    for (const auto& element : elementsToHide)
        SetVisible(element.get(), currentUiState);
    // The cheat canvas comes back only while its switch is on.
    if (testCanvas) ShowCheatCanvas(currentUiState && cheatsEnabled);
    // The flag holds what the next press will pass on: it starts false, so the first press hides
    // and leaves it true, and the second shows and leaves it false.
    currentUiState = !currentUiState;
}
