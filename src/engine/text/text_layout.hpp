// Lays text out in a rectangle: rich tags, kerning, word wrapping, alignment, auto-size and an outline, giving a mesh
// whose per-character vertices game code may read and move (wobbling letters, counting numbers). The UI text and
// the world-space text renderer both use it. Units are the caller's (canvas units or world units); `pixelsPerUnit`
// says how many screen pixels one unit covers, so glyphs are rasterised at the size they are seen.
#pragma once

#include "engine/render/color.hpp"
#include "engine/render/drawing.hpp"
#include "engine/text/font.hpp"

#include <glm/glm.hpp>

#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class HorizontalAlign : std::uint8_t { Left, Center, Right };
enum class VerticalAlign : std::uint8_t { Top, Middle, Bottom };

struct TextStyle {
    std::shared_ptr<Font> font;
    float fontSize = 36;
    Color color = Color::White();
    HorizontalAlign horizontal = HorizontalAlign::Left;
    VerticalAlign vertical = VerticalAlign::Top;
    bool wrap = true;
    bool richText = true;
    // Shrinks (or grows) the size between the bounds until the text fits its rectangle.
    bool autoSize = false;
    float minSize = 10;
    float maxSize = 72;
    // Multiplies the font's own line height.
    float lineSpacing = 1;
    float characterSpacing = 0;
    Color outlineColor = Color::Black();
    // In the caller's units; 0 draws no outline.
    float outlineWidth = 0;

    bool operator==(const TextStyle&) const = default;
};

struct TextCharacter {
    char32_t codepoint = 0;
    // Byte offset in the source string (tags included).
    std::size_t source = 0;
    int line = 0;
    // Pen position on the baseline, and the advance to the next character.
    glm::vec2 origin{0.0f};
    float advance = 0;
    float size = 0;
    Color color;
    Color outlineColor;
    // First of the four vertices (bottom left, top left, top right, bottom right) of the fill and of the outline;
    // -1 for characters that draw nothing, such as spaces.
    int vertexIndex = -1;
    int outlineVertexIndex = -1;
    bool visible() const { return vertexIndex >= 0; }
};

struct TextLine {
    int firstCharacter = 0;
    int characterCount = 0;
    float width = 0;
    float baseline = 0;
    float height = 0;
};

struct TextMesh {
    std::vector<Vertex> vertices;
    std::vector<std::uint16_t> indices;
    std::vector<TextCharacter> characters;
    std::vector<TextLine> lines;
    // The size actually used (after auto-size) and the extent of the laid-out text.
    float fontSize = 0;
    glm::vec2 textSize{0.0f};
    // Outline quads come first in the vertices, so every outline draws under every letter.
    std::size_t outlineVertexCount = 0;

    // Moves a character's fill and outline together.
    void OffsetCharacter(std::size_t index, glm::vec2 offset);
    void SetCharacterAlpha(std::size_t index, float alpha);
};

// A straight colour as a vertex colour: premultiplied, 8 bits a channel.
glm::u8vec4 PremultipliedColor(const Color& color);

// `rect` is min corner and size, y up.
TextMesh LayoutText(std::string_view text, const TextStyle& style, glm::vec4 rect, float pixels_per_unit);
// The size the text needs when it is free to take it: width unbounded unless `wrap_width` > 0.
glm::vec2 PreferredTextSize(std::string_view text, const TextStyle& style, float wrap_width);

// Keeps a laid-out mesh and lays it out again only when the text, style, rectangle, density or atlas changed.
class TextBlock {
public:
    std::string text;
    TextStyle style;

    const TextMesh& Update(glm::vec4 rect, float pixels_per_unit);
    // The last mesh, which game code may edit until the next layout.
    TextMesh& mesh() { return mesh_; }
    const Texture* texture() const;
    void ForceMeshUpdate() { valid_ = false; }

private:
    TextMesh mesh_;
    bool valid_ = false;
    std::string laid_text_;
    TextStyle laid_style_;
    glm::vec4 laid_rect_{0.0f};
    float laid_density_ = 0;
    std::uint32_t laid_generation_ = 0;
};

}  // namespace engine
