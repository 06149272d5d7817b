// Visits to the wardrobe of the real cats room with its six grown cats: what the pet on the podium wears and only
// tries on, the way out past an unbought item, the time a visit takes off every timer, and a wardrobe with nobody to
// dress.
#include "cats_room_fixture.hpp"
#include "economy/player_controller.hpp"
#include "economy/purchases/clothes_purchasable.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/ui/text.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/skins/skeleton_slot_attachment.hpp"
#include "wardrobe/dressup_controller.hpp"
#include "wardrobe/dressup_ui_controller.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

namespace {

using DressUp::DressupController;
using Strings = std::vector<std::string>;

// The zoom, the run onto the podium and the hop: the wardrobe takes taps after this.
constexpr double kOpening = 4.0;
// These are upper limits in simulated seconds: RunUntil gives up after them, and the assertion
// around it then fails.
constexpr double kSwitch = 4.0;
constexpr double kLeaving = 2.5;

class WardrobeVisit : public pets_testing::CatsRoomTest {
protected:
    void SetUp() override {
        CatsRoomTest::SetUp();
        // Puts the wall clock on virtual time, starting from now, so a visit measured with
        // WallClock::Now() follows the simulated run and not how long the test takes on the
        // machine.
        engine::WallClock::UseVirtual(engine::WallClock::Now());
        wardrobe = DressupController::instance();
        ASSERT_NE(wardrobe, nullptr);
    }

    // Waits for both conditions because the wardrobe can be active while it still blocks input
    // during the opening, and a tap sent then would not count. OnPodium() relies on a pet having
    // been selected here.
    void Open() {
        wardrobe->PrepareDressUp();
        ASSERT_TRUE(RunUntil([this] { return wardrobe->IsDressUpActive() && !wardrobe->GetBlockInput(); }, kOpening))
            << "the first pet never stood on the podium";
    }

    // Asks to leave and waits until the wardrobe is closed and input is free again. It expects no
    // unbought item on the pet, since the popup would then hold the wardrobe open and the wait
    // would run out.
    void Leave() {
        wardrobe->FinishDressUp();
        ASSERT_TRUE(RunUntil([this] { return !wardrobe->IsDressUpActive() && !wardrobe->GetBlockInput(); }, kLeaving));
    }

    // Finds a cell by its object's name, inactive ones included. It throws on an unknown name, so
    // a renamed item fails the test with its name instead of through a null pointer.
    Purchases::ClothesPurchasable& Cell(const std::string& name) {
        for (Purchases::ClothesPurchasable* item : engine().FindAll<Purchases::ClothesPurchasable>(true))
            if (item->object().name() == name) return *item;
        throw std::runtime_error("no cell " + name);
    }

    Pet::PetBehaviour& OnPodium() { return *wardrobe->GetSelectedPet(); }

    DressupController* wardrobe = nullptr;
};

TEST_F(WardrobeVisit, AWornItemComesOffOnASecondTapAndATriedOneStaysOnlyWhileThePetIsOnThePodium) {
    Open();
    // The reference stays with this pet while the podium moves on to others, which lets the test
    // look at it after the switch.
    Pet::PetBehaviour& first = OnPodium();
    Purchases::ClothesPurchasable& partyHat = Cell("1-hat");
    Purchases::ClothesPurchasable& crown = Cell("2-hat");
    partyHat.PreparePreview();
    // Origin attachments are what the pet keeps; preview attachments are what it shows on the
    // podium. A free item goes straight to the first list, an unbought one just to the second.
    EXPECT_EQ(first.GetOriginAttachments(), Strings{"1-hat"}) << "a free hat is worn at once";
    EXPECT_TRUE(partyHat.pricePointer->activeSelf());
    crown.PreparePreview();
    EXPECT_EQ(first.GetPreviewAttachments(), Strings{"2-hat"}) << "the tried crown takes the worn hat's place";
    EXPECT_EQ(first.GetOriginAttachments(), Strings{"1-hat"}) << "but the pet still owns only the party hat";

    wardrobe->ChooseNextPet();
    ASSERT_TRUE(RunUntil([this] { return !wardrobe->GetBlockInput(); }, kSwitch));
    EXPECT_NE(&OnPodium(), &first);
    // The preview falls back to the kept list, so the party hat that the crown had displaced is
    // back on.
    EXPECT_EQ(first.GetPreviewAttachments(), Strings{"1-hat"}) << "leaving the podium drops what was only tried";

    wardrobe->ChoosePreviousPet();
    ASSERT_TRUE(RunUntil([this] { return !wardrobe->GetBlockInput(); }, kSwitch));
    ASSERT_EQ(&OnPodium(), &first);
    // The same tap that put the hat on earlier now finds it worn and removes it, and the price
    // pointer goes out with it.
    partyHat.PreparePreview();
    EXPECT_TRUE(first.GetOriginAttachments().empty()) << "tapping a worn item takes it off";
    EXPECT_FALSE(partyHat.pricePointer->activeSelf());
}

TEST_F(WardrobeVisit, AnUnboughtItemIsAskedForAtTheDoorAndStaysOnOnceBought) {
    PlayerController::player.money = 500;
    Open();
    Pet::PetBehaviour& pet = OnPodium();
    Cell("2-hat").PreparePreview();
    // The first request to leave is stopped by the popup, so the wardrobe stays active. Leave()
    // asks a second time once the crown is paid for.
    wardrobe->FinishDressUp();
    DressUp::DressupUIController* popup = DressUp::DressupUIController::instance();
    ASSERT_TRUE(popup->notAcquiredItemsPopup->activeSelf()) << "the crown is not bought yet";
    EXPECT_TRUE(wardrobe->IsDressUpActive());
    EXPECT_EQ(popup->tagPriceText->text, "80");

    popup->OnPurchaseButtonPressed();
    Frames(2);
    EXPECT_FALSE(popup->notAcquiredItemsPopup->activeSelf());
    // 500 coins less the crown's price of 80 leave 420.
    EXPECT_EQ(PlayerController::player.GetMoney(), 420);
    EXPECT_EQ(pet.GetOriginAttachments(), Strings{"2-hat"}) << "a bought item is worn";
    Leave();
    EXPECT_EQ(pet.GetOriginAttachments(), Strings{"2-hat"});
    EXPECT_EQ(pet.GetCurrentState(), Pet::State::Idling);
}

TEST_F(WardrobeVisit, TakingAnUnboughtItemOffAtTheDoorLetsThePetLeaveWithoutIt) {
    Open();
    Pet::PetBehaviour& pet = OnPodium();
    Cell("2-hat").PreparePreview();
    wardrobe->FinishDressUp();
    // Clears the tried crown from the preview, so nothing unbought is left to ask about and
    // Leave() gets through at the second request.
    DressUp::DressupUIController::instance()->OnRemoveClothesButtonPressed();
    EXPECT_TRUE(pet.GetPreviewAttachments().empty());
    Leave();
    EXPECT_TRUE(pet.GetOriginAttachments().empty());
}

TEST_F(WardrobeVisit, AVisitAdvancesEveryTimerOnceForTheWholeVisit) {
    Pet::PetBehaviour& watched = Pet("lynxCat");
    // Far more than a visit lasts, so the countdown cannot reach zero and cut the measurement
    // short.
    watched.curHatchTime = 1000;
    const auto before = engine::WallClock::Now();
    Open();
    // With a single pet, advancing the timers once per pet and once per visit would look the same.
    // With two, a 14-second visit would take 28 seconds off and break the upper bound below.
    ASSERT_GT(wardrobe->availablePets.size(), 1u);
    Run(10);
    Leave();
    const double visit = std::chrono::duration<double>(engine::WallClock::Now() - before).count();
    const float advanced = 1000 - watched.curHatchTime;
    EXPECT_GE(advanced, 10.0f);
    EXPECT_LE(advanced, visit + 0.1) << "the visit's time went by once per returning pet";
}

TEST_F(WardrobeVisit, AnEggLeftInTheRoomLosesTheVisitOnceAsItsOwnClockRan) {
    // An egg does not come along: its hatching runs on in the room, so the catch-up on leaving is not for it.
    Pet::PetBehaviour& egg = Pet("lynxCat");
    // The cleared stat and the baby stage together turn the grown cat back into an egg, which
    // keeps it out of the wardrobe.
    SavedStats::SetStat("lynxCat_previously_hatched", 0);
    egg.currentStage = Pet::Stage::Baby;
    egg.curHatchTime = 1000;
    const auto before = engine::WallClock::Now();
    Open();
    // Somebody else has to be there to dress, since the wardrobe does not open without a hatched
    // pet.
    ASSERT_FALSE(wardrobe->availablePets.empty());
    Run(10);
    Leave();
    const double visit = std::chrono::duration<double>(engine::WallClock::Now() - before).count();
    // The bound works both ways: a timer that stood still would be off by the whole visit, and so
    // would one that ran in the room and was then caught up as well. Either is at least 10
    // seconds.
    EXPECT_NEAR(1000 - egg.curHatchTime, visit, 0.5);
}

TEST_F(WardrobeVisit, WithNoHatchedPetTheWardrobeStaysShutAndTheCameraIsLeftAlone) {
    // Entries in the pet list can be empty references, hence the check before each is switched
    // off.
    for (const engine::Ref<Pet::PetBehaviour>& pet : wardrobe->pets)
        if (pet) pet->object().SetActive(false);
    CameraMovementController* camera = CameraMovementController::instance();
    const glm::vec3 at = camera->transform().position();
    wardrobe->PrepareDressUp();
    // Leaves time for a delayed opening or camera move to show itself before the checks.
    Run(2);
    EXPECT_FALSE(wardrobe->IsDressUpActive());
    EXPECT_FALSE(wardrobe->GetBlockInput());
    EXPECT_TRUE(camera->enabled()) << "the camera still pans";
    EXPECT_EQ(camera->transform().position(), at);
}

}  // namespace
