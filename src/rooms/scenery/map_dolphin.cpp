/*
 * The leaps form a chain: JumpSomewhere places the dolphin and starts a delay, the delay plays the
 * animation, and its completion calls JumpSomewhere again. A missing corner or animation
 * controller ends the chain.
 */
#include "rooms/scenery/map_dolphin.hpp"

#include "engine/core/object.hpp"

#include <algorithm>
#include "engine/core/random.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tween.hpp"
#include "shell/animation/animations_controller.hpp"

void MapDolphin::Start() {
    JumpSomewhere();
}

void MapDolphin::JumpSomewhere() {
    if (!spawnFrom || !spawnTo) return;
    glm::vec3 from = spawnFrom->transform().position();
    glm::vec3 to = spawnTo->transform().position();
    glm::vec3 at = transform().position();
    // The corners may be given in either order, so each range is sorted first.
    at.x = engine::random::Range(std::min(from.x, to.x), std::max(from.x, to.x));
    at.z = engine::random::Range(std::min(from.z, to.z), std::max(from.z, to.z));
    transform().SetPosition(at);
    engine::Ref<MapDolphin> self(this);
    engine::tween::DelayedCall(object(), engine::random::Range(delayRange.x, delayRange.y), [self] {
        if (!self || !self->animControl) return;
        self->animControl->SetAnimation(JUMP, 0).SetLoop(false).SetOnComplete([self](engine::TrackEntry&) {
            if (self) self->JumpSomewhere();
        });
    });
}
