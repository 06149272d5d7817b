// The wardrobe's prefabs, one file each, and what they hand each other.
#pragma once

#include "scenes/wardrobe/wardrobe_data.hpp"

#include <glm/glm.hpp>

#include <memory>
#include <vector>

namespace engine {
class Scene;
class Object;
}  // namespace engine
namespace Purchases {
class ClothesPurchasable;
}
namespace DressUp {
class DressupController;
class DressupUIController;
}  // namespace DressUp
class SkeletonSlotAttachment;

namespace scenes::wardrobe {

glm::vec3 Vec(const std::vector<float>& v);

// Each item made for every pet rig, so that one cell dresses a cat, a horse or a bear alike.
std::vector<std::shared_ptr<const SkeletonSlotAttachment>> MakeAttachments(const WardrobeData& data);

// The clothes rows' panel with its cells, the done and next-pet buttons and the screen cover; the cells per row.
std::vector<std::vector<Purchases::ClothesPurchasable*>> PlaceRows(engine::Scene& scene, const WardrobeData& data,
                                                                   DressUp::DressupController& wardrobe);

// The price bubbles, one per item, beside the podium at the heights of the bones that wear them.
void PlacePricePointers(engine::Scene& scene, const WardrobeData& data, const RoomSpec& room,
                        const std::vector<std::vector<Purchases::ClothesPurchasable*>>& cells,
                        DressUp::DressupController& wardrobe, DressUp::DressupUIController& popup);

// The pop-up that asks for a tried-on item to be bought or taken off.
void PlaceNotAcquiredPopup(engine::Scene& scene, DressUp::DressupUIController& popup);

// The new-clothes badge on the HUD's wardrobe button, announcing every item.
void PlaceBadge(engine::Scene& scene, const std::vector<std::vector<Purchases::ClothesPurchasable*>>& cells);

}  // namespace scenes::wardrobe
