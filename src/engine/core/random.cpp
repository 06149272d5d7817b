#include "engine/core/random.hpp"

#include <random>

namespace engine::random {
namespace {
// The looks' stream starts from the seed moved by this, so the two never run in step.
constexpr std::uint64_t kLooksSeedOffset = 0x9e3779b97f4a7c15ull;

std::mt19937_64& Generator() {
    static std::mt19937_64 generator(0);
    return generator;
}

std::mt19937_64& LooksGenerator() {
    static std::mt19937_64 generator(kLooksSeedOffset);
    return generator;
}

float ValueOf(std::uint64_t bits) {
    constexpr double kScale = 1.0 / double(1ull << 53);
    return float(double(bits >> 11) * kScale) * 0.99999994f;
}

float RangeOf(std::uint64_t bits, float min, float max) {
    return min + (max - min) * float(double(bits >> 11) / double((1ull << 53) - 1));
}

// Only for a range that is not empty: an empty one draws nothing from its stream.
int RangeOf(std::uint64_t bits, int min, int max) {
    auto span = std::uint64_t(std::int64_t(max) - std::int64_t(min));
    return int(std::int64_t(min) + std::int64_t(bits % span));
}
}  // namespace

void Seed(std::uint64_t seed) {
    Generator().seed(seed);
    LooksGenerator().seed(seed + kLooksSeedOffset);
}

std::uint64_t Bits() {
    return Generator()();
}

float Value() {
    return ValueOf(Bits());
}

float Range(float min, float max) {
    return RangeOf(Bits(), min, max);
}

int Range(int min, int max) {
    return max <= min ? min : RangeOf(Bits(), min, max);
}

namespace looks {
float Value() {
    return ValueOf(LooksGenerator()());
}

float Range(float min, float max) {
    return RangeOf(LooksGenerator()(), min, max);
}

int Range(int min, int max) {
    return max <= min ? min : RangeOf(LooksGenerator()(), min, max);
}
}  // namespace looks
}  // namespace engine::random
