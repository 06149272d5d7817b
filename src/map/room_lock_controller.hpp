// The buy pop-up of a room house: one slot for every pet the house needs, filled with the player's hatched map pets
// first and then with the pets still in their cradles, each with a check mark; empty slots show a missing pet. While
// pets are missing the buy button is grey with a lock on it, and a pulse over the empty slots and the lock shows the
// player what is missing.
#pragma once

#include "engine/core/component.hpp"
#include "engine/render/color.hpp"
#include "engine/render/drawing.hpp"

#include <glm/glm.hpp>

#include <string_view>
#include <vector>

namespace engine {
class Image;
class Text;
}  // namespace engine

class AnimationsControllerUI;
class RoomHandler;

class RoomLockGridElement : public engine::Component {
public:
    static constexpr float ANIM_DURATION = 0.55f;
    static constexpr float PULSE_SCALE = 1.5f;
    // The end of a grown pet's skin name ("lynxCatAdult").
    static constexpr std::string_view kAdultSkinSuffix = "Adult";

    engine::Ref<engine::Object> lockedPetVisual;
    engine::Ref<engine::Object> checkMarkVisual;
    engine::Color lockedElementAnimationColor = engine::Color::Hex(0xff8cb4);
    std::vector<engine::Ref<AnimationsControllerUI>> petsAnimControllers;
    std::vector<engine::Ref<AnimationsControllerUI>> cradlesAnimControllers;
    glm::vec3 lockedPetInitialScale{1.0f};

    void Awake() override;
    void EnablePetSkeleton(std::string_view _skinName, float _ageAlpha);
    void EnableCradleSkeleton(std::string_view _skinName);
    void AnimateLockedPet();

private:
    void MarkFilled();
};

class RoomLockController : public engine::Component {
public:
    static constexpr float SLOT_DELAY = 0.05f;
    static constexpr float LOCK_DELAY_SHARE = 0.75f;

    engine::Ref<RoomHandler> roomHandler;
    engine::Ref<engine::Text> priceText;
    engine::Material priceTextGrayMaterial;
    engine::Material grayscaleMaterial;
    engine::Ref<engine::Image> buyButtonImage;
    engine::Ref<engine::Image> coinImage;
    engine::Ref<engine::Image> buyButtonLockImage;
    float gridElementScale = 1.0f;
    engine::Ref<engine::Object> gridElementPrefab;
    engine::Ref<engine::Object> gridContainer;
    glm::vec3 buyButtonLockInitialScale{1.0f};
    std::vector<engine::Ref<RoomLockGridElement>> lockedGridElements;

    void Awake() override;
    void Start() override;
    // The empty slots pulse one after another, then the lock.
    void AnimateLockedElements();
};
