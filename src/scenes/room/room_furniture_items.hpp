// A room's carried items: a toy that the player lifts, carries, parks on the shelf and drops, with its floor
// shadow, its settling on the floor and the trigger that pushes it clear of another item.
#pragma once

#include <string>

class ActionObject;
namespace engine {
class Object;
class Scene;
}  // namespace engine

namespace scenes::room {

struct FurniturePiece;

// The shelf's own layer: while an item is held, the pointer sees only the shelf.
inline constexpr int kShelfLayer = 10;
// The items' push triggers meet only each other.
inline constexpr int kAreaColliderLayer = 11;
// The room objects' triggers, which the pets' colliders meet but taps pass through.
inline constexpr int kRoomTriggerLayer = 12;
inline constexpr float kShelfAreaDepth = 0.4f;

// Taps pass through the triggers of room objects and items.
void LetTapsThroughTriggers(engine::Scene& scene);

// Lets the push triggers of items meet nothing but each other.
void KeepAreaCollidersApart();
// Puts the piece inside a carried item named after it with "Item" (the key of its saved place).
void MakeCarriedItem(engine::Scene& scene, engine::Object& piece, const FurniturePiece& data, ActionObject* action);

}  // namespace scenes::room
