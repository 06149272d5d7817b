/*
 * Wires the buttons of the scenes' cheat panels to the game's managers and pets. Awake connects
 * the fold button, and Start calls SetupButtons, where a canvas with more buttons runs its base's
 * wiring before its own. Managers are looked up at the press, not at wiring time, so a press while
 * one is absent does nothing.
 */
#include "diagnostics/cheats/test_canvases.hpp"

#include "diagnostics/perf/test_pets_performance.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/player_controller.hpp"
#include "economy/shop/shop_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/selectable.hpp"
#include "map/map_manager.hpp"
#include "pets/pet_behaviour.hpp"
#include "pets/tutorial_cat.hpp"
#include "pets/tutorial_horse.hpp"
#include "shell/scenes/scenes_management.hpp"

#include <fmt/format.h>

#include <functional>

namespace {
// Null buttons are skipped, so a canvas may leave some out. The actions passed here capture
// nothing from the canvas, so they need no checked reference to it.
void OnPress(const engine::Ref<engine::Button>& _button, std::function<void()> _action) {
    if (_button) _button->onClick.Connect(_button, std::move(_action));
}

void AddGold() {
    if (PlayerController* player = PlayerController::instance())
        player->PerformMoneyAddition(MapAndRoomTestCanvasController::GOLD_AMOUNT);
}

void OnMap(void (MapManager::*_operation)()) {
    if (MapManager* map = MapManager::instance()) (map->*_operation)();
}

// The scene's tutorial pet, found when the button is pressed; a room without one ignores the press.
template <class TutorialPet>
void FinishTutorialOf() {
    auto pets = engine::Engine::Current().FindAll<TutorialPet>();
    if (!pets.empty()) pets.front()->FinishTutorial();
}
}  // namespace

void TestCanvasController::Awake() {
    if (!foldButton) return;
    engine::Ref<TestCanvasController> self(this);
    foldButton->onClick.Connect(self, [self] {
        if (self) self->ToggleEnableCanvas();
    });
}

void TestCanvasController::ToggleEnableCanvas() {
    if (canvas) canvas->SetActive(!canvas->activeInHierarchy());
}

void MapAndRoomTestCanvasController::SetupButtons() {
    OnPress(addGoldButton, AddGold);
}

void MapTestCanvasController::SetupButtons() {
    // The override replaces the version that Start would call, so without this line the add-gold
    // button would have no action.
    MapAndRoomTestCanvasController::SetupButtons();
    OnPress(walkButton, [] {
        if (TestPetsPerformance* tester = TestPetsPerformance::instance()) tester->StartWalk();
    });
    OnPress(finishBuildingButton, [] {
        // Asks for a fixed cut of BUILD_TIME_CUT, not for an outright finish.
        if (MapManager* map = MapManager::instance()) map->ReduceBuildTimesBy(BUILD_TIME_CUT);
    });
    OnPress(buildHorsesRoom, [] { OnMap(&MapManager::BuildCatsRoom); });
    OnPress(buildBearsRoom, [] { OnMap(&MapManager::BuildBearsRoom); });
}

void RoomTestCanvasController::SetupButtons() {
    MapAndRoomTestCanvasController::SetupButtons();
    OnPress(levelUpButton, [] {
        if (GiftBoxProgressHandler* gifts = GiftBoxProgressHandler::instance()) gifts->AddXp(LEVEL_UP_XP);
    });
    // These are static functions handed over as they are: no pet is chosen here, so which pets
    // react is up to PetBehaviour.
    OnPress(hatchButton, Pet::PetBehaviour::TestForceHatch);
    OnPress(randomizeWalkButton, Pet::PetBehaviour::TestRandomizeWalk);
    OnPress(endSleepButton, Pet::PetBehaviour::TestEndSleep);
    OnPress(askNeedButton, Pet::PetBehaviour::TestAskNeed);
    OnPress(removeNeedsButton, Pet::PetBehaviour::TestRemoveNeeds);
    OnPress(unlockAllClothesButton, [] {
        if (ShopController* shop = ShopController::instance()) shop->UnlockAllClothes();
    });
    OnPress(increaseAgeButton, Pet::PetBehaviour::TestIncreaseAge);
    // The scene is checked once, when the buttons are wired; outside these three rooms the
    // tutorial button gets no action. The bears room's action loads that room again instead of
    // looking for a tutorial pet.
    if (ScenesManagement::IsActiveScene({Scenes::CatsRoom})) {
        OnPress(finishTutorialButton, FinishTutorialOf<Room::Pet::TutorialCat>);
    } else if (ScenesManagement::IsActiveScene({Scenes::HorsesRoom})) {
        OnPress(finishTutorialButton, FinishTutorialOf<Room::Pet::TutorialHorse>);
    } else if (ScenesManagement::IsActiveScene({Scenes::BearsRoom})) {
        OnPress(finishTutorialButton, [] {
            if (ScenesManagement* scenes = ScenesManagement::instance()) scenes->LoadScene(Scenes::BearsRoom, true);
        });
    }
}

void ContentRenamer::Update() {
    // The number is the place in the list, not a count of live entries: with the second of three
    // missing, the others are named 1 and 3.
    for (std::size_t i = 0; i < contentToRename.size(); ++i)
        if (contentToRename[i]) contentToRename[i]->SetName(fmt::format("{} {}", renameTo, i + 1));
}
