// Taps on room objects: a need object (a bowl, the bath) sends the pet whose need it meets; a decoration or the bed
// plays its idles, occasional idles and tap animation; a tap area runs the next of a list of wired actions.
#pragma once

#include "engine/core/component.hpp"
#include "engine/input/pointer.hpp"
#include "pets/pet_behaviour.hpp"

#include <glm/vec2.hpp>

#include <functional>
#include <string>
#include <vector>

class ActionObject;
class AnimationsController;
namespace engine {
class AudioSource;
}

class NeedObjectOnClick : public engine::Component, public engine::PointerClickHandler {
public:
    static constexpr const char* DEFAULT_CLICK_SOUND = "Click";

    engine::Ref<ActionObject> needActionObject;
    // "Click" when left empty.
    std::string clickSound = DEFAULT_CLICK_SOUND;

    // After the pets' updates, which show and hide their wide touch areas, so that the next press finds both set.
    void LateUpdate() override;
    void OnPointerClick(engine::PointerEventData& event) override;
};

class RoomObjectClickHandler : public engine::Component, public engine::PointerClickHandler {
public:
    static constexpr float CLICK_MIX_DURATION = 0.25f;
    // The sound of a tap animation whose own sound is not named: this prefix and the animation's name.
    static constexpr const char* DEFAULT_CLICK_SOUND_PREFIX = "JQV-pet-cradle-";

    engine::Ref<AnimationsController> animationsController;
    // A pet using this kind of object blocks taps.
    Pet::PetBehaviour::State actionObjectType = Pet::PetBehaviour::State::Idling;
    bool playIdleAnimation = true;
    bool playIdleSound = true;
    bool useUpdateToChangeIdles = true;
    bool restartSameAnimOnClick = false;
    bool waitForAnimationToFinish = false;
    bool clearClickTrackAfterAnimation = true;
    std::string idleAnimationName;
    std::string interIdleAnimationName;
    int idleTrack = 0;
    // x <= n < y appended to the base names; an x of 0 means the bare name.
    glm::vec2 idleAnimationsIndices{0.0f};
    glm::vec2 interIdleAnimationsIndices{0.0f};
    // Seconds between occasional idles; 0 or less switches them off.
    float interIdleFrequency = 0;
    std::string clickAnimationName;
    std::string clickAnimationSound;
    int clickTrack = 1;
    glm::vec2 clickAnimationsIndices{0.0f};
    engine::Ref<engine::AudioSource> audioSource;
    float timeSinceLastInterIdle = 0;
    bool isPlayingAnim = false;

    void Start() override;
    void Update() override;
    void OnPointerClick(engine::PointerEventData& event) override;

    // Loops the idle with this number text ("" for the bare name).
    void PlayIdleAnimation(const std::string& index);
    // A number from the range as text: x <= n < y, x itself when they are equal, "" when x is 0 and `bare` allows.
    static std::string DrawIndex(glm::vec2 range, bool bare = true);
};

class ActionOnClick : public engine::Component, public engine::PointerClickHandler {
public:
    std::vector<std::vector<std::function<void()>>> actions;
    int currentAction = 0;

    void OnPointerClick(engine::PointerEventData& event) override;
    // Appends a new event holding this one listener.
    void AddAction(std::function<void()> action);
    void ClearActions();
};
