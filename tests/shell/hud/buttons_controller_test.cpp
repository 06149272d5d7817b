// The room HUD's buttons: each shows once the player has reached it, the bears button fills the horses button's
// gap, the wardrobe button is introduced once, and the arcade hint points only while no pet can be bought.
#include "shell/hud/buttons_controller.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/player_controller.hpp"
#include "economy/shop/shop_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/io/files.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "rooms/hint_hand.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/shell_fixture.hpp"
#include "shell/ui/pulsate.hpp"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>

namespace {

// Builds a room and its HUD by hand, without the game's scene changer. Room comes first in each
// test, since it loads the scene and creates the canvas on which Button and Hud place their
// elements; Hud then runs the frame in which the controller starts. Whatever the controller reads
// at its start, such as tutorial progress, built rooms or the new-player flag, must be set before
// Hud is called.
class ButtonsTest : public shell_testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        PlayerController::player = Player{};
        RoomHooks::Clear();
        folder = std::filesystem::temp_directory_path() / ("norvale-hud-" + std::to_string(::getpid()));
        // The name holds only the process id, so the tests of one process reuse it and each clears
        // it before use.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        engine::io::SetDataFolder(folder);
    }
    void TearDown() override {
        RoomHooks::Clear();
        PlayerController::player = Player{};
        ShellTest::TearDown();
        std::filesystem::remove_all(folder);
    }

    // Opens an empty scene of that room, with its level handler at `level` and a HUD canvas.
    void Room(Scenes room, int level) {
        std::string name(SceneName(room));
        engine().RegisterScene(name, int(room), [](engine::Scene&) {});
        engine().LoadScene(name);
        Frames(1);
        // Stored before the level handler wakes below, under the scene's name plus a suffix, as in
        // "CatsRoom_gift_box_lvl".
        SavedStats::SetStat(name + "_gift_box_lvl", level);
        engine::Object& holder = scene().Create("Levels");
        // The holder stays inactive until the handler knows its room. Only a scene that stands for
        // a room may be passed, since the result of SceneRoom is dereferenced unchecked.
        holder.SetActive(false);
        holder.AddComponent<GiftBoxProgressHandler>().room = *SceneRoom(room);
        holder.SetActive(true);
        // Each call makes a new canvas in the new scene; elements and HUDs from an earlier call
        // belong to the scene that was replaced and should not be used any more.
        canvas = &engine::CreateCanvas(scene(), "HUD");
    }

    engine::Button& Button(const char* name, glm::vec2 at = glm::vec2(0.0f)) {
        return engine::CreateElement(*canvas, name, {90, 90}, at).object().AddComponent<engine::Button>();
    }

    // The HUD, started on the next frame.
    ButtonsController& Hud(bool withIntroduction = false) {
        engine::Object& holder = scene().Create("Buttons");
        // The holder is active from the start, so no frame may run until the last reference is
        // set; the one at the end starts the controller.
        auto& hud = holder.AddComponent<ButtonsController>();
        hud.shopButton = engine::Ref<engine::Button>(&Button("Shop"));
        hud.dressUpButton = engine::Ref<engine::Button>(&Button("Wardrobe", {-500, -250}));
        hud.dressUpPulsate = engine::Ref<Pulsate>(&hud.dressUpButton->object().AddComponent<Pulsate>());
        engine::Button& arcade = Button("Arcade");
        hud.arcadeButton = engine::Ref<engine::Button>(&arcade);
        hud.arcadePulsate = engine::Ref<Pulsate>(&arcade.object().AddComponent<Pulsate>());
        engine::Object& hand = engine::CreateElement(arcade.object(), "Hand", {40, 40}).object();
        // Hidden at first, so a hand that shows later was turned on by the hint.
        hand.SetActive(false);
        hud.arcadeHintHand = engine::Ref<HintHand>(&hand.AddComponent<HintHand>());
        hud.initialButtons = engine::Ref<engine::Object>(&engine::CreateElement(*canvas, "Map", {90, 90}).object());
        // Off at first, so that finding it active proves that the controller switched it on.
        hud.initialButtons->SetActive(false);
        hud.horsesRoomButton = engine::Ref<engine::Object>(&Button("Horses", {-500, 0}).object());
        // The bears button sits 120 below the horses button; these two places are what the test of
        // the gap compares.
        hud.bearsRoomButton = engine::Ref<engine::Object>(&Button("Bears", {-500, -120}).object());
        if (withIntroduction) {
            engine::Canvas& panelCanvas = engine::CreateCanvas(scene(), "Introduction");
            engine::Object& panel = engine::CreateElement(panelCanvas, "Panel", {1280, 720}).object();
            panel.SetActive(false);
            hud.dressUpPanel = engine::Ref<engine::Object>(&panel);
            hud.dressUpIntroductionButton =
                engine::Ref<engine::Object>(&engine::CreateElement(panel, "Copy", {200, 200}).object());
            hud.dressUpClosePanelButton =
                engine::Ref<engine::Object>(&engine::CreateElement(panel, "Close", {90, 90}, {0, -250}).object());
            // This is the HUD's own canvas, so raising the wardrobe button changes the order of
            // the whole HUD, and the tests can read it there.
            hud.dressUpButtonCanvas = engine::Ref<engine::Canvas>(canvas);
            hud.dressUpButtonSortingOrder = 5;
            hud.dressUpButtonOverrideOrder = 30;
            // Starts at the same order that the controller is told to restore, so 30 can only come
            // from the override and a later 5 from its removal.
            canvas->sortingOrder = 5;
        }
        Frames(1);
        return hud;
    }

    // Takes the room through both steps in the player's record, first unlocked and then built.
    static void Build(RoomsEnum room) {
        PlayerController::player.UnlockRoom(room, 0);
        PlayerController::player.SetRoomToBuilt(room);
    }

    // Reads the button's own flag, whatever the state of its parents.
    static bool Shown(const engine::Ref<engine::Button>& button) { return button->object().activeSelf(); }

    engine::Canvas* canvas = nullptr;
    std::filesystem::path folder;
};

TEST_F(ButtonsTest, ShopAndArcadeFollowTheTutorialInTheCatsRoomAndTheLevelElsewhere) {
    // In the cats room level 9 does not help at tutorial step 3; step 4 brings the arcade and step
    // 5 the shop too. In the other rooms step 9 does not help at level 2, while level 3 brings
    // both buttons at step 0.
    struct Case {
        Scenes room;
        int level;
        int tutorial;
        bool shop;
        bool arcade;
    };
    for (Case c : {Case{Scenes::CatsRoom, 9, 3, false, false}, Case{Scenes::CatsRoom, 0, 4, false, true},
                   Case{Scenes::CatsRoom, 0, 5, true, true}, Case{Scenes::HorsesRoom, 2, 9, false, false},
                   Case{Scenes::HorsesRoom, 3, 0, true, true}, Case{Scenes::BearsRoom, 3, 0, true, true}}) {
        SCOPED_TRACE(testing::Message() << SceneName(c.room) << " level " << c.level << " tutorial " << c.tutorial);
        SavedStats::SetStat("tutorial_progress", c.tutorial);
        Room(c.room, c.level);
        ButtonsController& hud = Hud();
        EXPECT_EQ(Shown(hud.shopButton), c.shop);
        EXPECT_EQ(Shown(hud.arcadeButton), c.arcade);
        // Holds even in the cats room at level 0, although the minimum level for the map is 5
        // there.
        EXPECT_TRUE(hud.initialButtons->activeSelf()) << "the map group always shows";
        EXPECT_EQ(hud.GetMinLevelForMap(), c.room == Scenes::CatsRoom ? 5 : 0);
    }
}

TEST_F(ButtonsTest, RoomButtonsShowForBuiltRoomsAndTheBearsFillTheHorsesGap) {
    Room(Scenes::CatsRoom, 0);
    Build(RoomsEnum::BearsRoom);
    ButtonsController& hud = Hud();
    EXPECT_FALSE(hud.horsesRoomButton->activeSelf());
    EXPECT_TRUE(hud.bearsRoomButton->activeSelf());
    auto* bears = hud.bearsRoomButton->GetComponent<engine::RectTransform>();
    EXPECT_EQ(bears->anchoredPosition, glm::vec2(-500, 0)) << "in the horses button's place";

    Build(RoomsEnum::HorsesRoom);
    // Runs a second time on the same HUD, so the controller must still know the bears button's own
    // place after having moved it; taking the current place as its own would leave it at height 0.
    hud.TryToEnableButtons();
    EXPECT_TRUE(hud.horsesRoomButton->activeSelf());
    EXPECT_EQ(bears->anchoredPosition, glm::vec2(-500, -120)) << "back in its own place";

    Room(Scenes::HorsesRoom, 0);
    ButtonsController& inHorses = Hud();
    EXPECT_FALSE(inHorses.horsesRoomButton->activeSelf()) << "no horses button in the horses room";
    EXPECT_TRUE(inHorses.bearsRoomButton->activeSelf());
}

TEST_F(ButtonsTest, TheWardrobeIsIntroducedOnceToANewPlayer) {
    Room(Scenes::CatsRoom, 4);
    // Together with level 4 this is what opens the introduction. The next test changes one or the
    // other: a new player at level 3 gets nothing yet, and a player who is not new gets the button
    // straight away at level 4.
    PlayerController::player.SetNewPlayer(true);
    ButtonsController& hud = Hud(true);
    // It opens on the next frame, when it finds no daily bonus open or about to open.
    Frames(2);
    EXPECT_TRUE(hud.dressUpPanel->activeSelf());
    // Stored as soon as the panel opens, so a player who quits halfway through has already had the
    // introduction.
    EXPECT_EQ(SavedStats::GetStat(ButtonsController::DRESSUP_PANEL_SHOWN, 0), 1);
    EXPECT_FALSE(Shown(hud.dressUpButton)) << "the real button waits for the copy";
    // Stops 0.7 seconds into the flight. The copy starts at the centre and the button is at -500,
    // so the bounds of -50 and -450 rule out a copy that has not left as well as one that has
    // arrived.
    Run(ButtonsController::INTRO_START_DELAY + ButtonsController::INTRO_APPEAR_DURATION + 0.7);
    EXPECT_TRUE(hud.dressUpIntroductionButton->activeSelf());
    glm::vec2 midway = hud.dressUpIntroductionButton->GetComponent<engine::RectTransform>()->anchoredPosition;
    EXPECT_LT(midway.x, -50.0f) << "the copy flies towards the button";
    EXPECT_GT(midway.x, -450.0f);
    // A whole flight on top of the 0.7 seconds already flown, so the copy has landed and given way
    // to the real button.
    Run(ButtonsController::INTRO_FLIGHT_DURATION);
    EXPECT_FALSE(hud.dressUpIntroductionButton->activeSelf());
    EXPECT_TRUE(Shown(hud.dressUpButton));
    EXPECT_TRUE(hud.dressUpClosePanelButton->activeSelf());
    EXPECT_EQ(canvas->sortingOrder, 30) << "the button shows over the panel";
    Run(0.5);
    EXPECT_TRUE(hud.dressUpPulsate->shouldPulsate);
    hud.DisableDressupButtonSortingOverride();
    EXPECT_EQ(canvas->sortingOrder, 5);

    hud.dressUpPanel->SetActive(false);
    Room(Scenes::CatsRoom, 4);
    // The level and the new-player flag are as before; the stored stat is what keeps the panel
    // closed this time.
    ButtonsController& again = Hud(true);
    EXPECT_FALSE(again.dressUpPanel->activeSelf());
    EXPECT_TRUE(Shown(again.dressUpButton)) << "seen once: just the button";
}

TEST_F(ButtonsTest, WardrobeButtonWithoutIntroduction) {
    struct Case {
        int level;
        bool newPlayer;
        bool shown;
    };
    for (Case c : {Case{3, true, false}, Case{4, false, true}, Case{6, false, true}}) {
        SCOPED_TRACE(c.level);
        Room(Scenes::CatsRoom, c.level);
        PlayerController::player.SetNewPlayer(c.newPlayer);
        // The panel is there in each case, so it stays closed by the controller's choice and not
        // for want of a panel.
        ButtonsController& hud = Hud(true);
        EXPECT_FALSE(hud.dressUpPanel->activeSelf());
        EXPECT_EQ(Shown(hud.dressUpButton), c.shown);
        // A button shown without the panel does not count as an introduction.
        EXPECT_EQ(SavedStats::GetStat(ButtonsController::DRESSUP_PANEL_SHOWN, 0), 0);
    }
}

TEST_F(ButtonsTest, ArcadeHintPointsOnlyWhileNoPetCanBeBought) {
    // The step at which the cats room shows both shop and arcade at level 0, so the arcade button
    // is there to be pointed at.
    SavedStats::SetStat("tutorial_progress", 5);
    for (bool canBuy : {false, true}) {
        SCOPED_TRACE(canBuy);
        Room(Scenes::CatsRoom, 0);
        engine::Object& shopHolder = scene().Create("Shop");
        shopHolder.SetActive(false);
        auto& shop = shopHolder.AddComponent<ShopController>();
        shopHolder.SetActive(true);
        Frames(1);
        // Set after the shop's first frame, so that its start cannot overwrite the value, and
        // before the HUD starts and looks at it.
        shop.canBuyPets = canBuy;
        ButtonsController& hud = Hud();
        Run(0.1);
        EXPECT_EQ(hud.arcadeHintHand->active(), !canBuy);
        // Must also do no harm in the second pass, where no hint was showing.
        hud.DisableArcadeHint();
        EXPECT_FALSE(hud.arcadeHintHand->active());
        EXPECT_FALSE(hud.arcadePulsate->shouldPulsate);
        EXPECT_FALSE(hud.arcadePulsate->starting());
        // The pass in which no pet can be bought is the telling one: the hint would be due there,
        // and the flag alone holds it back.
        hud.SetIgnoreArcadeHintHand(true);
        hud.EnableArcadeHint();
        EXPECT_FALSE(hud.arcadePulsate->starting()) << "ignored while a pet needs the player";
    }
}

TEST_F(ButtonsTest, ALevelReachedInTheSceneBringsTheMapButton) {
    Room(Scenes::CatsRoom, 0);
    ButtonsController& hud = Hud();
    // The controller's start has already shown the group. Hiding it by hand leaves the new level
    // as the one thing that can bring it back.
    hud.initialButtons->SetActive(false);
    GiftBoxProgressHandler& levels = *GiftBoxProgressHandler::instance();
    levels.xpNeededForLevel = {1};
    // One point is exactly what the level needs. No frame runs before the check, so the controller
    // has to react within this call.
    levels.AddXp(1);
    EXPECT_TRUE(hud.initialButtons->activeSelf());
}

}  // namespace
