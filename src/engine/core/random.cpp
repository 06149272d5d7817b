#include "engine/core/random.hpp"

#include <random>

namespace engine::random {
namespace {
std::mt19937_64& Generator() {
    static std::mt19937_64 generator(0);
    return generator;
}
}  // namespace

void Seed(std::uint64_t seed) {
    Generator().seed(seed);
}

std::uint64_t Bits() {
    return Generator()();
}

float Value() {
    constexpr double kScale = 1.0 / double(1ull << 53);
    return float(double(Bits() >> 11) * kScale) * 0.99999994f;
}

float Range(float min, float max) {
    return min + (max - min) * float(double(Bits() >> 11) / double((1ull << 53) - 1));
}

int Range(int min, int max) {
    if (max <= min) return min;
    auto span = std::uint64_t(std::int64_t(max) - std::int64_t(min));
    return int(std::int64_t(min) + std::int64_t(Bits() % span));
}
}  // namespace engine::random
