/*
 * Update adds up frame time until the drawn wait is over, then switches the sprite and draws a new
 * wait.
 */
#include "shell/skins/blink.hpp"

#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"

void Blink::Start() {
    DrawWaitTime();
    sr = object().GetComponent<engine::SpriteRenderer>();
}

void Blink::Update() {
    passedTime += engine::Time::delta();
    if (passedTime < waitTime) return;
    // While disabled, this gives false whether the sprite is on or off.
    if (sr) sr->SetEnabled(!sr->enabled() && !disabled);
    DrawWaitTime();
    passedTime = 0;
}

void Blink::OnPointerDown(engine::PointerEventData&) {
    disabled = !disabled;
}

void Blink::DrawWaitTime() {
    waitTime = engine::random::Range(intervals.x, intervals.y);
}
