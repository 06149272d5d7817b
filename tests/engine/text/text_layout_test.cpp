/*
 * Lays out short strings with the default font and checks the mesh that comes back, along with the
 * font and rich text parser the layout draws on. LayoutText takes a rectangle as x, y, width and
 * height, with y growing upward, so later lines have smaller baselines. The checks follow the
 * mesh's indices: a line names its first character and count, and a character names its first fill
 * and outline vertex. Expected values come from the rectangle, from font metrics or from a second
 * layout to compare with, so few glyph sizes are written down.
 */
#include "engine/text/text_layout.hpp"
#include "engine/text/rich_text.hpp"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Fields not set here keep TextStyle's own defaults, so a test changes only the ones it is about.
TextStyle Style(float size = 32) {
    TextStyle style;
    style.font = Font::Default();
    style.fontSize = size;
    return style;
}

// Ends at the last character's advance, not at its drawn quad. The line must hold at least one
// character, or the index would fall before its first.
float RightEdge(const TextMesh& mesh, const TextLine& line) {
    const TextCharacter& last = mesh.characters[std::size_t(line.firstCharacter + line.characterCount - 1)];
    return last.origin.x + last.advance;
}

// The character at `index`'s fill quad, as its min and max corner.
std::pair<glm::vec2, glm::vec2> Quad(const TextMesh& mesh, std::size_t index) {
    // A quad's vertices sit next to each other, and the first and third are opposite corners. The
    // character must have a fill quad.
    int first = mesh.characters[index].vertexIndex;
    glm::vec2 low = mesh.vertices[std::size_t(first)].position;
    glm::vec2 high = mesh.vertices[std::size_t(first + 2)].position;
    return {low, high};
}
}  // namespace

TEST(Font, KernsPairsFromThePositioningTable) {
    auto font = Font::Default();
    ASSERT_TRUE(font);
    GlyphMetrics a = font->Glyph('A', 64, false);
    GlyphMetrics v = font->Glyph('V', 64, false);
    // Kerning is looked up by glyph index, not by codepoint, so both letters go through Glyph
    // first. Negative pulls the pair together.
    EXPECT_LT(font->Kerning(a.index, v.index, 64), 0.0f);
    EXPECT_EQ(font->Kerning(font->Glyph('o', 64, false).index, font->Glyph('o', 64, false).index, 64), 0.0f);

    TextMesh kerned = LayoutText("AV", Style(), {0, 0, 1000, 100}, 1);
    // The advances were measured at size 64 and the text is laid out at 32, so half their sum is
    // the width without kerning. Only a layout that applies the kerning comes out narrower.
    EXPECT_LT(kerned.textSize.x, (a.advance + v.advance) * 0.5f);
}

TEST(Font, MissingFileIsReportedAsNull) {
    EXPECT_EQ(Font::Load("/nonexistent/font.ttf"), nullptr);
}

TEST(TextLayout, WrapsAtSpacesAndKeepsEveryLineInsideTheWidth) {
    const float width = 200;
    TextMesh mesh = LayoutText("the quick brown fox jumps over the lazy dog", Style(), {0, 0, width, 500}, 1);
    ASSERT_GT(mesh.lines.size(), 2u);
    for (const TextLine& line : mesh.lines) {
        EXPECT_LE(line.width, width);
        // No line starts with the space it broke at.
        EXPECT_NE(mesh.characters[std::size_t(line.firstCharacter)].codepoint, U' ');
    }
    // Lines go down the page by one line height each.
    EXPECT_GT(mesh.lines[0].baseline, mesh.lines[1].baseline);
    EXPECT_NEAR(mesh.lines[0].baseline - mesh.lines[1].baseline, mesh.lines[1].height, 0.01f);
}

TEST(TextLayout, BreaksNewlinesAndWordsWiderThanTheLine) {
    // At 1000 wide nothing needs wrapping, so the newline alone makes the second line. Its count
    // of 3 covers just "two".
    TextMesh forced = LayoutText("one\ntwo", Style(), {0, 0, 1000, 500}, 1);
    ASSERT_EQ(forced.lines.size(), 2u);
    EXPECT_EQ(forced.lines[1].characterCount, 3);

    // With no space to break at, the word itself has to be split, and each piece must still fit
    // the width.
    TextMesh unbroken = LayoutText("abcdefghijklmnop", Style(), {0, 0, 100, 500}, 1);
    EXPECT_GT(unbroken.lines.size(), 1u);
    for (const TextLine& line : unbroken.lines)
        EXPECT_LE(line.width, 100.0f);

    TextStyle single = Style();
    // With wrapping off the text stays on one line even though it is given a rectangle only 50
    // wide.
    single.wrap = false;
    EXPECT_EQ(LayoutText("a b c d e f g h i j k", single, {0, 0, 50, 500}, 1).lines.size(), 1u);
}

TEST(TextLayout, AlignsLinesInTheRectangle) {
    // The rectangle spans x from 100 to 500 and y from 50 to 350.
    const glm::vec4 rect{100, 50, 400, 300};
    struct Case {
        HorizontalAlign horizontal;
        VerticalAlign vertical;
    };
    for (Case c :
         {Case{HorizontalAlign::Left, VerticalAlign::Top}, Case{HorizontalAlign::Center, VerticalAlign::Middle},
          Case{HorizontalAlign::Right, VerticalAlign::Bottom}}) {
        TextStyle style = Style();
        style.horizontal = c.horizontal;
        style.vertical = c.vertical;
        TextMesh mesh = LayoutText("Hello", style, rect, 1);
        const TextLine& line = mesh.lines[0];
        float left = mesh.characters[0].origin.x;
        float right = RightEdge(mesh, line);
        // The line's box starts one ascender above the baseline and reaches down by the line
        // height. The ascender must be read at the size used for the layout, 32.
        float top = line.baseline + Style().font->Line(32).ascender;
        float bottom = top - line.height;
        switch (c.horizontal) {
            case HorizontalAlign::Left:
                EXPECT_NEAR(left, rect.x, 0.01f);
                break;
            case HorizontalAlign::Center:
                // Compares twice the centre: left and right must add up to 2 * 100 + 400 = 600,
                // which puts the middle at 300.
                EXPECT_NEAR(left + right, 2 * rect.x + rect.z, 0.01f);
                break;
            case HorizontalAlign::Right:
                EXPECT_NEAR(right, rect.x + rect.z, 0.01f);
                break;
        }
        switch (c.vertical) {
            case VerticalAlign::Top:
                EXPECT_NEAR(top, rect.y + rect.w, 0.01f);
                break;
            case VerticalAlign::Middle:
                // The same sum for y: 2 * 50 + 300 = 400, so the line's middle sits at 200.
                EXPECT_NEAR(top + bottom, 2 * rect.y + rect.w, 0.01f);
                break;
            case VerticalAlign::Bottom:
                EXPECT_NEAR(bottom, rect.y, 0.01f);
                break;
        }
    }
}

TEST(RichText, TagsStyleCharactersAndUnknownTagsStayText) {
    auto chars = ParseRichText("a<color=#ff0000>b<b>c</b></color><size=64>d</size><i>e", true);
    // a, b, c, d, then "<i>" as written, then e.
    ASSERT_EQ(chars.size(), 8u);
    // Colour and size are optional per character. Empty means no tag set them, so they must be
    // checked before being dereferenced.
    EXPECT_FALSE(chars[0].color);
    EXPECT_EQ(*chars[1].color, Color::Hex(0xff0000));
    EXPECT_TRUE(chars[2].bold);
    // Nested tags add up: c is bold and still has the colour of the tag around it.
    EXPECT_EQ(*chars[2].color, Color::Hex(0xff0000));
    EXPECT_FALSE(chars[3].color);
    EXPECT_EQ(*chars[3].size, 64.0f);
    EXPECT_EQ(chars[4].codepoint, U'<');
    // With tag parsing off, even a known tag is kept as text: three characters for the tag and one
    // for x.
    EXPECT_EQ(ParseRichText("<b>x", false).size(), 4u);
    // A colour that can't be read and a closing tag with nothing open both stay text: 11 + 1 + 4 =
    // 16 characters.
    EXPECT_EQ(ParseRichText("<color=#12>x</b>", true).size(), 16u);
}

TEST(RichText, SizeAndBoldChangeTheGlyphsLaidOut) {
    TextMesh mesh = LayoutText("o<size=64>o</size><b>o</b>", Style(), {0, 0, 1000, 500}, 1);
    ASSERT_EQ(mesh.characters.size(), 3u);
    auto [plain_low, plain_high] = Quad(mesh, 0);
    auto [big_low, big_high] = Quad(mesh, 1);
    // Size 64 is twice the style's 32, so the quad should be about twice as high, with two units
    // of slack.
    EXPECT_NEAR((big_high - big_low).y, 2 * (plain_high - plain_low).y, 2.0f);
    EXPECT_GT(mesh.characters[2].advance, mesh.characters[0].advance);
    // These characters take two, three and four bytes in UTF-8, so the longer sequences are
    // covered.
    EXPECT_EQ(DecodeUtf8("é€"), U"é€");
    EXPECT_EQ(EncodeUtf8(U"é€😀"), "é€😀");
}

TEST(TextLayout, GlyphVerticesCanBeMovedWithTheirOutline) {
    TextStyle style = Style();
    style.outlineWidth = 3;
    style.color = Color::Hex(0xffffff, 0.5f);
    TextMesh mesh = LayoutText("a b", style, {0, 0, 500, 100}, 1);
    ASSERT_EQ(mesh.characters.size(), 3u);
    // The space keeps its place in the character list but draws nothing, so character indices
    // still follow the text.
    EXPECT_FALSE(mesh.characters[1].visible());
    // Outlines draw before every fill.
    EXPECT_EQ(mesh.outlineVertexCount, 8u);
    // Two visible letters give two outline quads in vertices 0 to 7, and the fills start at 8.
    EXPECT_LT(mesh.characters[2].outlineVertexIndex, int(mesh.outlineVertexCount));
    EXPECT_GE(mesh.characters[0].vertexIndex, int(mesh.outlineVertexCount));
    // Two outline and two fill quads, each drawn as two triangles of three indices.
    EXPECT_EQ(mesh.indices.size(), 4u * 6u);
    // Premultiplied: half-transparent white reads as grey with half alpha.
    EXPECT_EQ(mesh.vertices[std::size_t(mesh.characters[0].vertexIndex)].color, glm::u8vec4(128, 128, 128, 128));

    // Copies of the positions, taken first because OffsetCharacter changes the vertices in place.
    auto before_fill = mesh.vertices[std::size_t(mesh.characters[2].vertexIndex)].position;
    auto before_edge = mesh.vertices[std::size_t(mesh.characters[2].outlineVertexIndex)].position;
    mesh.OffsetCharacter(2, {0, 10});
    EXPECT_EQ(mesh.vertices[std::size_t(mesh.characters[2].vertexIndex)].position, before_fill + glm::vec3(0, 10, 0));
    EXPECT_EQ(mesh.vertices[std::size_t(mesh.characters[2].outlineVertexIndex)].position,
              before_edge + glm::vec3(0, 10, 0));
    mesh.SetCharacterAlpha(0, 0);
    // Hiding a character must take its outline along, or an empty rim would stay on screen.
    EXPECT_EQ(mesh.vertices[std::size_t(mesh.characters[0].outlineVertexIndex)].color.a, 0);
}

TEST(TextLayout, AutoSizeFitsTheRectangleWithinItsBounds) {
    TextStyle style = Style();
    style.autoSize = true;
    style.minSize = 8;
    style.maxSize = 100;
    TextMesh fitted = LayoutText("Fit me inside", style, {0, 0, 150, 60}, 1);
    // Being strictly between the bounds shows that the size came from fitting the text, not from
    // hitting a limit.
    EXPECT_LT(fitted.fontSize, 100.0f);
    EXPECT_GT(fitted.fontSize, 8.0f);
    EXPECT_LE(fitted.textSize.x, 150.01f);
    EXPECT_LE(fitted.textSize.y, 60.01f);

    // Room to spare stops at maxSize, and a rectangle too small for the text stops at minSize,
    // even though the text then doesn't fit.
    EXPECT_EQ(LayoutText("x", style, {0, 0, 1000, 1000}, 1).fontSize, 100.0f);
    EXPECT_EQ(LayoutText("far too long a text for this", style, {0, 0, 10, 5}, 1).fontSize, 8.0f);
}

TEST(TextLayout, DenserScreensRasteriseFinerGlyphsInTheSamePlace) {
    TextMesh normal = LayoutText("Hg", Style(), {0, 0, 500, 100}, 1);
    TextMesh dense = LayoutText("Hg", Style(), {0, 0, 500, 100}, 2);
    // The loop below uses one index for both meshes, so their vertex counts must agree.
    ASSERT_EQ(normal.vertices.size(), dense.vertices.size());
    auto uv_height = [](const TextMesh& m) { return m.vertices[1].uv.y - m.vertices[0].uv.y; };
    // Twice the pixel density should cover twice the height in the atlas for the same glyph.
    EXPECT_NEAR(uv_height(dense), 2 * uv_height(normal), 2.0f / 2048);
    for (std::size_t i = 0; i < normal.vertices.size(); ++i)
        EXPECT_NEAR(glm::distance(normal.vertices[i].position, dense.vertices[i].position), 0.0f, 1.0f);
}
