// Pair kerning read from a font's glyph positioning table: the horizontal adjustments of its "kern" feature, in font
// units. Fonts that keep kerning only there (and not in the older kerning table) still kern.
#pragma once

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace engine {

class PairKerning {
public:
    PairKerning() = default;
    explicit PairKerning(std::vector<std::uint8_t> table);

    // Adjustment of the advance of `left` when `right` follows it; 0 when the font says nothing.
    int Adjust(std::uint16_t left, std::uint16_t right) const;
    bool empty() const { return subtables_.empty(); }

private:
    std::uint16_t U16(std::size_t at) const;
    int Coverage(std::size_t table, std::uint16_t glyph) const;
    int ClassOf(std::size_t table, std::uint16_t glyph) const;
    int FromSubtable(std::size_t subtable, std::uint16_t left, std::uint16_t right) const;
    void CollectLookup(std::size_t lookup);

    std::vector<std::uint8_t> data_;
    std::vector<std::size_t> subtables_;
    mutable std::unordered_map<std::uint32_t, int> cache_;
};

}  // namespace engine
