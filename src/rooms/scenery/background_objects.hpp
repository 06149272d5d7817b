// Two-dimensional decorations scattered along a strip by a generator: each template places copies one after another
// from the strip's left end, at random steps apart and random heights, smaller the higher they stand (further back),
// up to its limit or the strip's right end. Where two decorations overlap, the one of lower priority gives way, and a
// `TaggedObjectsDestroyer` clears a zone of whatever tagged decorations land in it.
#pragma once

#include "engine/core/component.hpp"
#include "engine/physics2d/collider2d.hpp"

#include <glm/glm.hpp>

#include <string>
#include <vector>

namespace engine {
class Transform;
}  // namespace engine

class BackgroundObject : public engine::Component, public engine::TriggerHandler2D {
public:
    // The strip's x from and to; the height band (y); the scale at the band's bottom and at its top; the step from one
    // copy to the next, at least and at most.
    glm::vec2 minMaxPosX{0.0f, 10.0f};
    glm::vec2 minMaxPosY{0.0f, 1.0f};
    glm::vec2 maxMinScale{1.0f, 1.0f};
    glm::vec2 distanceBetweenObjects{1.0f, 2.0f};
    bool canBeFlipped = false;
    // Of two overlapping decorations the one of lower priority destroys itself.
    float priority = 0;
    int limit = 100;

    // The walk along the strip, shared by all templates; the generator resets it after each template.
    static inline bool canSpawn = true;
    static inline float currentX = 0;
    static inline int objectsSpawned = 0;
    static void ResetPlacement();

    // Places one copy of this template under `parent`, or ends the template's walk past the strip or the limit.
    void Spawn(engine::Transform* parent);
    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

class BackgroundObjectsGenerator : public engine::Component {
public:
    std::vector<engine::Ref<BackgroundObject>> backgroundObjects;
    engine::Ref<engine::Object> parent;

    void Start() override;
};

class TaggedObjectsDestroyer : public engine::Component, public engine::TriggerHandler2D {
public:
    std::vector<std::string> tags;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};
