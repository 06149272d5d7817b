/*
 * Turns the raw bytes of a glyph positioning table into pair adjustments in two stages.
 * Construction walks from the feature list through the kern features to the lookup list and keeps
 * just the byte offsets of the pair subtables it finds. Adjust later searches data_ at those
 * offsets and remembers the answer in cache_, so a pair is searched for once. Offsets in the table
 * are relative to the structure that holds them, which is why each step adds its own base.
 */
#include "engine/text/pair_kerning.hpp"

#include <algorithm>
#include <bit>

namespace engine {
namespace {
constexpr std::uint32_t kKernTag = 0x6b65726e;  // "kern"
constexpr std::uint16_t kPairAdjustment = 2;
constexpr std::uint16_t kExtension = 9;
constexpr std::uint16_t kXAdvance = 0x0004;
constexpr std::uint16_t kXPlacement = 0x0001;
constexpr std::uint16_t kYPlacement = 0x0002;
constexpr std::size_t kFeatureRecordSize = 6;
constexpr std::size_t kRangeRecordSize = 6;
constexpr std::size_t kClassRangeSize = 6;

// Each set format bit stands for one 16-bit field, so 0x0005 (x placement and x advance) takes 4
// bytes.
std::size_t ValueSize(std::uint16_t format) {
    return std::size_t(std::popcount(format)) * 2;
}
}  // namespace

PairKerning::PairKerning(std::vector<std::uint8_t> table) : data_(std::move(table)) {
    // The lookup list offset ends at byte 10; a shorter table leaves subtables_ empty and Adjust
    // then returns 0.
    if (data_.size() < 10) return;
    std::size_t features = U16(6);
    std::size_t lookups = U16(8);
    std::uint16_t feature_count = U16(features);
    std::vector<std::uint16_t> wanted;
    for (std::uint16_t i = 0; i < feature_count; ++i) {
        std::size_t record = features + 2 + i * kFeatureRecordSize;
        std::uint32_t tag = std::uint32_t(U16(record)) << 16 | U16(record + 2);
        if (tag != kKernTag) continue;
        std::size_t feature = features + U16(record + 4);
        std::uint16_t count = U16(feature + 2);
        for (std::uint16_t k = 0; k < count; ++k)
            wanted.push_back(U16(feature + 4 + k * 2));
    }
    // Several kern features may name the same lookup. Dropping repeats collects it once, and the
    // sorted order decides which subtable Adjust asks first.
    std::sort(wanted.begin(), wanted.end());
    wanted.erase(std::unique(wanted.begin(), wanted.end()), wanted.end());
    for (std::uint16_t index : wanted)
        if (index < U16(lookups)) CollectLookup(lookups + U16(lookups + 2 + index * 2));
}

// Big-endian read. Past the end it gives 0, so counts and offsets in a truncated table read as
// zero and the loops over them stop early.
std::uint16_t PairKerning::U16(std::size_t at) const {
    if (at + 1 >= data_.size()) return 0;
    return std::uint16_t(data_[at] << 8 | data_[at + 1]);
}

void PairKerning::CollectLookup(std::size_t lookup) {
    std::uint16_t type = U16(lookup);
    std::uint16_t count = U16(lookup + 4);
    for (std::uint16_t i = 0; i < count; ++i) {
        std::size_t subtable = lookup + U16(lookup + 6 + i * 2);
        // An extension subtable wraps another one and points to it with a 32-bit offset counted
        // from the wrapper. Storing the resolved position lets FromSubtable treat both kinds
        // alike.
        if (type == kExtension && U16(subtable + 2) == kPairAdjustment) {
            std::uint32_t offset = std::uint32_t(U16(subtable + 4)) << 16 | U16(subtable + 6);
            subtables_.push_back(subtable + offset);
        } else if (type == kPairAdjustment) {
            subtables_.push_back(subtable);
        }
    }
}

// Position of the glyph in the coverage table, or -1 when it is not listed. In format 2 a range 40
// to 50 that starts at index 7 gives glyph 43 the index 7 + 43 - 40 = 10.
int PairKerning::Coverage(std::size_t table, std::uint16_t glyph) const {
    std::uint16_t format = U16(table);
    std::uint16_t count = U16(table + 2);
    if (format == 1) {
        for (std::uint16_t i = 0; i < count; ++i)
            if (U16(table + 4 + i * 2) == glyph) return i;
    } else if (format == 2) {
        for (std::uint16_t i = 0; i < count; ++i) {
            std::size_t range = table + 4 + i * kRangeRecordSize;
            if (glyph >= U16(range) && glyph <= U16(range + 2)) return U16(range + 4) + glyph - U16(range);
        }
    }
    return -1;
}

// Glyphs that the table does not list belong to class 0, which is a real class with its own row or
// column, not an error.
int PairKerning::ClassOf(std::size_t table, std::uint16_t glyph) const {
    std::uint16_t format = U16(table);
    if (format == 1) {
        std::uint16_t start = U16(table + 2);
        std::uint16_t count = U16(table + 4);
        if (glyph >= start && glyph < start + count) return U16(table + 6 + (glyph - start) * 2);
    } else if (format == 2) {
        std::uint16_t count = U16(table + 2);
        for (std::uint16_t i = 0; i < count; ++i) {
            std::size_t range = table + 4 + i * kClassRangeSize;
            if (glyph >= U16(range) && glyph <= U16(range + 2)) return U16(range + 4);
        }
    }
    return 0;
}

int PairKerning::FromSubtable(std::size_t subtable, std::uint16_t left, std::uint16_t right) const {
    int covered = Coverage(subtable + U16(subtable + 2), left);
    if (covered < 0) return 0;
    std::uint16_t format1 = U16(subtable + 4);
    std::uint16_t format2 = U16(subtable + 6);
    // Just the left glyph's advance is used; the right glyph's format matters for the record size
    // alone.
    if (!(format1 & kXAdvance)) return 0;
    // The x advance follows the placements that the format declares before it.
    std::size_t advance_at = ((format1 & kXPlacement) ? 2 : 0) + ((format1 & kYPlacement) ? 2 : 0);
    std::size_t pair_size = ValueSize(format1) + ValueSize(format2);
    if (U16(subtable) == 1) {
        // Format 1 lists explicit pairs: the coverage index picks the left glyph's set, and each
        // record is the right glyph followed by the values.
        std::size_t set = subtable + U16(subtable + 10 + std::size_t(covered) * 2);
        std::uint16_t count = U16(set);
        for (std::uint16_t i = 0; i < count; ++i) {
            std::size_t record = set + 2 + i * (2 + pair_size);
            if (U16(record) == right) return std::int16_t(U16(record + 2 + advance_at));
        }
        return 0;
    }
    if (U16(subtable) == 2) {
        std::size_t class_count2 = U16(subtable + 14);
        int class1 = ClassOf(subtable + U16(subtable + 8), left);
        int class2 = ClassOf(subtable + U16(subtable + 10), right);
        // Format 2 is a matrix with a row per left class. With 10 right classes and 2-byte
        // records, classes 2 and 3 give record 23, at byte 16 + 46 = 62.
        std::size_t record = subtable + 16 + (std::size_t(class1) * class_count2 + std::size_t(class2)) * pair_size;
        return std::int16_t(U16(record + advance_at));
    }
    return 0;
}

int PairKerning::Adjust(std::uint16_t left, std::uint16_t right) const {
    if (subtables_.empty()) return 0;
    std::uint32_t key = std::uint32_t(left) << 16 | right;
    auto found = cache_.find(key);
    if (found != cache_.end()) return found->second;
    int adjust = 0;
    for (std::size_t subtable : subtables_) {
        // The first subtable that covers the pair decides, as in the font's own lookup order.
        if (Coverage(subtable + U16(subtable + 2), left) < 0) continue;
        adjust = FromSubtable(subtable, left, right);
        if (adjust != 0) break;
    }
    // Zero is cached too, so pairs without kerning are not searched again. This writes to a
    // mutable member, although the method is const.
    cache_.emplace(key, adjust);
    return adjust;
}

}  // namespace engine
