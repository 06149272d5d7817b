// The one source of random numbers, seeded once, so that a seed and a script replay exactly.
#pragma once

#include <cstdint>

namespace engine::random {
void Seed(std::uint64_t seed);
// 0 <= x < 1.
float Value();
// min <= x <= max.
float Range(float min, float max);
// min <= x < max; min when the range is empty.
int Range(int min, int max);
std::uint64_t Bits();
}  // namespace engine::random
