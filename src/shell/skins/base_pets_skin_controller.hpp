// Dresses the pet skeletons of a mini-game in the skin of the pet the player came with, or in the mini-game's default
// skin; a child's skin also gets the half-grown age blend. The mini-games' own skin setters derive from it: they run
// its wake first and then compose their own skins.
#pragma once

#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class BasePetsSkinController : public engine::Component {
public:
    static constexpr std::string_view CHILD_SUFFIX = "Child";
    static constexpr std::string_view AGE_ANIMATION = "06age";
    static constexpr int AGE_TRACK = 6;
    // How far a child's look is grown: half-way between the hatchling and the grown pet.
    static constexpr float CHILD_AGE_ALPHA = 0.5f;

    // The room this mini-game belongs to, by its build index (the game's scene list); read by the derived setters.
    int correspondingScene = 0;
    std::vector<engine::Ref<engine::SkeletonAnimation>> skeletonAnimationList;
    std::vector<engine::Ref<engine::SkeletonGraphic>> skeletonGraphicList;
    // Worn when no pet was brought, or when a skeleton lacks the brought pet's skin.
    std::string defaultPetSkin;
    std::string petSkin;

    // The room the player came from and the brought pet's skin come from the scene changer.

    void Awake() override;

    // The room (its scene name) that the scene's gift progress belongs to; empty in a scene without one.
    static std::string ProgressBarRoom();

protected:
    // Whether `skeleton` has the skin; without one, whether the first listed skeleton has it (world before UI).
    // With both lists empty every skin counts as existing.
    bool SkinExists(std::string_view skin, engine::SkeletonPlayer* skeleton = nullptr);

private:
    void Dress(engine::SkeletonPlayer& skeleton, engine::Object& holder);
};
