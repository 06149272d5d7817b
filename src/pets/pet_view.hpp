// Where a room pet stands as the room's camera sees it: how near the camera it is, and the world x of a point of the
// screen at the pet's depth.
#pragma once

#include "engine/core/object.hpp"
#include "engine/render/camera.hpp"
#include "pets/pet_behaviour.hpp"

namespace Pet {

// The squared distance between the camera and the pet; 0 without a camera.
inline float SquaredCameraDistance(const PetBehaviour& pet) {
    if (!pet.mainCam) return 0;
    glm::vec3 offset = pet.mainCam->transform().position() - pet.transform().position();
    return glm::dot(offset, offset);
}

// The world x of the screen's viewport x (0 left, 1 right) at the pet's depth; the pet's own x without a camera.
inline float ViewportX(const PetBehaviour& pet, float viewportX) {
    if (!pet.mainCam) return pet.transform().position().x;
    float depth = pet.transform().position().z - pet.mainCam->transform().position().z;
    return pet.mainCam->ViewportToWorldPoint({viewportX, 0.0f, depth}).x;
}

}  // namespace Pet
