// The bar of four buttons between the map and the three rooms: the button of the scene the player is in carries a
// marker and does nothing, the others open their scenes. On the map the room buttons keep what the scene gave them.
#pragma once

#include "engine/core/component.hpp"

class ButtonOnClick;

class NavigationButtonsController : public engine::Component {
public:
    engine::Ref<engine::Object> mapButtonArrow;
    engine::Ref<engine::Object> catsButtonArrow;
    engine::Ref<engine::Object> horsesButtonArrow;
    engine::Ref<engine::Object> bearsButtonArrow;
    engine::Ref<ButtonOnClick> mapButton;
    engine::Ref<ButtonOnClick> catsButton;
    engine::Ref<ButtonOnClick> horsesButton;
    engine::Ref<ButtonOnClick> bearsButton;

    void Start() override;
};
