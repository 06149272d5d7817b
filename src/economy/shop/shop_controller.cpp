/*
 * Runs the shop of a scene: takes prices from the game settings, collects the items for sale, and
 * turns purchases into wallet changes and item callbacks. Start sets the order: prices first, then
 * the item list, then owned items replay their purchase, and only then are the can-buy flags
 * worked out. Those flags are a snapshot that holds until UpdateCanBuyStates runs again. The
 * ownership queries read the player's record, apart from breeds that count as owned without one.
 */
#include "economy/shop/shop_controller.hpp"

#include "economy/player_controller.hpp"
#include "economy/purchases/clothes_purchasable.hpp"
#include "economy/purchases/pet_purchasable.hpp"
#include "economy/shop/purchased_pet_visual.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/scenes/scenes_management.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace {
bool CanPurchase(Purchases::Purchasable& item) {
    PlayerController* wallet = PlayerController::instance();
    if (wallet) return wallet->CanPurchase(item);
    // Without a wallet object the static player data decides: the item must not be owned, and 50
    // coins are enough for a price of 50.
    return !PlayerController::ItemPurchased(item) && PlayerController::player.GetMoney() >= item.GetPrice();
}

template <class T>
bool AnyCanPurchase(const std::vector<engine::Ref<T>>& items, bool (*filter)(T&) = nullptr) {
    // Unset references are skipped and an empty list gives false. The filter runs first, so
    // rejected items are never priced.
    return std::any_of(items.begin(), items.end(), [&](const engine::Ref<T>& item) {
        return item && (!filter || filter(*item)) && CanPurchase(*item);
    });
}
}  // namespace

void ShopController::Start() {
    SetupPrices();
    GatherPurchasables();
    MarkOwnedItems();
    UpdateCanBuyStates();
    // In other scenes the work ends with the can-buy flags; previews and the pet count event
    // belong to these three rooms.
    if (!ScenesManagement::IsActiveScene({Scenes::CatsRoom, Scenes::BearsRoom, Scenes::HorsesRoom})) return;
    if (PurchasedPetsVisualsController* previews = PurchasedPetsVisualsController::instance())
        previews->PrepareVisuals();
    TryToSendPetsUnlockedEvent();
}

void ShopController::SetupPrices() {
    const GameManager* manager = GameManager::instance();
    const GameSettings& settings = manager ? manager->GetCurrentGameSettings() : GameSettings::Packaged();
    for (engine::Ref<PetPurchasable>& pet : pets) {
        if (!pet || !pet->purchasableInfo) continue;
        // The breed is the key, so a pet without price data cannot be matched. Only the data is
        // replaced here; the pet reads its price from it in Initialize. If a breed is listed
        // twice, the last entry wins.
        for (const std::shared_ptr<PurchasableInfoSO>& info : settings.pets)
            if (info->breed == pet->purchasableInfo->breed) pet->purchasableInfo = info;
    }
    for (engine::Ref<Purchases::Purchasable>& room : rooms) {
        if (!room || !room->purchasableInfo) continue;
        for (const std::shared_ptr<PurchasableInfoSO>& info : settings.rooms) {
            if (info->room != room->purchasableInfo->room) continue;
            room->purchasableInfo = info;
            // Rooms get their price written at once, which also updates their price text.
            room->SetPrice(info->GetPrice());
        }
    }
    // Comes after the prices are replaced, so that the notifications do not work from the old
    // ones.
    if (PlayerController* wallet = PlayerController::instance()) wallet->UpdateNotifications();
}

void ShopController::GatherPurchasables() {
    // Cleared first, so that gathering again does not list an item twice.
    purchasables.clear();
    for (Purchases::Purchasable* item : engine::Engine::Current().FindAll<Purchases::Purchasable>(true))
        purchasables.emplace_back(item);
}

void ShopController::MarkOwnedItems() {
    // The false argument marks a replay, which lets pets and clothes take their owned look without
    // sending a purchase event again.
    for (engine::Ref<Purchases::Purchasable>& item : purchasables)
        if (item && PlayerController::ItemPurchased(*item)) item->OnSuccessfulPurchase(false);
}

bool ShopController::Purchase(Purchases::Purchasable& _purchasable) {
    // The result is true whatever the ad path does, so for an ad-priced item it does not prove
    // that the player owns it.
    if (_purchasable.priceIsAd) {
        PurchaseForAd(_purchasable);
        return true;
    }
    PlayerController* wallet = PlayerController::instance();
    // Payment comes first, and the item's success callback runs only once it has gone through. A
    // missing wallet counts as a failed purchase.
    if (wallet && wallet->PerformPurchase(_purchasable)) {
        _purchasable.OnSuccessfulPurchase(true);
        return true;
    }
    _purchasable.OnFailedPurchase();
    return false;
}

void ShopController::UnlockPurchasable(Purchases::Purchasable& _purchasable) {
    PlayerController::UnlockPurchasable(_purchasable);
}

void ShopController::UpdateCanBuyStates() {
    canBuyAnything = AnyCanPurchase(purchasables);
    // Free clothes are filtered out because they are not for sale and could otherwise turn the
    // flag on.
    canBuyClothes = AnyCanPurchase<Purchases::ClothesPurchasable>(
        clothes, [](Purchases::ClothesPurchasable& item) { return !item.isFree; });
    // Clothes gift boxes end only when the wardrobe has nothing left to sell, not when the wallet is short.
    if (!AnyClothesLeftToBuy() && !ScenesManagement::IsActiveScene({Scenes::MainMap, Scenes::MainMapOld})) {
        // The stat is kept per room, and a scene that maps to no room writes nothing.
        if (std::optional<RoomsEnum> room = ActiveRoom())
            SavedStats::SetStat(std::string(RoomName(*room)) + ALL_CLOTHES_UNLOCKED_SUFFIX, 1);
    }
    canBuyRooms = AnyCanPurchase(rooms);
    canBuyPets = AnyCanPurchase(pets);
}

bool ShopController::AnyClothesLeftToBuy() const {
    // Price and wallet play no part here, and an unowned ad-priced item counts as left to buy.
    return std::any_of(clothes.begin(), clothes.end(), [](const engine::Ref<Purchases::ClothesPurchasable>& item) {
        return item && !item->isFree && !item->isDaily && !PlayerController::ItemPurchased(item->GetName());
    });
}

std::optional<RoomsEnum> ShopController::ActiveRoom() {
    std::optional<Scenes> scene = SceneByName(engine::Engine::Current().activeScene().name());
    // A scene name that is not in the enum gives no room.
    return scene ? SceneRoom(*scene) : std::nullopt;
}

bool ShopController::IsPetBought(Pet::Breed _breed) const {
    // These breeds count as bought without a purchase record, so they are answered before the list
    // is searched.
    if (_breed == Pet::Breed::tigerCat || _breed == Pet::Breed::zebraHorse || Pet::IsSpecialBreed(_breed)) return true;
    for (const engine::Ref<PetPurchasable>& pet : pets)
        if (pet && pet->purchasableInfo && pet->purchasableInfo->breed == _breed)
            return PlayerController::ItemPurchased(*pet);
    return false;
}

bool ShopController::RoomPurchased(RoomsEnum _room) const {
    for (const engine::Ref<Purchases::Purchasable>& room : rooms)
        if (room && room->purchasableInfo && room->purchasableInfo->room == _room)
            return PlayerController::ItemPurchased(*room);
    return false;
}

bool ShopController::AllPetsBought() const {
    // Only pets of the active scene's room can make this false: an unbought pet of another room is
    // ignored, and with no pets listed the answer is true.
    return std::none_of(pets.begin(), pets.end(), [](const engine::Ref<PetPurchasable>& pet) {
        return pet && pet->purchasableInfo && !PlayerController::ItemPurchased(*pet) &&
               ScenesManagement::IsActiveScene(pet->purchasableInfo->room);
    });
}

int ShopController::GetUnlockedPetsCount() const {
    int owned = static_cast<int>(std::count_if(pets.begin(), pets.end(), [](const engine::Ref<PetPurchasable>& pet) {
        return pet && PlayerController::ItemPurchased(*pet);
    }));
    return PETS_OWNED_FROM_START + owned + SPECIAL_PETS;
}

void ShopController::TryToSendPetsUnlockedEvent() {
    int count = GetUnlockedPetsCount();
    // The stored count is the highest one reported, so calling this at each start and after each
    // pet purchase sends no repeats. With 5 stored, a count of 5 returns here, while 6 is stored
    // and sent as "6_pets_unlocked".
    if (SavedStats::GetStat(TOTAL_PETS_UNLOCKED_STAT, 0) >= count) return;
    SavedStats::SetStat(TOTAL_PETS_UNLOCKED_STAT, count);
    GoogleEventsManager::SendCustomEvent("Progress", "Pets", fmt::format("{0}_pets_unlocked", count),
                                         GoogleEventsManager::PlayTimeSeconds());
}

void ShopController::OpenShopPanel() {
    if (petsShopCloseButton) petsShopCloseButton->SetActive(true);
    if (petsShopPanel) petsShopPanel->SetActive(true);
    // The previews are worked out again on opening, since a pet may have been bought or hatched
    // after Start.
    if (PurchasedPetsVisualsController* previews = PurchasedPetsVisualsController::instance())
        previews->PrepareVisuals();
}
