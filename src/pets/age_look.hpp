// The two skeleton tracks that show a pet's age, for every figure of a pet (in its room, on the map, in the shop and
// in the pop-ups): the blend from the child's look to the adult's, and the grown pet's diaper and pacifier put away.
#pragma once

namespace Pet::age_look {
inline constexpr int kBlendTrack = 6;
inline constexpr const char* kBlendAnimation = "06age";
// Played looping from the moment a pet is an adult; without it a grown figure still wears the baby's things.
inline constexpr int kGrownTrack = 7;
inline constexpr const char* kGrownAnimation = "07ageDiaperPacifier";
}  // namespace Pet::age_look
