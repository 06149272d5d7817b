// The bears room's simpler toys: the trampoline, which a pet's play makes busy, and the toy box, a room item the
// player carries about and parks on the shelf. Neither has a play of its own.
#pragma once

#include "framework/core/mono_singleton.hpp"

class ObjectDragController;
namespace engine {
class Collider;
}

class TrampolineController : public MonoSingleton<TrampolineController> {
public:
    engine::Ref<ObjectDragController> dragController;
    engine::Ref<engine::Collider> clickCollider;

    void StartSequence();
    void FinishSequence();
    bool IsInShelf() const;
};

class BoxController : public MonoSingleton<BoxController> {
public:
    engine::Ref<ObjectDragController> dragController;

    bool IsInShelf() const;
};
