#include "shell/hud/new_content_panel.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/hud/panels_controller.hpp"

void NewContentPanel::Start() {
    if (SavedStats::GetStat(ShownKey(), 0) > 0) {
        engine::Destroy(object());
        return;
    }
    if (PanelsController* panels = PanelsController::instance())
        if (content) panels->AddPanelToList(*content);
}

void NewContentPanel::Show() {
    if (content) content->SetActive(true);
}

void NewContentPanel::Disable() {
    // The key that Start reads, and the first update's key that earlier versions always wrote. Both are stored
    // before the panel goes, which may be at once.
    SavedStats::SetStat(ShownKey(), 1);
    SavedStats::SetStat(std::string(EASTER_UPDATE) + UPDATE_STRING, 1);
    Remove();
}

void NewContentPanel::Remove() {
    if (PanelsController* panels = PanelsController::instance())
        if (content) panels->RemovePanelFromList(*content);
    engine::Destroy(object());
}
