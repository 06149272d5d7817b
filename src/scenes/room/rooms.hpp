// The game's three rooms, each a description that the room kit builds: the cats room "CatsRoom", a bright
// children's room; the horses room "HorsesRoom", a warm stable; the bears room "BearsRoom", a cosy forest cabin. Each
// is wider than the screen and the camera pans across it.
#pragma once

namespace scenes {
namespace room {
struct RoomDescription;
}  // namespace room

const room::RoomDescription& CatsRoom();
const room::RoomDescription& HorsesRoom();
const room::RoomDescription& BearsRoom();

}  // namespace scenes
