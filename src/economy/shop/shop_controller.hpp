// The coin shop of a room or the map: it knows the scene's pets, room houses and clothes, puts the balance-version
// prices in place, marks owned items at scene start, buys with coins or a rewarded ad, keeps the can-buy flags, and
// draws random locked clothes for clothes gift boxes. It saves nothing itself: ownership lives in the player record.
#pragma once

#include "framework/core/mono_singleton.hpp"
#include "pets/breed.hpp"
#include "shell/game/scenes.hpp"

#include <optional>
#include <vector>

class PetPurchasable;
namespace Purchases {
class Purchasable;
class ClothesPurchasable;
}  // namespace Purchases
namespace engine {
class Sprite;
}

class ShopController : public MonoSingleton<ShopController> {
public:
    static constexpr const char* TOTAL_PETS_UNLOCKED_STAT = "total_pets_unlocked";
    static constexpr const char* ALL_CLOTHES_UNLOCKED_SUFFIX = "_all_clothes_unlocked";
    // The first pet of the room and the three special breeds are owned from the start.
    static constexpr int PETS_OWNED_FROM_START = 1;
    static constexpr int SPECIAL_PETS = 3;

    std::vector<engine::Ref<PetPurchasable>> pets;
    // The map's room houses.
    std::vector<engine::Ref<Purchases::Purchasable>> rooms;
    std::vector<engine::Ref<Purchases::ClothesPurchasable>> clothes;
    engine::Ref<engine::Object> petsShopCloseButton;
    engine::Ref<engine::Object> petsShopPanel;
    std::vector<engine::Ref<Purchases::Purchasable>> purchasables;
    bool canBuyAnything = false;
    bool canBuyClothes = false;
    bool canBuyRooms = false;
    bool canBuyPets = false;
    engine::Ref<Purchases::Purchasable> selectedPurchasableForAd;
    engine::Ref<Purchases::ClothesPurchasable> lastRewardedClothes;

    void Start() override;

    bool Purchase(Purchases::Purchasable& _purchasable);
    void PurchaseForAd(Purchases::Purchasable& _purchasable);
    void ConfirmPurchase(bool _adCompleted);
    void ConfirmPurchaseWithAd(Purchases::Purchasable& _purchasable, bool _firstPurchase, bool _sendEvent);
    void UnlockPurchasable(Purchases::Purchasable& _purchasable);

    void UpdateCanBuyStates();
    bool CanBuyAnything() const { return canBuyAnything; }
    bool CanBuyClothes() const { return canBuyClothes; }
    bool CanBuyRooms() const { return canBuyRooms; }
    bool CanBuyPets() const { return canBuyPets; }

    bool IsPetBought(Pet::Breed _breed) const;
    bool RoomPurchased(RoomsEnum _room) const;
    bool AllPetsBought() const;
    int GetUnlockedPetsCount() const;
    void TryToSendPetsUnlockedEvent();

    Purchases::ClothesPurchasable* GetRandomLockedClothes();
    const engine::Sprite* GetRewardedClothesSprite() const;
    void UnlockRewardedClothes();
    void UnlockAllClothes();
    void UpdateClothesPointers();
    void UpdateClothes();

    void OpenShopPanel();
    // The room of the active scene; none on the map and in mini-games.
    static std::optional<RoomsEnum> ActiveRoom();
    // No pet purchase is ever pending, so these keep the pet's own time and do nothing.
    float GetPurchasedPetUnlockTime(Pet::Breed, float _defaultTime) const { return _defaultTime; }
    void EnablePurchasedPet() {}

private:
    void SetupPrices();
    void GatherPurchasables();
    void MarkOwnedItems();
    // Some item that is not free, not daily and not owned is left in the wardrobe.
    bool AnyClothesLeftToBuy() const;
};
