// The pet's canvas as the rooms build it, driven by a cat that stays switched off so that only the canvas runs:
// the timers and their ad pieces, the skip panels' numbers, the need bubble's press, the talk bubble and the sleep
// timers of neighbouring beds; and the two small placers of canvases.
#include "pets/ui/pet_ui_module.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/input/pointer.hpp"
#include "engine/io/files.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "pets/tutorial_cat.hpp"
#include "pets/ui/canvas_placers.hpp"
#include "pets/ui/pet_sleep_ui_pos_controller.hpp"
#include "scenes/prefabs/pet_ui_prefab.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/shell_fixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <tuple>

namespace {

using scenes::prefabs::PetSkipPanels;

class PetUiModuleTest : public shell_testing::ShellTest {
protected:
    // The atlases have to be loaded from the baked folder before the panels are placed, and the
    // flush lets the panels' components wake before a test touches them.
    void SetUp() override {
        ShellTest::SetUp();
        // The game's own baked pictures, whatever folder an earlier test pointed the engine at.
        engine::io::SetAssetsFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets");
        engine::Sprites::LoadAtlasFolder(engine::io::AssetsFolder() / "atlases");
        Sounds({"Click"});
        panels = scenes::prefabs::PlacePetSkipPanels(scene(), RoomsEnum::CatsRoom, Pet::Species::cat);
        engine().FlushWakes();
    }
    // The selected pet, the tutorial progress and the pause outlive a single test, so they are put
    // back here. Otherwise a later test could start paused or with a pointer to a cat of this
    // scene.
    void TearDown() override {
        PetUiModule::selectedPet = nullptr;
        Pet::PetBehaviour::tutorialProgress = 0;
        GameManager::SetGamePaused(false);
        ShellTest::TearDown();
        engine::Sprites::Clear();
    }

    // A cat that never wakes, with its canvas.
    Pet::PetBehaviour& Cat(Pet::State state, float totalHatch = 600) {
        // The holder is switched off before the component is added, so the cat does not wake.
        // State and total hatch time are set before the canvas is attached, and the canvas's own
        // object is then switched on and woken separately.
        engine::Object& holder = scene().Create("Cat");
        holder.SetActive(false);
        auto& cat = holder.AddComponent<Room::Pet::TutorialCat>();
        cat.currentState = state;
        cat.hatchTime = totalHatch;
        scenes::prefabs::AttachPetUi(cat, panels);
        cat.petUiModule->object().SetActive(true);
        engine().FlushWakes();
        return cat;
    }

    // Reads the object's own switch, not whether its parents are on, and an empty reference counts
    // as not shown. The cats' holders are switched off here, so a check through the parents could
    // not be relied on.
    static bool Shown(const engine::Ref<engine::Object>& object) { return object && object->activeSelf(); }

    // One set of panels serves all cats a test makes, which is what lets a second egg take the
    // skip panel over from the first.
    PetSkipPanels panels;
};

TEST_F(PetUiModuleTest, TheEggsTimerShowsItsTimeAndBarAndHidesWhenTheTimeIsUp) {
    Pet::PetBehaviour& egg = Cat(Pet::State::Hatching);
    PetUiModule& ui = *egg.petUiModule;
    ui.UpdateTimer(150, egg);
    EXPECT_TRUE(Shown(ui.hatchTimerObject));
    EXPECT_TRUE(Shown(ui.hatchTimerAdIcon));
    EXPECT_FALSE(Shown(ui.sleepTimerObject));
    EXPECT_EQ(ui.hatchTimer->text, "02:30");
    // The bar shows the part already done: with 150 of 600 seconds left it is 1 - 150/600 = 0.75.
    EXPECT_FLOAT_EQ(ui.hatchTimerBar->fillAmount, 0.75f);
    EXPECT_EQ(ui.remTimeText, "02:30");

    // Each round first brings the timer back with 150 seconds, so that the hiding is seen to come
    // from this value and not from the round before. Below zero must behave like exactly zero.
    for (float left : {0.0f, -3.0f}) {
        ui.UpdateTimer(150, egg);
        ui.UpdateTimer(left, egg);
        EXPECT_FALSE(Shown(ui.hatchTimerObject)) << left;
        EXPECT_FALSE(Shown(ui.sleepTimerObject)) << left;
        EXPECT_EQ(ui.remTimeText, "") << left;
    }
}

TEST_F(PetUiModuleTest, ASleeperInBedShowsTheAdOnlyOnTheFullTimer) {
    Pet::PetBehaviour& sleeper = Cat(Pet::State::Sleeping);
    PetUiModule& ui = *sleeper.petUiModule;
    ui.UpdateTimer(100, sleeper);
    EXPECT_FALSE(Shown(ui.sleepTimerObject)) << "a sleeper not in its bed changes nothing";

    // The state alone is not enough for the sleep timer: this flag has to be set as well, as the
    // same call with and without it shows.
    sleeper.isInBed = true;
    struct Case {
        int tutorialProgress;
        bool full;
    };
    // At progress 2 the sleeper gets the plain text without an ad, and at 7 the full timer with
    // its icon and a button that can be pressed. Going from one to the other on the same canvas
    // also checks that the plain text is switched off again.
    for (Case c : {Case{2, false}, Case{7, true}}) {
        Pet::PetBehaviour::tutorialProgress = c.tutorialProgress;
        ui.UpdateTimer(100, sleeper);
        EXPECT_TRUE(Shown(ui.sleepTimerObject));
        EXPECT_EQ(Shown(ui.sleepTimerAdIcon), c.full);
        EXPECT_EQ(ui.sleepTimer->object().activeSelf(), c.full);
        EXPECT_EQ(ui.sleepTimerNoAd->object().activeSelf(), !c.full);
        EXPECT_EQ(ui.sleepTimerAdButton->interactable, c.full);
        // Both texts are written in either case, although only one of them is visible: 100 seconds
        // give 01:40 in each.
        EXPECT_EQ(ui.sleepTimerNoAd->text, "01:40");
        EXPECT_EQ(ui.sleepTimer->text, "01:40");
    }
}

TEST_F(PetUiModuleTest, TheSkipHatchPanelShowsTheTimeAfterTheSkipOrTheHatchedEgg) {
    Pet::PetBehaviour& egg = Cat(Pet::State::Hatching);
    PetUiModule& ui = *egg.petUiModule;
    ui.UpdateTimer(300, egg);
    // The listener is given the seconds that the skip takes off. It comes before the opening
    // because it ties the panel to this egg, and the timer updates that follow fill in the
    // numbers.
    ui.AddHatchTimeButtonListener(120);
    ui.OpenSkipHatchPanel();
    EXPECT_TRUE(Shown(ui.skipHatchTimePanel));
    EXPECT_TRUE(ui.hatchSkipTimeButton->object().transform().Find("Icon")->object().activeSelf()) << "the ad's icon";
    for (auto* cradle : panels.cradles)
        EXPECT_EQ(cradle->skeleton().skin()->name(), "tigerCat");

    // With 300 seconds left the panel shows 05:00 now and 300 - 120 = 180 seconds, 03:00, after
    // the skip. The bar for afterwards stands at 1 - 180/600 = 0.7.
    ui.UpdateTimer(300, egg);
    EXPECT_EQ(panels.hatchNow->text, "05:00");
    EXPECT_EQ(panels.hatchAfter->text, "03:00");
    EXPECT_FLOAT_EQ(panels.hatchAfterBar->fillAmount, 0.7f);
    EXPECT_TRUE(panels.hatchCradleAfter->activeSelf());
    EXPECT_FALSE(panels.hatchPuppy->activeSelf());

    // Here the skip is longer than the wait: 100 - 120 is below zero, so the picture changes from
    // the cradle to the hatched pet.
    ui.UpdateTimer(100, egg);
    EXPECT_TRUE(panels.hatchPuppy->activeSelf()) << "the skip would hatch the egg";
    EXPECT_FALSE(panels.hatchCradleAfter->activeSelf());

    // A second egg's timer taps arm the panel for it: from then on only its numbers show there.
    Pet::PetBehaviour& other = Cat(Pet::State::Hatching, 1200);
    other.petUiModule->UpdateTimer(900, other);
    other.petUiModule->AddHatchTimeButtonListener(120);
    // The choice of pet is shared by all canvases, so arming the panel from one canvas takes it
    // away from the other. The 900 seconds of the second egg then read 15:00.
    EXPECT_EQ(PetUiModule::selectedPet.get(), &other);
    ui.UpdateTimer(100, egg);
    other.petUiModule->UpdateTimer(900, other);
    EXPECT_EQ(panels.hatchNow->text, "15:00");
}

TEST_F(PetUiModuleTest, TheSkipSleepPanelDrawsTheSleeperAsTheRoomShowsIt) {
    Pet::PetBehaviour& sleeper = Cat(Pet::State::Sleeping);
    // Names the animation on track 7, where the worn accessories play. An empty track gives an
    // empty string, so that "wears nothing" can be compared like the other names.
    auto accessories = [](engine::SkeletonGraphic* picture) {
        const engine::TrackEntry* entry = picture->state().GetCurrent(7);
        return entry ? entry->animation().name : std::string();
    };
    for (auto [stage, skin, worn] : {std::tuple{Pet::Stage::Adult, "tigerCatAdult", "07ageDiaperPacifier"},
                                     std::tuple{Pet::Stage::Child, "tigerCatChild", ""}}) {
        sleeper.currentStage = stage;
        // The animation names are rebuilt from the stage, so this has to follow the change of
        // stage and come before the panel is opened. The switched-off cat does not do it by
        // itself.
        sleeper.animNames.UpdateNames(sleeper);
        sleeper.petUiModule->OpenSkipSleepPanel();
        EXPECT_TRUE(panels.sleepPanel->activeSelf());
        // The panel shows the pet twice, asleep and awake, and both pictures must agree in skin
        // and accessories.
        for (engine::SkeletonGraphic* picture : {panels.sleepingPet, panels.awakePet}) {
            EXPECT_EQ(picture->skeleton().skin()->name(), skin);
            EXPECT_EQ(accessories(picture), worn) << "a grown pet has put its diaper and pacifier away";
        }
    }
}

TEST_F(PetUiModuleTest, TheNeedBubbleShowsTheIconAndItsPressWaitsWhileInputIsBlocked) {
    Pet::PetBehaviour& cat = Cat(Pet::State::Idling);
    cat.currentStage = Pet::Stage::Child;
    PetUiModule& ui = *cat.petUiModule;
    Pet::PetNeed need;
    need.tag = "icon_need_water";
    // The counter stands in for the action behind the bubble, so a press that reaches it can be
    // told from one that was swallowed.
    int served = 0;
    ui.UpdateNeedTag(need, [&] { ++served; });
    EXPECT_TRUE(ui.NeedTagIsActive());
    EXPECT_EQ(ui.needTagIcon->sprite->name, "icon_need_water");

    engine::PointerEventData press;
    // The manager is added only in this test, and it is woken before the pause is set.
    scene().Create("GameManager").AddComponent<GameManager>();
    engine().FlushWakes();
    GameManager::SetGamePaused(true);
    ui.actionButton->OnPointerDown(press);
    EXPECT_EQ(served, 0);
    EXPECT_FALSE(engine::Audio::Current().WasHeard("Click")) << "no sound while paused";
    GameManager::SetGamePaused(false);
    // A press made during the pause is dropped, not kept for later: after one more press the count
    // is 1, not 2.
    ui.actionButton->OnPointerDown(press);
    EXPECT_EQ(served, 1);
    EXPECT_TRUE(engine::Audio::Current().WasHeard("Click"));

    // The bubble from the first need is taken down first, so the check below sees what the need
    // without an icon does and not a leftover.
    ui.DisableNeedTagHolder();
    Pet::PetNeed bare;
    ui.UpdateNeedTag(bare, [] {});
    EXPECT_FALSE(ui.NeedTagIsActive()) << "a need without an icon shows no bubble";
    // The transition button takes the place of the needs bubble, so no bubble may be shown while
    // it is on.
    ui.EnableTransitionButton();
    EXPECT_FALSE(ui.CanShowNeedsBubble());
}

TEST_F(PetUiModuleTest, TheTalkBubbleGrowsToItsScaleAndShrinksAway) {
    Pet::PetBehaviour& cat = Cat(Pet::State::Idling);
    PetUiModule& ui = *cat.petUiModule;
    ui.EnableConversation();
    EXPECT_FALSE(ui.CanShowNeedsBubble());
    // The scale changes over time, so the test lets 0.4 seconds pass before reading it, both here
    // and after the shrinking.
    Run(0.4);
    EXPECT_FLOAT_EQ(ui.conversationBubble->transform().localScale().x, PetUiModule::CONVERSATION_SCALE);
    EXPECT_NE(ui.conversationTag->sprite, nullptr);
    ui.DisableConversation();
    // Needs may show again as soon as the talk is ended, while the bubble is still shrinking.
    EXPECT_TRUE(ui.CanShowNeedsBubble());
    Run(0.4);
    EXPECT_FLOAT_EQ(ui.conversationBubble->transform().localScale().x, 0.0f);

    // The emojis start with a delay: after 0.45 seconds the scale is still 0, and after 0.9
    // seconds the wait of half a second and the growing are both over.
    ui.EnableEmojis();
    Run(0.45);
    EXPECT_FLOAT_EQ(ui.conversationBubble->transform().localScale().x, 0.0f) << "the answer waits half a second";
    Run(0.45);
    EXPECT_FLOAT_EQ(ui.conversationBubble->transform().localScale().x, PetUiModule::CONVERSATION_SCALE);
}

TEST_F(PetUiModuleTest, SleepersInNeighbouringBedsMoveTheirTimersApartAndBack) {
    auto* keeper = Pet::PetSleepUIPosController::instance();
    ASSERT_NE(keeper, nullptr);
    // One row for beds 0 and 1: when both are taken, the first canvas moves 0.5 to the left and
    // the second 0.25 up.
    keeper->posAdjustments = {{0, 1, {-0.5f, 0.0f}, {0.0f, 0.25f}}};
    Pet::PetBehaviour& left = Cat(Pet::State::Sleeping);
    Pet::PetBehaviour& right = Cat(Pet::State::Sleeping);
    Pet::PetBehaviour& awake = Cat(Pet::State::Idling);
    for (auto [pet, slot] : {std::pair{&left, 0}, std::pair{&right, 1}}) {
        pet->isInBed = true;
        pet->bedPositionIndex = slot;
    }
    // Taken from the left cat but used for all three, which holds because the canvases are
    // attached alike and start at the same local position.
    glm::vec3 start = left.petUiModule->transform().localPosition();
    keeper->AdjustSleepingUIPositions({&left, &right, &awake});
    Run(0.6);
    EXPECT_NEAR(left.petUiModule->transform().localPosition().x, start.x - 0.5f, 1e-4f)
        << left.petUiModule->transform().localPosition().x << " from " << start.x;
    EXPECT_NEAR(right.petUiModule->transform().localPosition().y, start.y + 0.25f, 1e-4f);
    EXPECT_NEAR(awake.petUiModule->transform().localPosition().x, start.x, 1e-4f) << "not in a bed";

    // The flag and the bed's index are cleared together, as for a pet that has left its bed. With
    // bed 1 free the row no longer applies, and the left canvas has to return to its stored place
    // instead of keeping the offset.
    right.isInBed = false;
    right.bedPositionIndex = -1;
    keeper->AdjustSleepingUIPositions({&left, &right, &awake});
    Run(0.6);
    EXPECT_NEAR(left.petUiModule->transform().localPosition().x, start.x, 1e-4f) << "alone again, back in place";
}

}  // namespace

namespace {

class CanvasPlacers : public testing_support::EngineTest {};

TEST_F(CanvasPlacers, AnObjectSnapsToTheGridTowardsZeroAndAPreviewStandsWhereItsStageWantsIt) {
    engine::Object& snapped = scene().Create("Snapped");
    auto& setter = snapped.AddComponent<TargetPositionSetter>();
    // Two cells make 0.4375, so one cell is 0.21875 wide and 0.5 lies about 2.29 cells out.
    // Cutting towards zero gives 2 and -2, while rounding down would put the negative one into
    // cell -3. The depth of 3 is flattened to 0 as well.
    for (auto [x, cell, placed] : {std::tuple{0.5f, 2, 0.4375f}, std::tuple{-0.5f, -2, -0.4375f}}) {
        snapped.transform().SetPosition({x, 0.0f, 3.0f});
        Frames(1);
        EXPECT_EQ(setter.xPos, cell) << x;
        EXPECT_FLOAT_EQ(snapped.transform().position().x, placed) << x;
        EXPECT_FLOAT_EQ(snapped.transform().position().z, 0.0f);
    }

    for (auto [skin, child] : {std::pair{"tigerCatChild", true}, std::pair{"tigerCatAdult", false}}) {
        engine::Object& preview = scene().Create("Preview");
        // The preview stays off until its skin and both positions are set, because the placer
        // picks one of them when the object is switched on. No frame runs before the check, so the
        // placing has to happen within that call.
        preview.SetActive(false);
        preview.AddComponent<engine::SkeletonGraphic>("cat").initialSkin = skin;
        auto& placer = preview.AddComponent<SetCanvasPosByStage>();
        placer.childPos = {1, 2, 0};
        placer.adultPos = {3, 4, 0};
        preview.SetActive(true);
        EXPECT_EQ(preview.transform().localPosition(), child ? placer.childPos : placer.adultPos) << skin;
    }
}

}  // namespace
