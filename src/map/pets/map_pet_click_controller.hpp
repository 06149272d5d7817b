// A tap on a map pet: a grown pet sometimes bursts into zoomies, otherwise the pet plays one of its species' little
// shows or its breed's own idle. Taps come at most once a cooldown, and never while the pet is busy or the map is
// being panned.
#pragma once

#include "engine/input/pointer.hpp"
#include "rooms/pickup_object.hpp"

#include <string>
#include <vector>

class MapPetBehaviour;

enum class PetTypeEnum { Cat = 0, Horse = 1, Bear = 2 };

class MapPetClickController : public PickupObject, public engine::PointerClickHandler {
public:
    PetTypeEnum petType = PetTypeEnum::Cat;
    float clickCooldown = 0.6f;
    engine::Ref<MapPetBehaviour> petMapBehaviour;
    float lastClickTime = -1000.0f;
    const std::vector<std::string> catAnimations{"adult00toyHidingBush1", "adult00idle3", "adult00idle5"};
    const std::vector<std::string> horseAnimations{"adult00sleepJumpStart"};
    const std::vector<std::string> bearAnimations{"adult00idle3", "adult00idle5"};

    void Awake() override;
    void OnPointerClick(engine::PointerEventData& _event) override;
    bool PetIsBusy() const;
    void SpawnParticles() {}

private:
    const std::vector<std::string>& SpeciesAnimations() const;
};
