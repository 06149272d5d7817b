/*
 * Pack orders the rectangles by longer side, lists the candidate pages by area and hands them one
 * at a time to PackOnPage, which starts a fresh MaxRects for each. The first page that takes every
 * rectangle wins, so a failed attempt leaves nothing behind. MaxRects tracks the space still free:
 * Insert chooses a spot and Place cuts it out of every free rectangle it touches.
 */
#include "bake/steps/packer.hpp"

#include <algorithm>
#include <climits>
#include <numeric>

namespace bake {

namespace {

constexpr int kSmallestPage = 32;

// Shared edges count as inside, so two equal rectangles contain each other; Place has to break
// that tie itself.
bool Contains(const PackRect& outer, const PackRect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The comparisons are strict: rectangles that merely share an edge do not overlap, which lets
// cells sit flush.
bool Overlap(const PackRect& a, const PackRect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The free rectangles may overlap one another, but none reaches into a placed cell and none lies
// wholly inside another.
class MaxRects {
public:
    MaxRects(int width, int height) { free_.push_back({0, 0, width, height}); }

    // A 10x10 cell leaves 2 and 20 over in a 12x30 space, and 4 and 4 in a 14x14 one; the first
    // wins because 2 is less than 4. Equal short sides are settled by the long side, then by the
    // earlier space.
    std::optional<PackRect> Insert(int w, int h) {
        std::optional<PackRect> best;
        int best_short = INT_MAX;
        int best_long = INT_MAX;
        for (const PackRect& space : free_) {
            if (space.w < w || space.h < h) continue;
            int short_side = std::min(space.w - w, space.h - h);
            int long_side = std::max(space.w - w, space.h - h);
            if (short_side < best_short || (short_side == best_short && long_side < best_long)) {
                best = PackRect{space.x, space.y, w, h};
                best_short = short_side;
                best_long = long_side;
            }
        }
        if (best) Place(*best);
        return best;
    }

private:
    // A 10x10 cell in the corner of a free 32x32 leaves a 22x32 strip beside it and a 32x22 strip
    // below, which share a 22x22 area.
    void Place(const PackRect& used) {
        std::vector<PackRect> next;
        for (const PackRect& space : free_) {
            if (!Overlap(space, used)) {
                next.push_back(space);
                continue;
            }
            // What is left of the space on each side of the used rectangle, each as large as it can be.
            if (used.x > space.x) next.push_back({space.x, space.y, used.x - space.x, space.h});
            if (used.x + used.w < space.x + space.w)
                next.push_back({used.x + used.w, space.y, space.x + space.w - used.x - used.w, space.h});
            if (used.y > space.y) next.push_back({space.x, space.y, space.w, used.y - space.y});
            if (used.y + used.h < space.y + space.h)
                next.push_back({space.x, used.y + used.h, space.w, space.y + space.h - used.y - used.h});
        }
        free_.clear();
        for (std::size_t i = 0; i < next.size(); ++i) {
            bool inside_another = false;
            for (std::size_t j = 0; j < next.size() && !inside_another; ++j) {
                if (i == j || !Contains(next[j], next[i])) continue;
                // Of two equal rectangles, keep the first.
                inside_another = !Contains(next[i], next[j]) || j < i;
            }
            if (!inside_another) free_.push_back(next[i]);
        }
    }

    std::vector<PackRect> free_;
};

std::optional<Packing> PackOnPage(const std::vector<PackRect>& sizes, const std::vector<std::size_t>& order, int pad,
                                  int width, int height) {
    MaxRects page(width, height);
    Packing packing;
    packing.places.resize(sizes.size());
    for (std::size_t index : order) {
        std::optional<PackRect> place = page.Insert(sizes[index].w + 2 * pad, sizes[index].h + 2 * pad);
        if (!place) return std::nullopt;
        // Stored under the caller's index, whatever order the cells were packed in.
        packing.places[index] = *place;
        packing.width = std::max(packing.width, place->x + place->w);
        packing.height = std::max(packing.height, place->y + place->h);
    }
    return packing;
}

}  // namespace

std::optional<Packing> Pack(const std::vector<PackRect>& sizes, int pad, int max_side) {
    std::vector<std::size_t> order(sizes.size());
    std::iota(order.begin(), order.end(), 0);
    // Large rectangles first leave the small ones to fill the gaps.
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        return std::max(sizes[a].w, sizes[a].h) > std::max(sizes[b].w, sizes[b].h);
    });
    std::vector<std::pair<int, int>> pages;
    // Sides are powers of two times 32, so a max_side of 1000 tries nothing longer than 512, and
    // one under 32 yields no page at all.
    for (int w = kSmallestPage; w <= max_side; w *= 2) {
        for (int h = kSmallestPage; h <= max_side; h *= 2) {
            if (h <= 2 * w && w <= 2 * h) pages.emplace_back(w, h);
        }
    }
    std::stable_sort(pages.begin(), pages.end(), [](auto a, auto b) {
        // The product is taken in 64 bits so large sides cannot overflow. Equal areas keep their
        // listed order: 32x64 is tried before 64x32.
        return std::int64_t(a.first) * a.second < std::int64_t(b.first) * b.second;
    });
    for (auto [w, h] : pages) {
        if (auto packing = PackOnPage(sizes, order, pad, w, h)) return packing;
    }
    return std::nullopt;
}

}  // namespace bake
