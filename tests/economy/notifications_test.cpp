// Can-afford badges: dark through the tutorial, waiting for a room to be built, dismissed for the run by the shop
// button unless persistent, and dark again once their item is bought; and the pet previews of the shop.
#include "economy/purchases/pet_purchasable.hpp"
#include "economy/shop/notification.hpp"
#include "economy/shop/purchased_pet_visual.hpp"
#include "economy/shop/shop_controller.hpp"
#include "economy_fixture.hpp"
#include "engine/core/object.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "pets/age_look.hpp"
#include "shell/animation/animations_controller_ui.hpp"
#include "shell/game/game_settings.hpp"

#include <gtest/gtest.h>

namespace {

// Sets up shop items and their badges in the fixture's scene and checks when a badge's object is
// active. The fields are filled before engine().FlushWakes(), so a badge wakes with its items in
// place, and the later steps change one condition at a time. The first two cases hand an amount of
// coins straight to SetupPurchasables, while the shop button's case goes through the wallet, which
// refreshes the badges on its list. Ownership, tutorial progress and dismissals are static state,
// so the order of the steps inside a case matters. The last case walks a shop preview through the
// saved stages of a pet's life.
class NotificationsTest : public economy_testing::EconomyTest {
protected:
    // The card points at the same info object as the packaged settings, so a case must not alter
    // it.
    PetPurchasable& Pet(Pet::Breed breed) {
        engine::Object& card = scene().Create(std::string(Pet::BreedName(breed)));
        auto& pet = card.AddComponent<PetPurchasable>();
        for (const auto& info : GameSettings::Packaged().pets)
            if (info->breed == breed) pet.purchasableInfo = info;
        return pet;
    }
    // Badges share one object name, so the cases keep the returned reference instead of looking a
    // badge up.
    Notification& Badge(std::vector<PetPurchasable*> items, bool persistent = false) {
        engine::Object& object = scene().Create("Badge");
        auto& badge = object.AddComponent<Notification>();
        badge.isPersistent = persistent;
        for (PetPurchasable* item : items)
            badge.purchasables.emplace_back(item);
        return badge;
    }
    // 5 is enough to let badges light; the first case shows that 4 is not.
    void AfterTutorial() { SavedStats::SetStat("tutorial_progress", 5); }
};

TEST_F(NotificationsTest, BadgesStayDarkThroughTheTutorialAndLightWhenAffordable) {
    PetPurchasable& lynx = Pet(Pet::Breed::lynxCat);
    Notification& badge = Badge({&lynx});
    engine().FlushWakes();
    EXPECT_FALSE(badge.object().activeSelf()) << "hidden when it wakes";
    // 1000 coins are more than the lynx costs, so only the tutorial can keep the badge dark here.
    SavedStats::SetStat("tutorial_progress", 4);
    badge.SetupPurchasables(1000);
    EXPECT_FALSE(badge.object().activeSelf());
    AfterTutorial();
    // One coin short stays dark and the exact price lights, so the comparison includes equality.
    badge.SetupPurchasables(lynx.GetPrice() - 1);
    EXPECT_FALSE(badge.object().activeSelf());
    badge.SetupPurchasables(lynx.GetPrice());
    EXPECT_TRUE(badge.object().activeSelf());
    // Added straight to the record, without a payment. The badge learns of it at the next
    // SetupPurchasables.
    PlayerController::player.AddPurchasedItem("lynxCat");
    badge.SetupPurchasables(1000);
    EXPECT_FALSE(badge.object().activeSelf()) << "bought";
}

TEST_F(NotificationsTest, ABadgeForAnUnbuiltRoomKeepsItsLook) {
    AfterTutorial();
    PetPurchasable& gazelle = Pet(Pet::Breed::gazelleHorse);
    Notification& badge = Badge({&gazelle});
    badge.roomHasToBeBuiltFirst = true;
    badge.roomNeeded = RoomsEnum::HorsesRoom;
    engine().FlushWakes();
    badge.SetupPurchasables(1000);
    EXPECT_FALSE(badge.object().activeSelf());
    // Lit by hand, so that the next call, with 0 coins, would visibly darken it if it weighed the
    // price at all. Staying lit proves that an unbuilt room makes the call leave the badge as it
    // is.
    badge.ShowNotification();
    badge.SetupPurchasables(0);
    EXPECT_TRUE(badge.object().activeSelf()) << "no change until the room is built";
    // Unlocking only enters the room in the record; SetRoomToBuilt is what marks it built. After
    // both, the same 0 coins darken the badge.
    PlayerController::player.UnlockRoom(RoomsEnum::HorsesRoom, 0);
    PlayerController::player.SetRoomToBuilt(RoomsEnum::HorsesRoom);
    badge.SetupPurchasables(0);
    EXPECT_FALSE(badge.object().activeSelf());
}

TEST_F(NotificationsTest, TheShopButtonDismissesBadgesForTheRunUnlessPersistent) {
    AfterTutorial();
    PetPurchasable& lynx = Pet(Pet::Breed::lynxCat);
    // Both badges hold the same lynx, so isPersistent is the only difference between them.
    Notification& plain = Badge({&lynx});
    Notification& persistent = Badge({&lynx}, true);
    engine::Object& button = scene().Create("ShopBadge");
    auto& gatherer = button.AddComponent<ShopButtonNotification>();
    engine().FlushWakes();
    EXPECT_FALSE(button.activeSelf());

    PlayerController& controller = Wallet(0);
    // The list must be filled before money is added, because the addition refreshes the badges
    // named here.
    controller.purchasableNotifications = {engine::Ref<Notification>(&plain), engine::Ref<Notification>(&persistent)};
    controller.PerformMoneyAddition(100);
    EXPECT_TRUE(plain.object().activeSelf());
    EXPECT_TRUE(persistent.object().activeSelf());
    gatherer.AddActiveNotification(plain);
    gatherer.AddActiveNotification(persistent);
    EXPECT_TRUE(gatherer.shouldShow);
    EXPECT_FALSE(button.activeSelf()) << "it never shows itself";
    // Closing hides the plain badge and remembers the item by its name, which is why the list is
    // asked for "lynxCat" and not for a badge.
    gatherer.CloseActiveNotifications();
    EXPECT_FALSE(plain.object().activeSelf());
    EXPECT_TRUE(persistent.object().activeSelf());
    EXPECT_TRUE(NotificationController::WasClosedThisSession("lynxCat"));

    controller.PerformMoneyAddition(100);
    EXPECT_FALSE(plain.object().activeSelf()) << "dismissed until the app restarts";
    EXPECT_TRUE(persistent.object().activeSelf());
    // Forgetting the name does not light the badge by itself. The single coin that follows is
    // there to make the wallet look at its badges again; the money already sufficed.
    NotificationController::RemoveFromClosedList("lynxCat");
    controller.PerformMoneyAddition(1);
    EXPECT_TRUE(plain.object().activeSelf());
}

TEST_F(NotificationsTest, APreviewShowsTheCradleUntilHatchingAndTheAdultSkinAfterTheParty) {
    engine::Object& shopHolder = scene().Create("Shop");
    auto& shop = shopHolder.AddComponent<ShopController>();
    PetPurchasable& lynx = Pet(Pet::Breed::lynxCat);
    shop.pets.emplace_back(&lynx);
    engine::Canvas& canvas = engine::CreateCanvas(scene(), "Canvas");
    engine::RectTransform& card = engine::CreateElement(canvas, "Card", {200, 200});
    auto& visual = card.object().AddComponent<PurchasedPetVisual>();
    visual.breed = Pet::Breed::lynxCat;
    engine::Object& cradle = card.object().CreateChild("Cradle");
    visual.cradle = engine::Ref<engine::Object>(&cradle);
    engine::RectTransform& figure = engine::CreateElement(card, "Pet", {200, 200});
    auto& graphic = figure.object().AddComponent<engine::SkeletonGraphic>("cat");
    // Starts as the child, so the adult skin in the last step can only come from PrepareVisuals.
    graphic.initialSkin = "lynxCatChild";
    visual.pet = engine::Ref<AnimationsControllerUI>(&figure.object().AddComponent<AnimationsControllerUI>());
    engine().FlushWakes();

    // The first three flags are the saved situation, the rest what the card must show. A null skin
    // means the pet is hidden and its skin is not checked.
    struct Step {
        bool owned, hatched, adult;
        bool cradleShown, petShown;
        const char* skin;
    };
    // The steps follow a pet's life in order, because ownership is only ever added: once a step
    // owns the lynx, the later ones do too. The second step is owned but not hatched and still
    // shows the cradle.
    for (Step step :
         {Step{false, false, false, true, false, nullptr}, Step{true, false, false, true, false, nullptr},
          Step{true, true, false, false, true, "lynxCatChild"}, Step{true, true, true, false, true, "lynxCatAdult"}}) {
        if (step.owned) PlayerController::player.AddPurchasedItem("lynxCat");
        // Written as 0 as well as 1, so each step states both confirmations in full.
        SavedStats::SetStat("lynxCat_hatch_confirmed", step.hatched ? 1 : 0);
        SavedStats::SetStat("lynxCat_adult_transition_confirmed", step.adult ? 1 : 0);
        visual.PrepareVisuals();
        EXPECT_EQ(cradle.activeSelf(), step.cradleShown) << step.owned << step.hatched;
        EXPECT_EQ(figure.object().activeSelf(), step.petShown) << step.owned << step.hatched;
        if (step.skin) {
            EXPECT_EQ(visual.pet->GetCurrentSkinName(), step.skin);
            // Grown, it wears no diaper and pacifier.
            engine::TrackEntry* grown = graphic.state().GetCurrent(Pet::age_look::kGrownTrack);
            // The track may hold no entry, so the animation's name is read only from one that
            // exists.
            EXPECT_EQ(grown ? grown->animation().name : "", step.adult ? Pet::age_look::kGrownAnimation : "");
        }
    }
    // A special pet is always owned and never in a cradle.
    visual.breed = Pet::Breed::specialCat;
    // Nothing was bought or confirmed for this breed in the record; the flag alone stands for
    // ownership and hatching.
    visual.isPremiumPet = true;
    visual.PrepareVisuals();
    EXPECT_FALSE(cradle.activeSelf());
    EXPECT_TRUE(figure.object().activeSelf());
}

}  // namespace
