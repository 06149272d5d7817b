// The bears room's grass bag: a sack of hay that a tap opens or closes, with a rustle, and that stays as the player
// left it from one visit to the next. A pet's play with it (which no bear starts yet) shows it open for the play
// without changing what is saved, and closes it again at the end when it was closed.
#pragma once

#include "engine/input/pointer.hpp"
#include "framework/core/mono_singleton.hpp"

class AnimationsController;
class ObjectDragController;
namespace engine {
class AudioSource;
class Collider;
}  // namespace engine

class GrassBagController : public MonoSingleton<GrassBagController>,
                           public engine::PointerDownHandler,
                           public engine::PointerUpHandler {
public:
    static constexpr const char* OPEN_STAT = "grass_bag_open";
    static constexpr const char* OPEN_SOUND = "QV-grassBag-open";
    static constexpr const char* CLOSE_SOUND = "QV-grassBag-close";
    static constexpr float SEQUENCE_OPEN_DURATION = 0.7f;

    engine::Ref<ObjectDragController> dragController;
    engine::Ref<AnimationsController> animControl;
    engine::Ref<engine::AudioSource> audioSource;
    engine::Ref<engine::Collider> clickCollider;
    float clickTime = 0;
    bool isClosed = true;

    void Start() override;
    void OnPointerDown(engine::PointerEventData& event) override;
    void OnPointerUp(engine::PointerEventData& event) override;

    void Open();
    void Close();
    void EnsureClosedState();
    bool IsInShelf() const;
    void StartSequence();
    void OpenForSequence(float _openDuration);
    void FinishSequence();

private:
    void PlayThenHold(const char* _animation, const char* _held);
    void PlaySound(const char* _clip);
};
