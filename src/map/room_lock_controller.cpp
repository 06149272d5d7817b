/*
 * Builds the pop-up's slots and hands them out to the player's pets. Awake of both types puts the
 * pop-up in its empty look, with skeletons, check marks and the lock hidden, and stores the rest
 * scales that the pulses return to. Start then makes the slots and takes one off the front of
 * lockedGridElements for each pet it places. What remains in that list afterwards is the empty
 * slots, which decide whether the lock shows and which AnimateLockedElements pulses.
 */
#include "map/room_lock_controller.hpp"

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "framework/logging/log.hpp"
#include "map/map_manager.hpp"
#include "map/map_walkable.hpp"
#include "map/room_handler.hpp"
#include "pets/age_look.hpp"
#include "shell/animation/animations_controller_ui.hpp"

namespace {
void SetShown(const engine::Ref<engine::Object>& _object, bool _shown) {
    if (_object) _object->SetActive(_shown);
}

void SetGrey(const engine::Ref<engine::Image>& _image, const engine::Material& _material) {
    if (_image) _image->material = _material;
}
}  // namespace

// Puts the slot in its empty look: no skeleton, no check mark, only the missing pet.
void RoomLockGridElement::Awake() {
    for (const auto& list : {petsAnimControllers, cradlesAnimControllers})
        for (const engine::Ref<AnimationsControllerUI>& skeleton : list)
            if (skeleton) skeleton->object().SetActive(false);
    SetShown(checkMarkVisual, false);
    SetShown(lockedPetVisual, true);
    // The rest scale is read once, before a pulse can change it. A pulse that breaks off another
    // would otherwise take a half-grown size as its rest.
    if (lockedPetVisual) lockedPetInitialScale = lockedPetVisual->transform().localScale();
}

// Shows the skeletons that have the skin and hides the others. The slot is marked filled even when
// no skeleton has it, so such a pet still counts and shows only the check mark.
void RoomLockGridElement::EnablePetSkeleton(std::string_view _skinName, float _ageAlpha) {
    for (const engine::Ref<AnimationsControllerUI>& skeleton : petsAnimControllers) {
        if (!skeleton) continue;
        bool fits = skeleton->HasSkin(_skinName);
        skeleton->object().SetActive(fits);
        if (!fits) continue;
        skeleton->SetSkin(_skinName);
        skeleton->SetAnimation(Pet::age_look::kBlendAnimation, Pet::age_look::kBlendTrack).SetLoop();
        // The alpha is written between the two SetAnimation calls, so it goes to the entry that is
        // current after the age blend starts, not after the grown animation.
        if (skeleton->currentAnimation) skeleton->currentAnimation->alpha = _ageAlpha;
        // A grown pet's skin comes with its diaper and pacifier put away, as on the map.
        if (_skinName.ends_with(kAdultSkinSuffix))
            skeleton->SetAnimation(Pet::age_look::kGrownAnimation, Pet::age_look::kGrownTrack).SetLoop();
    }
    MarkFilled();
}

// Picks a cradle as EnablePetSkeleton picks a pet, but only puts on the skin, with no age blend or
// animation.
void RoomLockGridElement::EnableCradleSkeleton(std::string_view _skinName) {
    for (const engine::Ref<AnimationsControllerUI>& skeleton : cradlesAnimControllers) {
        if (!skeleton) continue;
        bool fits = skeleton->HasSkin(_skinName);
        skeleton->object().SetActive(fits);
        if (fits) skeleton->SetSkin(_skinName);
    }
    MarkFilled();
}

void RoomLockGridElement::MarkFilled() {
    SetShown(lockedPetVisual, false);
    SetShown(checkMarkVisual, true);
}

// Runs outline, colour and scale side by side, each with one half out and one half back: 0.55 s
// gives 0.275 s each way. The second halves start from OnComplete, so a cancelled first half does
// not lead to a return.
void RoomLockGridElement::AnimateLockedPet() {
    if (!lockedPetVisual) return;
    // The tweens of an earlier pulse are dropped first, or two pulses would write the same values
    // against each other.
    engine::tween::Cancel(*lockedPetVisual);
    auto* picture = lockedPetVisual->GetComponent<engine::Image>();
    if (!picture) return;
    // The callbacks run on later frames, so they hold a Ref and test it instead of using the raw
    // pointer.
    engine::Ref<engine::Image> image(picture);
    float half = ANIM_DURATION / 2;
    engine::Object& owner = *lockedPetVisual;
    auto outlineAlpha = [image](float alpha) {
        if (image) image->material.outlineColor = image->material.outlineColor.WithAlpha(alpha);
    };
    // Starts from the present alpha, as the colour does below, so a pulse restarted midway does
    // not jump.
    float startAlpha = picture->material.outlineColor.a;
    engine::tween::Value(owner, startAlpha, 1.0f, half, outlineAlpha).OnComplete([image, half, outlineAlpha] {
        if (image) engine::tween::Value(image->object(), 1.0f, 0.0f, half, outlineAlpha);
    });
    engine::Color tint = lockedElementAnimationColor;
    engine::tween::Value(owner, picture->color, tint, half, [image](engine::Color c) {
        if (image) image->color = c;
    }).OnComplete([image, tint, half] {
        if (!image) return;
        // The way back ends at white, not at the colour the picture had when the pulse began.
        engine::tween::Value(image->object(), tint, engine::Color::White(), half, [image](engine::Color c) {
            if (image) image->color = c;
        });
    });
    glm::vec3 rest = lockedPetInitialScale;
    engine::Ref<engine::Object> visual = lockedPetVisual;
    engine::tween::Scale(owner.transform(), rest * PULSE_SCALE, half).OnComplete([visual, rest, half] {
        if (visual) engine::tween::Scale(visual->transform(), rest, half);
    });
}

void RoomLockController::Awake() {
    if (!buyButtonLockImage) return;
    buyButtonLockInitialScale = buyButtonLockImage->transform().localScale();
    buyButtonLockImage->object().SetActive(false);
}

// Order matters here: the slots must exist before pets are placed, hatched pets go before cradle
// pets, and the lock is decided last from what is left. With 5 pets needed, 2 hatched and 1 in a
// cradle, slots 0 to 2 are filled, 3 and 4 stay empty and the lock appears.
void RoomLockController::Start() {
    MapManager* map = MapManager::instance();
    int needed = roomHandler ? roomHandler->GetPetsNeededToUnlock() : 0;
    std::vector<engine::Ref<engine::Component>> hatched;
    std::vector<engine::Ref<engine::Component>> cradle;
    if (map) {
        hatched = map->GetHatchedPets();
        cradle = map->GetCradlePets();
    }
    // Pets in cradles count as well as hatched ones. Without a map both lists are empty, so a
    // house that needs pets is shown grey.
    if (static_cast<int>(hatched.size() + cradle.size()) < needed) {
        SetGrey(buyButtonImage, grayscaleMaterial);
        SetGrey(coinImage, grayscaleMaterial);
        if (priceText) priceText->material = priceTextGrayMaterial;
    }
    // A missing prefab or container ends the loop at once and leaves no slots.
    for (int slot = 0; slot < needed && gridElementPrefab && gridContainer; ++slot) {
        engine::Object& copy = engine::Instantiate(*gridElementPrefab, &gridContainer->transform());
        copy.SetActive(true);
        copy.transform().SetLocalScale(gridElementScale);
        if (auto* element = copy.GetComponent<RoomLockGridElement>()) lockedGridElements.emplace_back(element);
    }
    // With no slot there is nothing to fill, and the lock stays hidden.
    for (const engine::Ref<engine::Component>& holder : hatched) {
        IMapPet* pet = MapManager::PetOf(holder);
        if (!pet || lockedGridElements.empty()) break;
        Log::Message("HATCHED change pet skin to: " + holder->object().name() + "  actual skin: " + pet->GetSkin());
        if (lockedGridElements.front())
            lockedGridElements.front()->EnablePetSkeleton(pet->GetSkin(), pet->GetAgeAlpha());
        // Removing the used slot keeps front() on the first empty one, and the cradle pass below
        // goes on from there. Once the list is empty, further pets are ignored.
        lockedGridElements.erase(lockedGridElements.begin());
    }
    for (const engine::Ref<engine::Component>& holder : cradle) {
        IMapPet* pet = MapManager::PetOf(holder);
        if (!pet || lockedGridElements.empty()) break;
        Log::Message("CRADLE change pet skin to: " + holder->object().name() + "  actual skin:'" +
                     pet->GetBreedString() + "'");
        if (lockedGridElements.front()) lockedGridElements.front()->EnableCradleSkeleton(pet->GetBreedString());
        lockedGridElements.erase(lockedGridElements.begin());
    }
    if (!lockedGridElements.empty() && buyButtonLockImage) buyButtonLockImage->object().SetActive(true);
}

// Works on the slots Start left unfilled, so it has no effect before Start has run.
void RoomLockController::AnimateLockedElements() {
    int count = static_cast<int>(lockedGridElements.size());
    for (int index = 0; index < count; ++index) {
        engine::Ref<RoomLockGridElement> slot = lockedGridElements[index];
        // Slot 0 pulses at once, slot 1 after 0.05 s, slot 2 after 0.10 s.
        engine::tween::DelayedCall(object(), static_cast<float>(index) * SLOT_DELAY, [slot] {
            if (slot) slot->AnimateLockedPet();
        });
    }
    if (count == 0 || !buyButtonLockImage) return;
    engine::Object& lock = buyButtonLockImage->object();
    engine::tween::Cancel(lock);
    // The lock starts before the last slot has finished. With 3 empty slots the delay is (0.55 +
    // 0.15) * 0.75 = 0.525 s, while the last slot's pulse runs from 0.10 to 0.65 s.
    float delay = (RoomLockGridElement::ANIM_DURATION + static_cast<float>(count) * SLOT_DELAY) * LOCK_DELAY_SHARE;
    float half = RoomLockGridElement::ANIM_DURATION / 2;
    glm::vec3 rest = buyButtonLockInitialScale;
    engine::Ref<engine::Object> held(lock);
    engine::tween::Scale(lock.transform(), rest * RoomLockGridElement::PULSE_SCALE, half)
        .Delay(delay)
        .OnComplete([held, rest, half] {
            if (held) engine::tween::Scale(held->transform(), rest, half);
        });
}
