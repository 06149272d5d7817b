// The scenes' cheat canvases: a panel of developer buttons that folds away behind its own button. The map's adds
// coins, sends the map pets walking, finishes building timers and builds houses; the rooms' adds coins and
// experience, hatches, wakes, ages and tends the room's pets, unlocks the clothes and skips the room's tutorial; the
// mini-games' only fold. The cheats controller makes the scene's canvas and shows it while the cheats switch is on.
#pragma once

#include "engine/core/component.hpp"

#include <string>
#include <vector>

namespace engine {
class Button;
class Object;
}  // namespace engine

class TestCanvasController : public engine::Component {
public:
    engine::Ref<engine::Object> canvas;
    // The show/hide button of the panel.
    engine::Ref<engine::Button> foldButton;

    void ToggleEnableCanvas();
    void Awake() override;
};

class MapAndRoomTestCanvasController : public TestCanvasController {
public:
    static constexpr int GOLD_AMOUNT = 1000;
    engine::Ref<engine::Button> addGoldButton;

    void Start() override { SetupButtons(); }

protected:
    // Wires the buttons; a kind that adds buttons runs the base's first.
    virtual void SetupButtons();
};

class MapTestCanvasController : public MapAndRoomTestCanvasController {
public:
    static constexpr double BUILD_TIME_CUT = 100000;
    engine::Ref<engine::Button> walkButton;
    engine::Ref<engine::Button> finishBuildingButton;
    // Builds the cats room: the map offers no horses-room build, and its label says so.
    engine::Ref<engine::Button> buildHorsesRoom;
    engine::Ref<engine::Button> buildBearsRoom;

protected:
    void SetupButtons() override;
};

class RoomTestCanvasController : public MapAndRoomTestCanvasController {
public:
    static constexpr int LEVEL_UP_XP = 50000;
    engine::Ref<engine::Button> levelUpButton;
    engine::Ref<engine::Button> hatchButton;
    engine::Ref<engine::Button> randomizeWalkButton;
    engine::Ref<engine::Button> endSleepButton;
    engine::Ref<engine::Button> askNeedButton;
    engine::Ref<engine::Button> removeNeedsButton;
    engine::Ref<engine::Button> unlockAllClothesButton;
    engine::Ref<engine::Button> finishTutorialButton;
    engine::Ref<engine::Button> increaseAgeButton;

protected:
    void SetupButtons() override;
};

class Match2TestCanvasController : public TestCanvasController {};
class BubbleShooterTestCanvasController : public TestCanvasController {};
class FindCatsTestCanvasController : public TestCanvasController {};
class RunnerTestCanvasController : public TestCanvasController {};
class JumperTestCanvasController : public TestCanvasController {};
namespace MiniGames::FindMissingObjects {
class TrashPandaTestCanvasController : public TestCanvasController {};
}  // namespace MiniGames::FindMissingObjects

// Names the listed objects "<renameTo> 1", "<renameTo> 2" and so on, every frame.
class ContentRenamer : public engine::Component {
public:
    std::string renameTo;
    std::vector<engine::Ref<engine::Object>> contentToRename;

    void Update() override;
};
