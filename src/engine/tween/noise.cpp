/*
 * Computes gradient noise on a grid of unit cells. Perlin hashes the four corners of the point's
 * cell through a fixed permutation table, takes each corner gradient's dot product with the offset
 * to the point, blends the four results and shifts the outcome to 0..1. The table is built on
 * first use and then only read.
 */
#include "engine/tween/noise.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace engine::noise {
namespace {
constexpr int kCells = 256;
constexpr int kCellMask = kCells - 1;
// The raw noise with these gradients lies within -1..1.
constexpr std::array<std::array<float, 2>, 8> kGradients{{
    {1, 1},
    {-1, 1},
    {1, -1},
    {-1, -1},
    {1, 0},
    {-1, 0},
    {0, 1},
    {0, -1},
}};

// A fixed shuffle of the cells, made by a small integer hash so that it never depends on the game's random state.
std::array<std::uint8_t, kCells * 2> MakePermutation() {
    std::array<std::uint8_t, kCells * 2> table{};
    for (int i = 0; i < kCells; ++i)
        table[i] = std::uint8_t(i);
    std::uint32_t state = 0x9e3779b9u;
    for (int i = kCells - 1; i > 0; --i) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        int j = int(state % std::uint32_t(i + 1));
        std::swap(table[i], table[j]);
    }
    // The second copy lets lookups run past the first without wrapping: the largest index, 255 +
    // 255 + 1 = 511, is the last entry.
    for (int i = 0; i < kCells; ++i)
        table[kCells + i] = table[i];
    return table;
}

const std::array<std::uint8_t, kCells * 2>& Permutation() {
    static const auto table = MakePermutation();
    return table;
}

// Has zero slope at 0 and 1, so the noise shows no creases where cells meet.
float Fade(float t) {
    return t * t * t * (t * (t * 6.0f - 15.0f) + 10.0f);
}

float Corner(int hash, float x, float y) {
    const auto& g = kGradients[hash & 7];
    return g[0] * x + g[1] * y;
}

float Mix(float a, float b, float t) {
    return a + (b - a) * t;
}
}  // namespace

float Perlin(float x, float y) {
    const auto& p = Permutation();
    float fx = std::floor(x);
    float fy = std::floor(y);
    // Masking the signed integer wraps negative cells too: -1 becomes 255. The pattern therefore
    // repeats every 256 units along each axis.
    int cx = int(std::int64_t(fx) & kCellMask);
    int cy = int(std::int64_t(fy) & kCellMask);
    float dx = x - fx;
    float dy = y - fy;
    int aa = p[p[cx] + cy];
    int ab = p[p[cx] + cy + 1];
    int ba = p[p[cx + 1] + cy];
    int bb = p[p[cx + 1] + cy + 1];
    float u = Fade(dx);
    float v = Fade(dy);
    // At whole-number points both offsets and both weights are 0, so only the near corner counts
    // and adds 0, which ends up as 0.5.
    float bottom = Mix(Corner(aa, dx, dy), Corner(ba, dx - 1.0f, dy), u);
    float top = Mix(Corner(ab, dx, dy - 1.0f), Corner(bb, dx - 1.0f, dy - 1.0f), u);
    float raw = Mix(bottom, top, v);
    return std::clamp((raw + 1.0f) * 0.5f, 0.0f, 1.0f);
}

}  // namespace engine::noise
