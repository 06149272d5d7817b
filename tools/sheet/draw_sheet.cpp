/*
 * Lays cells out on an even grid and writes the result as a PNG through Cairo. DrawSheet sizes
 * every grid place by the largest picture, then for each cell paints the checkerboard, the
 * picture, the guides and the label, in that order, so that later layers stay visible over earlier
 * ones. The helpers draw at positions DrawSheet hands them and share nothing but the Cairo
 * context, whose current colour and path carry over from call to call.
 */
#include "bake/steps/bake_step.hpp"
#include "sheet/sheet.hpp"

#include <cairo.h>

#include <algorithm>
#include <cmath>
#include <memory>

namespace sheet {

namespace {

constexpr int kMargin = 12;
constexpr int kLabelHeight = 18;
constexpr double kLabelSize = 12;
constexpr int kChecker = 8;
constexpr double kBackground[3] = {0.96, 0.93, 0.98};
constexpr double kCheckerLight[3] = {0.99, 0.97, 0.93};
constexpr double kCheckerDark[3] = {0.80, 0.87, 0.95};
constexpr double kInk[3] = {0.30, 0.25, 0.40};
constexpr double kOutlineColour[3] = {0.85, 0.20, 0.45};
constexpr double kBorderColour[3] = {0.15, 0.55, 0.85};
constexpr double kPivotRadius = 3;

void Colour(cairo_t* cairo, const double (&rgb)[3]) {
    cairo_set_source_rgb(cairo, rgb[0], rgb[1], rgb[2]);
}

// Squares in the last column and row are cut to fit: with w = 20 the third square is 4 wide, not
// 8, so the pattern never spills into the margin.
void Checker(cairo_t* cairo, int x, int y, int w, int h) {
    for (int row = 0; row * kChecker < h; ++row) {
        for (int column = 0; column * kChecker < w; ++column) {
            Colour(cairo, (row + column) % 2 == 0 ? kCheckerLight : kCheckerDark);
            cairo_rectangle(cairo, x + column * kChecker, y + row * kChecker, std::min(kChecker, w - column * kChecker),
                            std::min(kChecker, h - row * kChecker));
            cairo_fill(cairo);
        }
    }
}

// Cairo's image surfaces hold premultiplied 0xAARRGGBB words, as our pictures hold premultiplied R, G, B, A bytes.
cairo_surface_t* SurfaceOf(const bake::Image& picture) {
    // The caller owns the returned surface and has to destroy it.
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, picture.width, picture.height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    for (int y = 0; y < picture.height; ++y) {
        // Rows are found by Cairo's stride, which may be larger than width * 4.
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < picture.width; ++x) {
            const std::uint8_t* p = picture.At(x, y);
            // Builds the word by shifts, so it does not depend on byte order: bytes 1, 2, 3, 4
            // become 0x04010203.
            row[x] = std::uint32_t(p[3]) << 24 | std::uint32_t(p[0]) << 16 | std::uint32_t(p[1]) << 8 | p[2];
        }
    }
    // Cairo must be told that its pixels were changed behind its back, or it may draw from stale
    // data.
    cairo_surface_mark_dirty(surface);
    return surface;
}

// x and y are the picture's top left corner on the sheet. Outline corners count in pixels up from
// the bottom left, so y is flipped: in a picture 40 high, a corner at y = 10 is drawn 30 below the
// top.
void Guides(cairo_t* cairo, const Cell& cell, double x, double y) {
    double h = cell.picture.height;
    double w = cell.picture.width;
    cairo_set_line_width(cairo, 1);
    if (!cell.outline.empty()) {
        Colour(cairo, kOutlineColour);
        for (const bake::Point& corner : cell.outline)
            cairo_line_to(cairo, x + corner.x, y + h - corner.y);
        cairo_close_path(cairo);
        cairo_stroke(cairo);
    }
    // The order is left, bottom, right, top, each an inset in pixels from its own edge. A zero
    // inset gets no line, and one stroke draws all the lines gathered here.
    const auto& [left, bottom, right, top] = cell.border;
    Colour(cairo, kBorderColour);
    if (left > 0) cairo_move_to(cairo, x + left, y), cairo_line_to(cairo, x + left, y + h);
    if (right > 0) cairo_move_to(cairo, x + w - right, y), cairo_line_to(cairo, x + w - right, y + h);
    if (top > 0) cairo_move_to(cairo, x, y + top), cairo_line_to(cairo, x + w, y + top);
    if (bottom > 0) cairo_move_to(cairo, x, y + h - bottom), cairo_line_to(cairo, x + w, y + h - bottom);
    cairo_stroke(cairo);
    Colour(cairo, kInk);
    // The pivot is a fraction of the picture, not pixels: 0.5, 0 marks the middle of the bottom
    // edge.
    cairo_arc(cairo, x + cell.pivot.x * w, y + h - cell.pivot.y * h, kPivotRadius, 0, 2 * M_PI);
    cairo_fill(cairo);
}

}  // namespace

void DrawSheet(const std::vector<Cell>& cells, const Options& options, const std::filesystem::path& png) {
    // Counting at least one cell keeps columns above zero for the divisions below; an empty list
    // yields a small sheet of bare background.
    int count = std::max<int>(1, int(cells.size()));
    int columns = options.columns > 0 ? options.columns : int(std::ceil(std::sqrt(double(count))));
    // Rounds up. Five cells without a given column count make ceil(sqrt(5)) = 3 columns and (5 +
    // 2) / 3 = 2 rows.
    int rows = (count + columns - 1) / columns;
    int cell_w = 1;
    int cell_h = 1;
    for (const Cell& cell : cells) {
        cell_w = std::max(cell_w, cell.picture.width);
        cell_h = std::max(cell_h, cell.picture.height);
    }
    int label = options.labels ? kLabelHeight : 0;
    int pitch_x = cell_w + kMargin;
    int pitch_y = cell_h + label + kMargin;
    // Each pitch includes one margin, and the extra one closes the far edge. Three columns of
    // pictures 100 wide give 3 * 112 + 12 = 348.
    int width = columns * pitch_x + kMargin;
    int height = rows * pitch_y + kMargin;

    std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height), cairo_surface_destroy);
    std::unique_ptr<cairo_t, decltype(&cairo_destroy)> owner(cairo_create(surface.get()), cairo_destroy);
    cairo_t* cairo = owner.get();
    Colour(cairo, kBackground);
    cairo_paint(cairo);
    cairo_select_font_face(cairo, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
    cairo_set_font_size(cairo, kLabelSize);
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Cell& cell = cells[i];
        int left = kMargin + int(i) % columns * pitch_x;
        int top = kMargin + int(i) / columns * pitch_y;
        Checker(cairo, left, top, cell_w, cell_h);
        // Centred in its cell, so pictures of different sizes line up.
        double x = left + (cell_w - cell.picture.width) / 2;
        // The halving is in whole numbers, so pictures land on whole pixels and are not blurred by
        // resampling.
        double y = top + (cell_h - cell.picture.height) / 2;
        cairo_surface_t* picture = SurfaceOf(cell.picture);
        cairo_set_source_surface(cairo, picture, x, y);
        cairo_paint(cairo);
        // Drops only our own reference; the context holds another for as long as the surface is
        // its source.
        cairo_surface_destroy(picture);
        if (options.guides) Guides(cairo, cell, x, y);
        if (options.labels) {
            Colour(cairo, kInk);
            cairo_text_extents_t extents;
            cairo_text_extents(cairo, cell.label.c_str(), &extents);
            // Centres by the text's advance and puts the baseline 4 pixels above the bottom of the
            // label strip.
            cairo_move_to(cairo, left + (cell_w - extents.x_advance) / 2, top + cell_h + kLabelHeight - 4);
            cairo_show_text(cairo, cell.label.c_str());
        }
    }
    if (cairo_surface_write_to_png(surface.get(), png.c_str()) != CAIRO_STATUS_SUCCESS) {
        throw bake::BakeError(png, "", "cannot be written");
    }
}

}  // namespace sheet
