// The sources of random numbers, seeded once, so that a seed and a script replay exactly. What only looks (particles)
// draws from a stream of its own, so that adding or tuning an effect leaves every decision of the game as it was.
#pragma once

#include <cstdint>

namespace engine::random {
// Seeds both streams.
void Seed(std::uint64_t seed);
// 0 <= x < 1.
float Value();
// min <= x <= max.
float Range(float min, float max);
// min <= x < max; min when the range is empty.
int Range(int min, int max);
std::uint64_t Bits();

// The same, drawn from the looks' own stream.
namespace looks {
float Value();
float Range(float min, float max);
int Range(int min, int max);
}  // namespace looks
}  // namespace engine::random
