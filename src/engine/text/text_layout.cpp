/*
 * Turns a string and a style into positioned glyph quads. Parsed characters are measured into
 * items, items are broken into lines, and Measure adds up the extents; auto-size repeats that with
 * different sizes before anything is placed. LayoutText then walks the lines from the top down,
 * writes fills and outlines to separate lists and joins them at the end. PreferredTextSize uses
 * the same measuring but stops before placement. Glyph metrics come at whole pixel sizes, so they
 * are scaled by size / pixels to get back to the caller's units.
 */
#include "engine/text/text_layout.hpp"

#include "engine/text/rich_text.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {
constexpr int kAutoSizeSteps = 12;
constexpr int kVerticesPerQuad = 4;
// Keeps every index inside 16 bits: two quads a character.
constexpr std::size_t kMaxCharacters = 8000;
constexpr float kUnbounded = std::numeric_limits<float>::infinity();

// One character after measuring. `size` and `advance` are in the caller's units, while `pixels` is
// the whole size at which the glyph is measured and rasterised.
struct Item {
    StyledChar styled;
    float size = 0;
    int pixels = 1;
    GlyphMetrics metrics;
    float advance = 0;
};

// Half-open range of item indices that makes up one line.
struct Range {
    std::size_t begin;
    std::size_t end;
};

// `widths`, `heights` and `ascenders` run parallel to `lines`. The ranges index `items`, so the
// two must stay together.
struct Measured {
    std::vector<Item> items;
    std::vector<Range> lines;
    std::vector<float> widths;
    std::vector<float> heights;
    std::vector<float> ascenders;
    float width = 0;
    float height = 0;
};

bool IsSpace(char32_t c) {
    return c == ' ' || c == '\t';
}

// Never below 1, because callers divide by the result.
int PixelSize(float size, float pixels_per_unit) {
    return std::max(1, int(std::lround(size * pixels_per_unit)));
}

std::vector<Item> MeasureItems(const std::vector<StyledChar>& chars, const TextStyle& style, float size,
                               float pixels_per_unit) {
    std::vector<Item> items;
    items.reserve(chars.size());
    // Sizes from tags follow auto-size in proportion: with a font size of 36 fitted down to 18,
    // <size=72> is laid out at 36.
    float rich_scale = size / style.fontSize;
    for (const StyledChar& styled : chars) {
        Item item;
        item.styled = styled;
        item.size = styled.size ? *styled.size * rich_scale : size;
        item.pixels = PixelSize(item.size, pixels_per_unit);
        item.metrics = style.font->Glyph(styled.codepoint, item.pixels, styled.bold);
        // Rounding to whole pixels is undone here. A size of 20 at 1.33 pixels a unit is measured
        // at 27 pixels, and its advance is multiplied by 20 / 27.
        item.advance = item.metrics.advance * item.size / float(item.pixels) + style.characterSpacing;
        if (!items.empty()) {
            Item& left = items.back();
            // Kerning needs both glyphs in the same size and weight. It goes into the left item's
            // advance, so the pen is already right when it reaches the next one.
            if (left.pixels == item.pixels && left.styled.bold == item.styled.bold)
                left.advance += style.font->Kerning(left.metrics.index, item.metrics.index, item.pixels) * left.size /
                                float(left.pixels);
        }
        items.push_back(item);
    }
    return items;
}

// Trailing spaces do not count, so they neither widen the text nor shift centred and right-aligned
// lines. They stay in the range and still become characters.
float WidthOf(const std::vector<Item>& items, Range range) {
    std::size_t end = range.end;
    while (end > range.begin && IsSpace(items[end - 1].styled.codepoint))
        --end;
    float width = 0;
    for (std::size_t i = range.begin; i < end; ++i)
        width += items[i].advance;
    return width;
}

// Greedy line breaking. `x` is the pen position in the current line and `last_break` the index
// after its latest space. A newline ends a line and belongs to no range; spaces never cause a
// break themselves, so they may hang over the edge.
std::vector<Range> BreakLines(const std::vector<Item>& items, float width, bool wrap) {
    std::vector<Range> lines;
    std::size_t start = 0;
    std::size_t last_break = 0;
    float x = 0;
    for (std::size_t i = 0; i < items.size(); ++i) {
        char32_t c = items[i].styled.codepoint;
        if (c == '\n') {
            lines.push_back({start, i});
            start = i + 1;
            last_break = start;
            x = 0;
            continue;
        }
        if (IsSpace(c)) {
            x += items[i].advance;
            last_break = i + 1;
            continue;
        }
        // The i > start test keeps at least one character on a line, even when the width is
        // smaller than a glyph.
        if (wrap && i > start && x + items[i].advance > width) {
            // Break after the last space of the line, or inside a word that is wider than the line by itself.
            std::size_t cut = last_break > start ? last_break : i;
            lines.push_back({start, cut});
            start = cut;
            last_break = start;
            // The part of the word already passed moves to the new line, so its width is measured
            // again. With advances of 10 and a width of 50, "aaa bbb" breaks at the second b: the
            // cut is at 4 and x restarts at 10.
            x = WidthOf(items, {start, i});
        }
        x += items[i].advance;
    }
    // Added even when empty, so empty text has one line and a final newline opens another.
    lines.push_back({start, items.size()});
    return lines;
}

Measured Measure(const std::vector<StyledChar>& chars, const TextStyle& style, float size, float width,
                 float pixels_per_unit) {
    Measured m;
    m.items = MeasureItems(chars, style, size, pixels_per_unit);
    m.lines = BreakLines(m.items, width, style.wrap);
    for (Range line : m.lines) {
        // The largest character sets the height and ascender of the whole line. An empty line
        // takes the base size, so blank lines keep their height.
        float biggest = 0;
        for (std::size_t i = line.begin; i < line.end; ++i)
            biggest = std::max(biggest, m.items[i].size);
        if (biggest == 0) biggest = size;
        int pixels = PixelSize(biggest, pixels_per_unit);
        LineMetrics metrics = style.font->Line(pixels);
        float to_units = biggest / float(pixels);
        m.widths.push_back(WidthOf(m.items, line));
        m.ascenders.push_back(metrics.ascender * to_units);
        m.heights.push_back(metrics.lineHeight * to_units * style.lineSpacing);
        m.width = std::max(m.width, m.widths.back());
        m.height += m.heights.back();
    }
    return m;
}

bool Fits(const Measured& m, glm::vec2 size) {
    // The small tolerance keeps rounding errors from rejecting text that fits exactly.
    return m.width <= size.x + 1e-3f && m.height <= size.y + 1e-3f;
}

// Bisects between the bounds. `best` and `size` change together, so the returned measurement
// belongs to the reported size. The minimum is accepted without a test: text that does not fit
// even there is laid out at that size and overflows.
Measured AutoSize(const std::vector<StyledChar>& chars, const TextStyle& style, glm::vec4 rect, float pixels_per_unit,
                  float& size) {
    float low = style.minSize;
    float high = style.maxSize;
    Measured best = Measure(chars, style, low, rect.z, pixels_per_unit);
    size = low;
    // With bounds of 10 and 72 the first try is 41, and twelve halvings leave a gap of about
    // 0.015.
    for (int step = 0; step < kAutoSizeSteps && high - low > 0.01f; ++step) {
        float middle = (low + high) * 0.5f;
        Measured tried = Measure(chars, style, middle, rect.z, pixels_per_unit);
        if (Fits(tried, {rect.z, rect.w})) {
            low = middle;
            best = std::move(tried);
            size = middle;
        } else {
            high = middle;
        }
    }
    // Bisection approaches the upper bound but never tries it, so it is tested separately.
    Measured top = Measure(chars, style, style.maxSize, rect.z, pixels_per_unit);
    if (Fits(top, {rect.z, rect.w})) {
        size = style.maxSize;
        return top;
    }
    return best;
}

void AddQuad(std::vector<Vertex>& out, glm::vec2 pen, const GlyphImage& image, float to_units, const Color& color) {
    glm::vec2 low = pen + image.offset * to_units;
    glm::vec2 high = low + image.size * to_units;
    glm::u8vec4 tint = PremultipliedColor(color);
    // The corner order is the one TextCharacter promises and the index pattern in LayoutText
    // relies on. Lower corners take uvMax.y because v grows downwards in the picture while y grows
    // upwards here.
    out.push_back({{low.x, low.y, 0}, {image.uvMin.x, image.uvMax.y}, tint});
    out.push_back({{low.x, high.y, 0}, {image.uvMin.x, image.uvMin.y}, tint});
    out.push_back({{high.x, high.y, 0}, {image.uvMax.x, image.uvMin.y}, tint});
    out.push_back({{high.x, low.y, 0}, {image.uvMax.x, image.uvMax.y}, tint});
}
}  // namespace

TextMesh LayoutText(std::string_view text, const TextStyle& style, glm::vec4 rect, float pixels_per_unit) {
    TextMesh mesh;
    if (!style.font) return mesh;
    std::vector<StyledChar> chars = ParseRichText(text, style.richText);
    // Two quads for each of 8000 characters make 64000 vertices, which 16-bit indices can address.
    if (chars.size() > kMaxCharacters) chars.resize(kMaxCharacters);
    float size = style.fontSize;
    float wrap_width = style.wrap ? rect.z : kUnbounded;
    Measured m = style.autoSize ? AutoSize(chars, style, rect, pixels_per_unit, size)
                                : Measure(chars, style, size, wrap_width, pixels_per_unit);
    mesh.fontSize = size;
    mesh.textSize = {m.width, m.height};

    float top = rect.y + rect.w;
    // Half the spare height goes above the text: a height of 40 in a rectangle from 0 to 100
    // starts at 70 and ends at 30.
    if (style.vertical == VerticalAlign::Middle) top = rect.y + (rect.w + m.height) * 0.5f;
    if (style.vertical == VerticalAlign::Bottom) top = rect.y + m.height;
    // An outline that rounds to less than one pixel is dropped.
    int stroke = int(std::lround(style.outlineWidth * pixels_per_unit));

    std::vector<Vertex> fills;
    std::vector<Vertex> outlines;
    float line_top = top;
    for (std::size_t l = 0; l < m.lines.size(); ++l) {
        Range range = m.lines[l];
        // Negative when the line is wider than the rectangle; centred text then overhangs both
        // sides equally and right-aligned text overhangs on the left.
        float free = rect.z - m.widths[l];
        float x = rect.x;
        if (style.horizontal == HorizontalAlign::Center) x += free * 0.5f;
        if (style.horizontal == HorizontalAlign::Right) x += free;
        float baseline = line_top - m.ascenders[l];
        // Counts from mesh.characters, not from the items, since newlines produce no character. In
        // "ab\ncd" the second line starts at item 3 but at character 2.
        mesh.lines.push_back(
            {int(mesh.characters.size()), int(range.end - range.begin), m.widths[l], baseline, m.heights[l]});
        for (std::size_t i = range.begin; i < range.end; ++i) {
            const Item& item = m.items[i];
            TextCharacter c;
            c.codepoint = item.styled.codepoint;
            c.source = item.styled.source;
            c.line = int(l);
            c.origin = {x, baseline};
            c.advance = item.advance;
            c.size = item.size;
            c.color = item.styled.color.value_or(style.color);
            float to_units = item.size / float(item.pixels);
            GlyphImage fill = style.font->Image(item.metrics.index, item.pixels, item.styled.bold, 0);
            if (!fill.empty) {
                // Index into `fills` for now; it is shifted once the number of outline vertices is
                // known.
                c.vertexIndex = int(fills.size());
                AddQuad(fills, c.origin, fill, to_units, c.color);
                if (stroke > 0) {
                    GlyphImage edge = style.font->Image(item.metrics.index, item.pixels, item.styled.bold, stroke);
                    c.outlineVertexIndex = int(outlines.size());
                    // The outline fades with its letter: alpha 0.8 on a character of alpha 0.5
                    // gives 0.4.
                    c.outlineColor = style.outlineColor.WithAlpha(style.outlineColor.a * c.color.a);
                    AddQuad(outlines, c.origin, edge, to_units, c.outlineColor);
                }
            }
            mesh.characters.push_back(c);
            x += item.advance;
        }
        line_top -= m.heights[l];
    }

    // Read before the move below empties the list. Outline indices need no shift, as their quads
    // stay at the front.
    mesh.outlineVertexCount = outlines.size();
    mesh.vertices = std::move(outlines);
    mesh.vertices.insert(mesh.vertices.end(), fills.begin(), fills.end());
    for (TextCharacter& c : mesh.characters)
        if (c.vertexIndex >= 0) c.vertexIndex += int(mesh.outlineVertexCount);
    for (std::size_t q = 0; q < mesh.vertices.size(); q += kVerticesPerQuad) {
        auto base = std::uint16_t(q);
        // Two triangles that share the diagonal from bottom left to top right.
        for (std::uint16_t corner : {0, 1, 2, 0, 2, 3})
            mesh.indices.push_back(std::uint16_t(base + corner));
    }
    return mesh;
}

glm::vec2 PreferredTextSize(std::string_view text, const TextStyle& style, float wrap_width) {
    if (!style.font) return glm::vec2(0.0f);
    TextStyle free = style;
    free.wrap = wrap_width > 0 && style.wrap;
    std::vector<StyledChar> chars = ParseRichText(text, style.richText);
    // Auto-sized text asks for room at its largest size, so a rectangle of the preferred size does
    // not force it to shrink.
    float size = style.autoSize ? style.maxSize : style.fontSize;
    // Measured at one pixel a unit: preferred sizes must not change with the window.
    Measured m = Measure(chars, free, size, free.wrap ? wrap_width : kUnbounded, 1.0f);
    return {m.width, m.height};
}

}  // namespace engine
