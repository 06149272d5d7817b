/*
 * Sets the markers and the loadScene flags of the navigation bar once, at Start, from the active
 * scene. Any arrow or button left unset is skipped.
 */
#include "map/navigation_buttons_controller.hpp"

#include "engine/core/object.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/ui/button_on_click.hpp"

namespace {
void SetShown(const engine::Ref<engine::Object>& _object, bool _shown) {
    if (_object) _object->SetActive(_shown);
}
}  // namespace

void NavigationButtonsController::Start() {
    if (ScenesManagement::IsActiveScene({Scenes::MainMap})) {
        // On the map this flag is cleared and the room buttons' flags are left alone, hence the
        // early return before the loop that writes all four.
        if (mapButton) mapButton->loadScene = false;
        SetShown(mapButtonArrow, true);
        SetShown(catsButtonArrow, false);
        SetShown(horsesButtonArrow, false);
        SetShown(bearsButtonArrow, false);
        return;
    }
    struct Pair {
        const engine::Ref<engine::Object>& arrow;
        const engine::Ref<ButtonOnClick>& button;
        Scenes scene;
    };
    for (const Pair& pair :
         {Pair{mapButtonArrow, mapButton, Scenes::MainMap}, Pair{catsButtonArrow, catsButton, Scenes::CatsRoom},
          Pair{horsesButtonArrow, horsesButton, Scenes::HorsesRoom},
          Pair{bearsButtonArrow, bearsButton, Scenes::BearsRoom}}) {
        // In the cats room, the cats button gets its arrow and loadScene false, while the other
        // three get no arrow and loadScene true.
        bool here = ScenesManagement::IsActiveScene({pair.scene});
        SetShown(pair.arrow, here);
        if (pair.button) pair.button->loadScene = !here;
    }
}
