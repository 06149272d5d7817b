// The scene's HUD panels: while any listed panel is open the game ignores taps and drags, and popups share one
// dimming background between them.
#pragma once

#include "engine/ui/canvas_group.hpp"
#include "framework/core/mono_singleton.hpp"

#include <vector>

class PopupPanel;

class PanelsController : public MonoSingleton<PanelsController> {
public:
    std::vector<engine::Ref<engine::Object>> panels;
    engine::Ref<engine::Object> miniGamesPanel;
    engine::Ref<engine::CanvasGroup> activeFade;
    std::vector<engine::Ref<PopupPanel>> popupPanels;

    void Awake() override;

    bool AnyPanelEnabled() const;
    // Another listed popup with a shared (not persistent) dimming background is open.
    bool AnyOtherPopupEnabled(const PopupPanel* _currentPopup) const;
    void SetMiniGamesPanel(bool _state);
    void OnGameviewBlockingPanelOpen();
    void AddPanelToList(engine::Object& _panel);
    void RemovePanelFromList(engine::Object& _panel);
    void SetActiveFade(engine::CanvasGroup* _fadeCanvasGroup);
    engine::CanvasGroup* GetActiveFade() const { return activeFade.get(); }
};
