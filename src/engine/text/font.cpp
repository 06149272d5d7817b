/*
 * Loads a font through FreeType and serves metrics, kerning and rasterised glyph images by pixel
 * size. Results are cached per font, and images live in an atlas that is emptied and refilled when
 * it runs out of room. The const methods still write to the caches and to the one FreeType face,
 * so calls on the same font must not overlap. The face holds one size and one loaded glyph at a
 * time, which is why a glyph is read right after it is loaded.
 */
#include "engine/text/font.hpp"

#include "engine/core/log.hpp"
#include "engine/text/glyph_atlas.hpp"
#include "engine/text/pair_kerning.hpp"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H
#include FT_TRUETYPE_TABLES_H
#include FT_TRUETYPE_TAGS_H

#include <cmath>
#include <fstream>
#include <unordered_map>

namespace engine {
namespace {
constexpr const char* kDefaultFont = "/usr/share/fonts/truetype/quicksand/Quicksand-Bold.ttf";
constexpr float kFixed = 64.0f;
// How much `<b>` thickens strokes, as a share of the pixel size.
constexpr float kBoldStrength = 0.04f;

FT_Library Library() {
    // Started on first use and kept from then on. If the start failed, the null is kept too, and
    // Load refuses every font.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) log::Error("the font library did not start");
        return made;
    }();
    return library;
}

std::uint64_t MetricKey(std::uint32_t glyph, int size, bool bold) {
    // The glyph fills the upper half, the size starts at bit 1 and bold is bit 0: size 20 in bold
    // makes the lower half 41.
    return std::uint64_t(glyph) << 32 | std::uint64_t(size) << 1 | std::uint64_t(bold);
}

std::uint64_t ImageKey(std::uint32_t glyph, int size, bool bold, int stroke) {
    // The stroke starts at bit 17, so sizes must stay below 65536 and strokes below 32768 to keep
    // keys distinct. Size 20 with stroke 2, not bold, makes the lower half 262144 + 40 = 262184.
    return std::uint64_t(glyph) << 32 | std::uint64_t(stroke) << 17 | std::uint64_t(size) << 1 | std::uint64_t(bold);
}
}  // namespace

struct Font::State {
    std::string name;
    // FreeType reads from this buffer without copying it, so it must stay unchanged while `face`
    // is open.
    std::vector<std::uint8_t> bytes;
    FT_Face face = nullptr;
    // Mirrors the size set on `face`; changing that size other than through SetSize would make
    // this stale.
    int current_size = 0;
    PairKerning kerning;
    GlyphAtlas atlas;
    std::unordered_map<std::uint64_t, GlyphMetrics> metrics;
    std::unordered_map<std::uint64_t, GlyphImage> images;
    std::unordered_map<int, LineMetrics> lines;

    void SetSize(int size) {
        if (size == current_size) return;
        FT_Set_Pixel_Sizes(face, 0, FT_UInt(size));
        current_size = size;
    }

    bool LoadOutline(std::uint32_t index, int size, bool bold) {
        SetSize(size);
        // Embedded bitmaps are refused because thickening and stroking work on outlines.
        if (FT_Load_Glyph(face, index, FT_LOAD_NO_BITMAP | FT_LOAD_NO_HINTING) != 0) return false;
        if (bold && face->glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
            // FreeType counts 64 units to the pixel: at size 50 the strength is 50 * 0.04 * 64 =
            // 128, or two pixels. Only the width grows, and the advance grows with it, so bold
            // letters do not crowd together.
            auto strength = FT_Pos(float(size) * kBoldStrength * kFixed);
            FT_Outline_EmboldenXY(&face->glyph->outline, strength, 0);
            face->glyph->advance.x += strength;
        }
        return true;
    }
};

Font::Font() : state_(std::make_unique<State>()) {}

Font::~Font() {
    // The face has to close before `state_` frees the bytes it reads.
    if (state_->face) FT_Done_Face(state_->face);
}

std::shared_ptr<Font> Font::Load(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::shared_ptr<Font> font(new Font());
    State& s = *font->state_;
    s.bytes = std::move(bytes);
    s.name = path.stem().string();
    // A file that cannot be opened yields no bytes and so ends in the same error as a damaged one.
    if (s.bytes.empty() || !Library() ||
        FT_New_Memory_Face(Library(), s.bytes.data(), FT_Long(s.bytes.size()), 0, &s.face) != 0) {
        log::Error("cannot read the font {}", path.string());
        return nullptr;
    }
    FT_ULong length = 0;
    // With a null buffer the call only reports the table's length; the second call fills the
    // buffer.
    if (FT_Load_Sfnt_Table(s.face, TTAG_GPOS, 0, nullptr, &length) == 0 && length > 0) {
        std::vector<std::uint8_t> table(length);
        FT_Load_Sfnt_Table(s.face, TTAG_GPOS, 0, table.data(), &length);
        s.kerning = PairKerning(std::move(table));
    }
    return font;
}

std::shared_ptr<Font> Font::Default() {
    // A failed load is remembered as well, so later calls return null without trying again.
    static std::shared_ptr<Font> font = Load(kDefaultFont);
    return font;
}

const std::string& Font::name() const {
    return state_->name;
}

LineMetrics Font::Line(int pixel_size) const {
    State& s = *state_;
    auto found = s.lines.find(pixel_size);
    if (found != s.lines.end()) return found->second;
    // Scaled from design units, so that every size keeps the same proportions.
    float per_unit = float(pixel_size) / float(s.face->units_per_EM);
    // An ascender of 800 in a font of 1000 units per em gives 16 pixels at size 20.
    LineMetrics line{float(s.face->ascender) * per_unit, float(s.face->descender) * per_unit,
                     float(s.face->height) * per_unit};
    s.lines.emplace(pixel_size, line);
    return line;
}

GlyphMetrics Font::Glyph(char32_t codepoint, int pixel_size, bool bold) const {
    State& s = *state_;
    // Characters the font lacks map to index 0, so they share one entry per size and weight.
    std::uint32_t index = FT_Get_Char_Index(s.face, FT_ULong(codepoint));
    std::uint64_t key = MetricKey(index, pixel_size, bold);
    auto found = s.metrics.find(key);
    if (found != s.metrics.end()) return found->second;
    GlyphMetrics metrics{index, 0};
    if (s.LoadOutline(index, pixel_size, bold)) metrics.advance = float(s.face->glyph->advance.x) / kFixed;
    s.metrics.emplace(key, metrics);
    return metrics;
}

float Font::Kerning(std::uint32_t left, std::uint32_t right, int pixel_size) const {
    State& s = *state_;
    // Both arguments are glyph indices, as found in GlyphMetrics, not characters. FreeType's own
    // kerning is asked only when the pair table gives 0.
    int units = s.kerning.Adjust(std::uint16_t(left), std::uint16_t(right));
    if (units == 0 && FT_HAS_KERNING(s.face)) {
        s.SetSize(pixel_size);
        FT_Vector delta{};
        FT_Get_Kerning(s.face, left, right, FT_KERNING_UNSCALED, &delta);
        units = int(delta.x);
    }
    // Both sources give design units: -50 at size 20 in a font of 1000 units per em is -1 pixel.
    return float(units) * float(pixel_size) / float(s.face->units_per_EM);
}

GlyphImage Font::Image(std::uint32_t glyph_index, int pixel_size, bool bold, int stroke) const {
    State& s = *state_;
    std::uint64_t key = ImageKey(glyph_index, pixel_size, bold, stroke);
    auto found = s.images.find(key);
    if (found != s.images.end()) return found->second;
    GlyphImage image;
    FT_Glyph glyph = nullptr;
    if (!s.LoadOutline(glyph_index, pixel_size, bold) || FT_Get_Glyph(s.face->glyph, &glyph) != 0) return image;
    if (stroke > 0 && glyph->format == FT_GLYPH_FORMAT_OUTLINE) {
        FT_Stroker stroker = nullptr;
        FT_Stroker_New(Library(), &stroker);
        // The radius is in 64ths of a pixel, so stroke 3 grows the letter by 3 pixels on every
        // side. The call after it keeps the outer border and replaces `glyph`, freeing the old
        // one.
        FT_Stroker_Set(stroker, FT_Fixed(stroke) * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
        FT_Glyph_StrokeBorder(&glyph, stroker, false, true);
        FT_Stroker_Done(stroker);
    }
    // On success the outline is freed and `glyph` becomes the bitmap, so the single FT_Done_Glyph
    // below fits either outcome.
    if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) == 0) {
        auto* bitmap = reinterpret_cast<FT_BitmapGlyph>(glyph);
        const FT_Bitmap& pixels = bitmap->bitmap;
        if (pixels.width > 0 && pixels.rows > 0) {
            auto at = s.atlas.Add(int(pixels.width), int(pixels.rows), pixels.buffer, pixels.pitch);
            if (!at) {
                // Full: start over. Texts notice the new generation and lay themselves out again.
                s.atlas.Clear();
                // The cached images hold coordinates in the old atlas and must go with its
                // contents.
                s.images.clear();
                at = s.atlas.Add(int(pixels.width), int(pixels.rows), pixels.buffer, pixels.pitch);
            }
            if (at) {
                float size = float(GlyphAtlas::kSize);
                image.empty = false;
                image.size = {float(pixels.width), float(pixels.rows)};
                // `top` reaches from the baseline up to the first row, so subtracting the height
                // gives the lower edge: top 14 with 18 rows gives -4, below the baseline.
                image.offset = {float(bitmap->left), float(bitmap->top) - float(pixels.rows)};
                image.uvMin = glm::vec2(*at) / size;
                image.uvMax = (glm::vec2(*at) + image.size) / size;
            }
        }
    }
    FT_Done_Glyph(glyph);
    // Glyphs without pixels, such as a space, are cached too and not rendered again.
    s.images.emplace(key, image);
    return image;
}

const Texture* Font::atlasTexture() const {
    return state_->atlas.texture();
}

std::uint32_t Font::atlasGeneration() const {
    return state_->atlas.generation();
}

}  // namespace engine
