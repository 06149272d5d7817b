// The cats room's mouse house. Closed, it rings its bell and waggles its sign when tapped; opened (by a cat that
// wants to play, or by a tap on its bell or doors) it lets the toy mouse ride out, and it closes again when the
// mouse is back inside.
#pragma once

#include "engine/input/pointer.hpp"
#include "framework/core/mono_singleton.hpp"

class AnimationsController;
class Mouse;
namespace Pet {
class Cat;
}
namespace engine {
class Collider;
}

class MouseHouseController : public MonoSingleton<MouseHouseController> {
public:
    static constexpr float MIX_DURATION = 0.25f;

    engine::Ref<AnimationsController> animControl;
    engine::Ref<engine::Collider> clickCollider;
    engine::Ref<Mouse> mouse;
    bool houseOpen = false;

    void Start() override;

    bool CanStartSequence() const { return !houseOpen; }
    // A cat asks to play: the house opens with that cat as the first chaser.
    void StartSequence(Pet::Cat& cat);
    void TryToStartSequence();
    void CancelSequence();
    // With no cat, the player opened the house, and cats on their way to it go back to idle.
    void OpenHouse(Pet::Cat* cat);
    void CloseHouse();
    void ActivateMouse();
    void MouseReturned();

    void ClickBell();
    void ClickDoors();
    void ClickRoof();
    void ClickSign();
};

// One tap area of the house (bell, doors, roof or sign): a quick tap calls its action on the house.
class MouseHouseTapArea : public engine::Component, public engine::PointerDownHandler, public engine::PointerUpHandler {
public:
    enum class Part { Bell, Doors, Roof, Sign };

    engine::Ref<MouseHouseController> house;
    Part part = Part::Bell;
    float clickTime = 0;

    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;
};
