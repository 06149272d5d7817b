// The raccoon outside the cats room: from the player's second visit on, now and then, it runs past outside (right,
// left, right), pops up at the window, pulls a face with a sound and ducks away, then waits longer each time before
// it comes again. It takes no touches and saves nothing.
#pragma once

#include "engine/core/component.hpp"

#include <glm/glm.hpp>

#include <functional>
#include <string>
#include <vector>

namespace engine {
class Object;
class Renderer;
}  // namespace engine
class AnimationsController;

class RacoonRoomController : public engine::Component {
public:
    static constexpr const char* DEFAULT_LAYER = "Default";
    static constexpr int DEFAULT_LAYER_ORDER = 1;
    static constexpr const char* NEAR_WINDOW_LAYER = "Room Walls";
    static constexpr int NEAR_WINDOW_LAYER_ORDER = -4;
    static constexpr const char* REACTION_SOUND_PREFIX = "QV-racoon-";
    // How high over the sill the raccoon pops up.
    static constexpr float WINDOW_RISE = 2.3f;
    static constexpr float RISE_SECONDS = 0.75f;
    static constexpr float DUCK_SECONDS = 0.6f;

    // Set by the scene.
    float defaultSize = 0.5f;
    float nearWindowSize = 0.8f;
    float walkDuration = 1.5f;
    glm::vec2 sequenceDelayRange{10.0f, 20.0f};
    engine::Ref<engine::Object> nearWindowLeftPos;
    engine::Ref<engine::Object> nearWindowRightPos;
    engine::Ref<engine::Object> leftSidePos1;
    engine::Ref<engine::Object> leftSidePos2;
    engine::Ref<engine::Object> rightSidePos1;
    engine::Ref<engine::Object> rightSidePos2;
    engine::Ref<engine::Object> visualTransform;
    engine::Ref<engine::Renderer> rend;
    engine::Ref<AnimationsController> animControl;
    // Where the room draws what runs past in front, and what shows only through the window; the room may have its
    // own names and orders for these.
    std::string defaultLayer = DEFAULT_LAYER;
    int defaultLayerOrder = DEFAULT_LAYER_ORDER;
    std::string nearWindowLayer = NEAR_WINDOW_LAYER;
    int nearWindowLayerOrder = NEAR_WINDOW_LAYER_ORDER;
    // The figure shows only inside the room's window masks, running past as at the window.
    bool seenThroughWindows = false;
    const std::vector<std::string> REACTION_ANIM_NAMES{"tongue1", "tongue2", "angry", "laugh1", "laugh2"};
    int sequencesPlayed = 0;

    void Awake() override;
    void Start() override;

    void StartSequence();
    float GetRandomDelay() const;
    void PlayWalkSequence();
    void MoveTo(const engine::Ref<engine::Object>& _targetPos, bool _flipRight, std::function<void()> _onFinishAction);
    void FlipRight();
    void FlipLeft();
    void PlayNearWindowSequence();
    const std::string& GetRandomReactionAnimName() const;
    void OnSequenceFinish();
};
