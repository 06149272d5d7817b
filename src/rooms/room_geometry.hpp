// The rooms' shared measures: the scale at which pets and the furniture made for them are drawn, the tilt of their
// bodies towards the camera, and the stretch of floor that pets walk on. The room scenes, the pet prefab and the
// drag code all take them from here, so that a pet meets the bowl, the tub and its bed slot where they stand.
#pragma once

namespace room_geometry {

// Rigs of pets and furniture are drawn in the pets' own units; rooms show them at this scale, at which a grown cat
// stands about a third as tall as the screen at 720 pixels and a kitten a little over a quarter.
inline constexpr float PET_SCALE = 3.0f;
// Pets, and the pictures that stand on the floor with them, lean back by this many degrees so that the camera looks
// at them as it looks at the floor.
inline constexpr float BODY_TILT_DEGREES = 25.0f;

// The floor, and the stretch of it that pets walk on.
inline constexpr float FLOOR_Y = 0.0f;
inline constexpr float WALKABLE_MIN_X = -18.0f;
inline constexpr float WALKABLE_MAX_X = 14.0f;
// The plane, nearest the camera, on which a pet is petted in close-up.
inline constexpr float CLOSE_UP_Z = 1.0f;

// A press takes the wide touch area of a pet that asks for something before any toy. While such an area shows, the
// pets themselves and the furniture that meets a need (a bowl, the tub) rise above it: a press on a pet takes that
// pet, a tap on the bowl still calls the pet, and between a pet and a bowl the nearer answers, as it always did.
inline constexpr int NEED_TOUCH_PICK_PRIORITY = 1;
inline constexpr int NEED_FURNITURE_PICK_PRIORITY = 2;

}  // namespace room_geometry
