/*
 * The generator takes its templates in turn and calls Spawn on each until canSpawn turns false.
 * The walk's position and count are static, so templates must run one at a time with a reset
 * between them. Overlaps are settled afterwards by the trigger handlers.
 */
#include "rooms/scenery/background_objects.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "framework/core/extension_methods.hpp"

#include <algorithm>
#include <cmath>

namespace {
// Higher decorations stand further back: z grows by this share of y.
constexpr float kDepthTop = 10.0f;
constexpr float kDepthAtTop = 0.5f;
}  // namespace

void BackgroundObject::ResetPlacement() {
    canSpawn = true;
    currentX = 0;
    objectsSpawned = 0;
}

void BackgroundObject::Spawn(engine::Transform* parent) {
    float y = engine::random::Range(minMaxPosY.x, minMaxPosY.y);
    // A height of 5 gives a depth of 0.25, halfway to kDepthAtTop.
    float z = ExtensionMethods::Remap(y, 0.0f, kDepthTop, 0.0f, kDepthAtTop);
    currentX += engine::random::Range(distanceBetweenObjects.x, distanceBetweenObjects.y);
    // Taking off the least step lets the first copy stand near the strip's start: with steps of 1
    // to 2, a first draw of 1.4 puts it 0.4 in.
    float x = minMaxPosX.x + currentX - distanceBetweenObjects.x;
    if (x > minMaxPosX.y || objectsSpawned >= limit) {
        canSpawn = false;
        return;
    }
    float scale = ExtensionMethods::Remap(y, minMaxPosY.x, minMaxPosY.y, maxMinScale.x, maxMinScale.y);
    // A band of no height gives no number: the copy takes the bottom's scale.
    if (std::isnan(scale)) scale = maxMinScale.x;
    engine::Object& copy = engine::Instantiate(object(), parent);
    copy.SetActive(true);
    bool flipped = canBeFlipped && engine::random::Range(0, 2) == 1;
    // A negative x scale mirrors the copy, which happens to about half of those that may be
    // flipped.
    copy.transform().SetLocalScale({flipped ? -scale : scale, scale, scale});
    copy.transform().SetLocalPosition({x, y, z});
    objectsSpawned += 1;
}

void BackgroundObject::OnTriggerEnter2D(engine::Collider2D& other) {
    auto* rival = other.object().GetComponent<BackgroundObject>();
    // Equal priorities leave both decorations standing.
    if (rival && rival->priority > priority) engine::Destroy(object());
}

void BackgroundObjectsGenerator::Start() {
    engine::Transform* under = parent ? &parent->transform() : nullptr;
    for (const engine::Ref<BackgroundObject>& entry : backgroundObjects) {
        if (!entry) continue;
        // The walk ends past the strip's end or at the template's limit, whatever its steps.
        while (BackgroundObject::canSpawn)
            entry->Spawn(under);
        // Also needed after the last template, because the static state outlives this generator
        // and the next one expects a fresh walk.
        BackgroundObject::ResetPlacement();
    }
}

void TaggedObjectsDestroyer::OnTriggerEnter2D(engine::Collider2D& other) {
    engine::Object& target = other.object();
    if (std::find(tags.begin(), tags.end(), target.tag()) != tags.end()) engine::Destroy(target);
}
