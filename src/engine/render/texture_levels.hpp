// The levels of a picture on the GPU: averaging two by two blocks into a smaller level, and a writer that sends a
// picture's first level band by band while it makes the smaller levels on the processor, so that no draw is needed
// to make them and no page is ever whole in memory beside its GPU copy.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

// Averages two by two blocks of `from` (w x h, `channels` bytes a pixel, rows from the top) into `to` (to_w x to_h);
// a block past the last row or column repeats it.
void Downsample(const std::uint8_t* from, int w, int h, int channels, std::uint8_t* to, int to_w, int to_h);

// A side of half the size, rounded up: what a page held at half keeps.
inline int HalfSide(int side) {
    return (side + 1) / 2;
}

// Fills the bound texture's levels, which must already have storage for `levels` levels of width x height.
class LevelWriter {
public:
    LevelWriter(int width, int height, int channels, int levels);
    // Rows [y, y + rows) of the first level; bands come in order and, but for the last, have an even count of rows.
    void Rows(int y, int rows, const std::uint8_t* pixels);
    // Sends the smaller levels, made from the second, once every row of the first has come.
    void Finish();

private:
    int width_;
    int height_;
    int channels_;
    int levels_;
    // The second level, filled row pair by row pair.
    std::vector<std::uint8_t> second_;
};

}  // namespace engine
