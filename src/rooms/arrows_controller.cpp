/*
 * Chooses both arrows' sprites anew on each update from the horizontal scroll position; exactly at
 * its bound an arrow is off.
 */
#include "rooms/arrows_controller.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/scroll_rect.hpp"

void ArrowsController::Update() {
    if (!scrollRect) return;
    float position = scrollRect->normalizedPosition().x;
    if (leftArrow) leftArrow->sprite = position > bounds.x ? onSprite : offSprite;
    if (rightArrow) rightArrow->sprite = position < bounds.y ? onSprite : offSprite;
}
