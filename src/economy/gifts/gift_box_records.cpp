/*
 * Marks a box record as placed, storing its look, position and spawn index for saving.
 */
#include "economy/gifts/gift_box_records.hpp"

namespace gift_records {

void DynamicGiftBox::SetToGenerated(const GiftBoxVisualPattern& _pattern, glm::vec3 _pos, int _spawnIndex) {
    pattern = _pattern;
    hasBeenGenerated = true;
    pos = GiftBoxPosition(_pos);
    spawnIndex = _spawnIndex;
}

}  // namespace gift_records
