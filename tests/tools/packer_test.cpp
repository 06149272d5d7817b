// Packing keeps every padded cell on the page, apart from the others, and the page small.
#include "bake/steps/packer.hpp"

#include <gtest/gtest.h>

#include <random>

using bake::Pack;
using bake::PackRect;

namespace {

// Packs lists of sizes and checks the cells that come back: each is its input grown by the padding
// on both sides, lies on the page and overlaps no other. Results are compared index by index, so
// places must keep the order of the input. Pack returns an empty result when the cells cannot fit
// within the page limit.
constexpr int kPad = 2;

// The fixed seed repeats the same sizes on every run with one standard library, though another
// library's distribution may draw different ones. Sides start at 1, so no rectangle is empty.
std::vector<PackRect> RandomSizes(int count, int largest, unsigned seed) {
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> side(1, largest);
    std::vector<PackRect> sizes;
    for (int i = 0; i < count; ++i)
        sizes.push_back({0, 0, side(random), side(random)});
    return sizes;
}

TEST(Packer, CellsStayOnThePageApartAndPadded) {
    struct Case {
        const char* what;
        std::vector<PackRect> sizes;
        double least_fill;  // of the trimmed page
    };
    // The long and thin case sets no least fill, because its padded sides force a page of at least
    // 904 by 704, of which its cells cover under 3 percent.
    const Case cases[] = {
        {"one", {{0, 0, 30, 40}}, 0.99},
        {"many small", RandomSizes(200, 24, 1), 0.75},
        {"mixed", RandomSizes(60, 200, 2), 0.65},
        {"long and thin", {{0, 0, 900, 3}, {0, 0, 3, 700}, {0, 0, 500, 8}, {0, 0, 8, 8}}, 0},
        {"equal", std::vector<PackRect>(49, PackRect{0, 0, 64, 64}), 0.95},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.what);
        auto packing = Pack(test.sizes, kPad, 4096);
        ASSERT_TRUE(packing);
        ASSERT_EQ(packing->places.size(), test.sizes.size());
        long used = 0;
        for (std::size_t i = 0; i < test.sizes.size(); ++i) {
            const PackRect& cell = packing->places[i];
            EXPECT_EQ(cell.w, test.sizes[i].w + 2 * kPad);
            EXPECT_EQ(cell.h, test.sizes[i].h + 2 * kPad);
            EXPECT_GE(cell.x, 0);
            EXPECT_GE(cell.y, 0);
            EXPECT_LE(cell.x + cell.w, packing->width);
            EXPECT_LE(cell.y + cell.h, packing->height);
            // Padding counts as used area. Widening before the multiplication keeps the product
            // out of int.
            used += long(cell.w) * cell.h;
            for (std::size_t j = 0; j < i; ++j) {
                const PackRect& other = packing->places[j];
                bool apart = cell.x + cell.w <= other.x || other.x + other.w <= cell.x || cell.y + cell.h <= other.y ||
                             other.y + other.h <= cell.y;
                EXPECT_TRUE(apart) << "cells " << i << " and " << j << " overlap";
            }
        }
        EXPECT_GE(double(used) / (double(packing->width) * packing->height), test.least_fill);
    }
}

TEST(Packer, RefusesWhatDoesNotFit) {
    // The padding decides: 4093 + 2 * 2 is 4097, one too wide, while 4092 + 4 fills the limit of
    // 4096 exactly.
    EXPECT_FALSE(Pack({{0, 0, 4093, 10}}, kPad, 4096));
    EXPECT_TRUE(Pack({{0, 0, 4092, 10}}, kPad, 4096));
    // Each cell is 2004 wide and high, so only two fit side by side and four on a page.
    EXPECT_FALSE(Pack(std::vector<PackRect>(5, PackRect{0, 0, 2000, 2000}), kPad, 4096));
}

}  // namespace
