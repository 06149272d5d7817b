// Where the map's view starts: the houses stand in the part of the screen that the interface leaves free, the
// buttons down the left and the counter and pause button at the top right, however wide the window is. As many
// houses as fit there stand in its middle, counted from the left (the cats room's first, where a new player goes),
// and the next one waits wholly past the window's edge where the ones shown can make way for it. A new window size
// frames them again until the player pans.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

#include <vector>

namespace engine {
class Camera;
class Object;
}  // namespace engine
class CameraMovementController;

class MapViewFraming : public engine::Component {
public:
    // Interface lines of the screens the layout is drawn for; the clearances are given in them.
    static constexpr float REFERENCE_LINES = 720.0f;

    engine::Ref<engine::Camera> cam;
    engine::Ref<CameraMovementController> pan;
    // The houses, from left to right, and how far each reaches to either side of its middle.
    std::vector<engine::Ref<engine::Object>> houses;
    float houseHalfWidth = 3.0f;
    // How far the tops of the roofs (the cats' ears) reach to either side of the middle: they stand as high as the
    // counter, and stay clear of it.
    float roofHalfWidth = 2.0f;
    // The buttons' width down the left; the counter's at the top right, which the houses' roofs stay clear of; the
    // pause button's under it, which only the houses' eaves reach.
    float leftClearance = 150.0f;
    float rightClearance = 300.0f;
    float rightEavesClearance = 160.0f;

    void LateUpdate() override;

    // The camera's x that frames the houses for a screen of that width, the camera standing where it stands now.
    float FramedX(float _screenWidth, float _screenHeight) const;

private:
    glm::ivec2 framedFor_{0};
    float framedX_ = 0;
};
