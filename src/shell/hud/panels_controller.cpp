/*
 * Keeps the list of HUD panels and tells whether one of them is open. Awake picks the popups out
 * of that list; as they open and close, they ask here whether another popup still uses the shared
 * background, and record the one in use through SetActiveFade.
 */
#include "shell/hud/panels_controller.hpp"

#include "shell/game/game_manager.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/hud/popup_panel.hpp"

#include <algorithm>

void PanelsController::Awake() {
    MonoSingleton::Awake();
    if (!registered()) return;
    popupPanels.clear();
    for (auto& panel : panels)
        if (panel)
            if (PopupPanel* popup = panel->GetComponent<PopupPanel>()) popupPanels.emplace_back(popup);
}

bool PanelsController::AnyPanelEnabled() const {
    return std::any_of(panels.begin(), panels.end(),
                       [](const auto& panel) { return panel && panel->activeInHierarchy(); });
}

bool PanelsController::AnyOtherPopupEnabled(const PopupPanel* _currentPopup) const {
    return std::any_of(popupPanels.begin(), popupPanels.end(), [&](const auto& popup) {
        return popup && popup.get() != _currentPopup && !popup->HasPersistentFade() && popup->HasFade() &&
               popup->object().activeInHierarchy();
    });
}

void PanelsController::SetMiniGamesPanel(bool _state) {
    if (miniGamesPanel) miniGamesPanel->SetActive(_state);
    if (!_state) RoomHooks::RemovePetFromArcade();
}

void PanelsController::OnGameviewBlockingPanelOpen() {
    GameManager::PlaceAllObjects();
}

// The panel joins `panels` alone, so it counts for AnyPanelEnabled, while `popupPanels` keeps what
// Awake collected.
void PanelsController::AddPanelToList(engine::Object& _panel) {
    panels.emplace_back(&_panel);
}

void PanelsController::RemovePanelFromList(engine::Object& _panel) {
    // Erases each entry for this panel, so duplicates go too; a panel that is not listed changes
    // nothing.
    std::erase_if(panels, [&](const auto& panel) { return panel.get() == &_panel; });
}

void PanelsController::SetActiveFade(engine::CanvasGroup* _fadeCanvasGroup) {
    activeFade =
        _fadeCanvasGroup ? engine::Ref<engine::CanvasGroup>(_fadeCanvasGroup) : engine::Ref<engine::CanvasGroup>();
}
