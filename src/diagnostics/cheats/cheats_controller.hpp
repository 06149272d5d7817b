// The developer tools of one game scene: its cheat canvas, the marketing canvas that hides the UI for screenshots,
// the frame-rate tools and the pet age changer. Nothing is made until the console is opened or one of the switches
// (stats of the saved-stats record) is on; then each tool is made once and shown as its switch says. The switches are
// the toggles of the console's "Settings" page, which the scene's cheats canvas installs.
#pragma once

#include "framework/core/mono_singleton.hpp"

#include <vector>

namespace engine {
class Button;
class Object;
}  // namespace engine

class TestCanvasController;

// The marketing canvas: a single button that hides and shows the scene's UI.
class UiHider : public engine::Component {
public:
    engine::Ref<engine::Button> hideButton;
};

// Carries the "Settings" page and puts it into the console when it starts, in place of an earlier scene's.
class CheatsRefHolder : public engine::Component {
public:
    static constexpr const char* SETTINGS_TAB = "Settings";
    engine::Ref<engine::Object> settingsTab;

    void Start() override;
};

class CheatsController : public MonoSingleton<CheatsController> {
public:
    static constexpr const char* CHEATS_STAT = "cheats_enabled";
    static constexpr const char* MARKETING_STAT = "marketing_enabled";
    static constexpr const char* FPS_TRACKING_STAT = "fps_tracking_enabled";
    static constexpr const char* AGE_CHANGER_STAT = "age_changer_enabled";
    static constexpr const char* FPS_TRACKING_RESOURCE = "FPS Tracking Controller";
    static constexpr const char* AGE_CHANGER_RESOURCE = "Age Changer Canvas";

    engine::Ref<engine::Object> testCanvasTemplate;
    engine::Ref<engine::Object> marketingCanvasTemplate;
    engine::Ref<engine::Object> cheatsCanvasTemplate;
    std::vector<engine::Ref<engine::Object>> elementsToHide;
    engine::Ref<UiHider> marketingCanvas;
    engine::Ref<TestCanvasController> testCanvas;
    engine::Ref<engine::Object> fpsTrackingController;
    engine::Ref<engine::Object> ageChangerCanvas;
    bool cheatsInstantiated = false;
    bool currentUiState = false;
    bool cheatsEnabled = false;
    bool marketingEnabled = false;
    bool fpsTrackingEnabled = false;
    bool ageChangerEnabled = false;

    void Start() override;
    // Waits for the console or a switch; once the tools are made it stops looking.
    void Update() override;

    void PrepareCheats();
    void EnableCheats();
    void DisableCheats();
    void EnableMarketing();
    void DisableMarketing();
    void EnableFpsTracking();
    void DisableFpsTracking();
    void EnableAgeChanger();
    void DisableAgeChanger();
    static void SetCheatsStat(bool _enabled);
    static void SetMarketingStat(bool _enabled);
    static void SetFpsTrackingStat(bool _enabled);
    static void SetAgeChangerStat(bool _enabled);
    bool CheatsInstantiated() const { return cheatsInstantiated; }
    bool CheatsEnabled() const { return cheatsEnabled; }
    // The marketing button: the first press hides the listed UI and the cheat canvas, the next brings them back (the
    // cheat canvas only while the cheats switch is on).
    void ToggleHideUi();

private:
    engine::Object* MakeResource(const char* _resource);
    void ShowCheatCanvas(bool _visible);
};
