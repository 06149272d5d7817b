/*
 * Assembles the shop's cards from UI elements and connects the ones on sale to the shop. BuildCard
 * lays out the panel with both previews, the cradle and the hidden pet, in the same spot.
 * SellOnCard then adds the purchasable, the buy button and its badge, and a hidden owned mark that
 * replaces the button after a purchase. A card that is not for sale needs only BuildCard and
 * OwnedMark. References between the parts are held as engine Refs, and the click and purchase
 * handlers test theirs before use.
 */
#include "scenes/prefabs/shop_cards.hpp"

#include "economy/purchases/pet_purchasable.hpp"
#include "economy/shop/notification.hpp"
#include "economy/shop/purchased_pet_visual.hpp"
#include "economy/shop/shop_controller.hpp"
#include "engine/animator/animator.hpp"
#include "engine/core/object.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/prefabs/ad_panels_parts.hpp"
#include "scenes/prefabs/economy_parts.hpp"
#include "shell/animation/animations_controller_ui.hpp"
#include "shell/game/game_settings.hpp"
#include "shell/ui/pulsate.hpp"

namespace scenes::prefabs::shop_cards {
namespace {
// The cradle box and the pet's box are both centred on kPreviewAt, so the preview stays in place
// whichever of the two is showing.
constexpr glm::vec2 kCradle{170.0f, 150.0f};
// The eggs' pictures are drawn for the room; in a card they show at this share, standing this high in the cradle box.
constexpr float kCradleScale = 0.72f;
constexpr float kCradleFoot = 14.0f;
constexpr float kRockDegrees = 4.0f;
constexpr float kRockSeconds = 3.0f;
constexpr glm::vec2 kPet{170.0f, 140.0f};
constexpr glm::vec2 kPreviewAt{0.0f, 30.0f};
constexpr glm::vec2 kBuy{176.0f, 66.0f};
// The buy button and the owned mark share this place, which is why only one of them may be visible
// at a time.
constexpr glm::vec2 kBuyAt{0.0f, -70.0f};
constexpr float kBuyCoin = 46.0f;
constexpr glm::vec2 kPrice{100.0f, 50.0f};
constexpr float kPriceText = 36.0f;
constexpr float kOwned = 60.0f;
constexpr float kBadge = 34.0f;

const engine::Color kPriceColor = engine::Color::White();
const engine::Color kPriceOutline = engine::Color::Hex(0x2f7d3a);
constexpr const char* kPetIdle = "adult00idle1";

// The first entry for the breed wins. A breed missing from the packaged list gives null, which
// SellOnCard stores as it is.
std::shared_ptr<const PurchasableInfoSO> PriceOf(Pet::Breed breed) {
    for (const std::shared_ptr<PurchasableInfoSO>& info : GameSettings::Packaged().pets)
        if (info->breed == breed) return info;
    return nullptr;
}

// The cat leaves the switch and shares the final return, so that return also serves any value the
// switch does not name.
std::string_view RigOf(Pet::Breed breed) {
    switch (Pet::SpeciesOf(breed)) {
        case Pet::Species::horse:
            return "horse";
        case Pet::Species::bear:
            return "bear";
        case Pet::Species::cat:
            break;
    }
    return "cat";
}

// The figure loops its animation and ignores the pointer, so it cannot take a click meant for
// something beneath it.
engine::SkeletonGraphic& Figure(engine::RectTransform& card, std::string name, std::string rig, std::string skin,
                                std::string animation, glm::vec2 size) {
    engine::RectTransform& element = engine::CreateElement(card, std::move(name), size, kPreviewAt);
    auto& figure = element.object().AddComponent<engine::SkeletonGraphic>(std::move(rig));
    figure.initialSkin = std::move(skin);
    figure.initialAnimation = std::move(animation);
    figure.loop = true;
    figure.raycastTarget = false;
    return figure;
}

std::shared_ptr<const engine::AnimatorController> Rocking() {
    // Built on the first call and shared by the animators of all cards, so a change to the clip
    // changes every cradle.
    static std::shared_ptr<const engine::AnimatorController> made = [] {
        engine::AnimationClip rock;
        rock.name = "CradleRock";
        rock.length = kRockSeconds;
        // With 3 seconds and 4 degrees the keys are 0 at 0 s, +4 at 0.75 s, -4 at 2.25 s and 0 at
        // 3 s. The first and last keys must stay equal, or the loop would jump.
        rock.Rotation({{0.0f, glm::vec3(0.0f)},
                       {kRockSeconds * 0.25f, glm::vec3(0, 0, kRockDegrees)},
                       {kRockSeconds * 0.75f, glm::vec3(0, 0, -kRockDegrees)},
                       {kRockSeconds, glm::vec3(0.0f)}});
        return LoopingController(std::move(rock));
    }();
    return made;
}

// The egg in its cradle, drawn from the eggs' pictures, rocking about the rocker's foot.
engine::Object& Cradle(engine::RectTransform& card, const std::string& breedName) {
    engine::RectTransform& cradle = engine::CreateElement(card, "Cradle", kCradle, kPreviewAt);
    // A pivot at the bottom middle, placed 75 below the centre of the box, lands on the box's
    // lower edge. The box itself does not shift, but the rotation now turns about the foot.
    engine::RectTransform& rock = engine::CreateElement(cradle, "Rock", kCradle, glm::vec2(0.0f, -kCradle.y / 2));
    rock.pivot = {0.5f, 0.0f};
    rock.object().AddComponent<engine::Animator>().controller = Rocking();
    struct Part {
        const char* name;
        std::string sprite;
        glm::vec2 size;
        float middle;
    };
    // Each middle is a height above the cradle's foot in the pictures' own scale, and subtracting
    // half the box turns it into an offset from the box's centre. For the egg that is 14 + 113 *
    // 0.72 - 75 = 20.36; at 108 high its top comes to 74.36, just under the box's edge at 75. A
    // taller egg or a larger scale would stick out.
    for (const Part& part :
         {Part{"Rocker", "cradle-rocker", {180, 40}, 12}, Part{"Pillow", "cradle-pillow", {190, 60}, 36},
          Part{"Egg", "egg-" + breedName, {120, 150}, 113}, Part{"Front", "cradle-front", {190, 110}, 50}})
        AddPicture(rock, part.name, part.sprite, part.size * kCradleScale,
                   glm::vec2(0.0f, kCradleFoot + part.middle * kCradleScale - kCradle.y / 2));
    return cradle.object();
}
}  // namespace

// The breed's name is part of the asset names: the egg's sprite is "egg-" plus the name and the
// pet's skin is the name plus "Child". A new breed needs both under exactly those names.
Card BuildCard(engine::RectTransform& window, Pet::Breed breed, glm::vec2 at) {
    std::string breedName(Pet::BreedName(breed));
    engine::RectTransform& card = AddPanel(window, "Card_" + breedName, "card", kCard, at);
    // The backing is only a picture and must not catch the pointer.
    card.object().GetComponent<engine::Image>()->raycastTarget = false;
    auto& visual = card.object().AddComponent<PurchasedPetVisual>();
    visual.breed = breed;
    visual.isPremiumPet = Pet::IsSpecialBreed(breed);
    std::string rig(RigOf(breed));
    visual.cradle = engine::Ref<engine::Object>(&Cradle(card, breedName));
    engine::SkeletonGraphic& pet = Figure(card, "Pet", rig, breedName + "Child", kPetIdle, kPet);
    visual.pet = engine::Ref<AnimationsControllerUI>(&pet.object().AddComponent<AnimationsControllerUI>());
    // Until the shop looks at the saved stats, a pet stands only where no cradle does.
    pet.object().SetActive(false);
    // The card holds references to components on the new object, so it is valid only while that
    // object lives.
    return {card, visual};
}

engine::Object& OwnedMark(engine::RectTransform& card, bool shown) {
    engine::RectTransform& mark = AddRoundButtonFace(card, "Owned", "button_green", "icon_yes", kOwned, kBuyAt);
    mark.object().SetActive(shown);
    return mark.object();
}

// The badge starts with no purchasables; the caller has to add the ones it stands for.
Notification& Badge(engine::RectTransform& parent, glm::vec2 at, bool persistent) {
    engine::RectTransform& badge = AddPicture(parent, "Badge", "badge_dot", glm::vec2(kBadge), at);
    auto& notification = badge.object().AddComponent<Notification>();
    notification.isPersistent = persistent;
    auto& pulse = badge.object().AddComponent<Pulsate>();
    notification.usePulsate = true;
    notification.pulsate = engine::Ref<Pulsate>(&pulse);
    return notification;
}

// The card must come from BuildCard, because the purchasable takes over the cradle from its
// visual. Call it once per card, since each call adds another purchasable and button.
PetPurchasable& SellOnCard(Card& card, Pet::Breed breed, engine::Object& panel, std::vector<Notification*>& badges) {
    auto& pet = card.rect.object().AddComponent<PetPurchasable>();
    pet.purchasableInfo = PriceOf(breed);
    pet.randomShopCradle = card.visual.cradle;
    pet.petsShopPanel = engine::Ref<engine::Object>(&panel);

    engine::Button& buy = AddPressButton(card.rect, "Buy", "button_green", kBuy, kBuyAt);
    engine::RectTransform& buyRect = *buy.object().GetComponent<engine::RectTransform>();
    // The coin is centred at -88 + 46 * 0.7 = -55.8 and ends at -32.8, while the price, centred at
    // 20.7 and 100 wide, begins at -29.3. Enlarging either one uses up the gap of 3.5 between
    // them.
    AddPicture(buyRect, "Coin", "coin", glm::vec2(kBuyCoin), glm::vec2(-kBuy.x / 2 + kBuyCoin * 0.7f, 2.0f));
    engine::Text& price =
        AddLabel(buyRect, "Price", "0", kPrice, glm::vec2(kBuyCoin * 0.45f, 2.0f),
                 {.size = kPriceText, .color = kPriceColor, .outline = kPriceOutline, .outline_width = 5.0f});
    pet.priceText = engine::Ref<engine::Text>(&price);
    // Centred 6 inside the button's upper right corner, so the dot overhangs the edge.
    Notification& badge = Badge(buyRect, glm::vec2(kBuy.x / 2 - 6.0f, kBuy.y / 2 - 6.0f), true);
    badge.purchasables.emplace_back(&pet);
    badges.push_back(&badge);

    engine::Ref<PetPurchasable> petRef(&pet);
    // The shop is looked up at the click rather than captured, so the card does not depend on when
    // the shop wakes; with no shop the click does nothing.
    buy.onClick.Connect(petRef, [petRef] {
        ShopController* shop = ShopController::instance();
        if (shop && petRef) shop->Purchase(*petRef);
    });
    engine::Ref<engine::Object> buyObject(&buy.object());
    engine::Ref<engine::Object> owned(&OwnedMark(card.rect, false));
    // The swap hangs on the purchase succeeding, not on the click, so a refused purchase leaves
    // the button in place.
    pet.onSuccessfulPurchase.Connect(petRef, [buyObject, owned] {
        if (buyObject) buyObject->SetActive(false);
        if (owned) owned->SetActive(true);
    });
    return pet;
}

}  // namespace scenes::prefabs::shop_cards
