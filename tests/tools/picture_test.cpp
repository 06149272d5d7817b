// Rasterising keeps colour premultiplied; outlines hold the opaque area inside the sprite; a baked atlas page holds
// each picture where its description says.
#include "bake/steps/atlas_step.hpp"
#include "bake/steps/image.hpp"
#include "bake/steps/outline.hpp"
#include "bake/steps/svg_picture.hpp"
#include "tools/bake_folder.hpp"

#include <nlohmann/json.hpp>

#include <cmath>
#include <fstream>

using namespace bake;

namespace {

// Draws small SVGs of known shape and follows them through the bake: RasteriseSvg makes pixels,
// Outline and DrawnShape make polygons from them, and BakeAtlases makes pages with JSON
// descriptions that are read back from the output folder. Image rows count down from the top while
// polygon points have y going up, so the polygon tests flip each row before comparing. Expected
// sizes, borders and pixels per unit are the source's numbers times its folder's scale.
class Pictures : public testing_support::BakeFolder {};

std::string Svg(int width, int height, const std::string& body) {
    return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + std::to_string(width) + "\" height=\"" +
           std::to_string(height) + "\">" + body + "</svg>\n";
}

TEST_F(Pictures, ColourIsPremultipliedRgba) {
    // Half-transparent orange: straight (255, 128, 0, 128) is stored as about (128, 64, 0, 128).
    auto file = Write("orange.svg", Svg(4, 4, "<rect width='4' height='4' fill='#ff8000' fill-opacity='0.5'/>"));
    Image image = RasteriseSvg(file, 1);
    ASSERT_EQ(image.width, 4);
    const std::uint8_t* pixel = image.At(2, 2);
    // Half of 255 is 127.5, so alpha may round either way, and the tolerance of 1 allows for that
    // in the colours scaled by it.
    EXPECT_NEAR(pixel[0], 128, 1);
    EXPECT_NEAR(pixel[1], 64, 1);
    EXPECT_EQ(pixel[2], 0);
    EXPECT_NEAR(pixel[3], 128, 1);
    // Anti-aliased edges too never hold more colour than alpha.
    auto circle = Write("blue.svg", Svg(20, 20, "<circle cx='10' cy='10' r='7' fill='#40a0ff'/>"));
    Image round = RasteriseSvg(circle, 2.5);
    EXPECT_EQ(round.width, 50);
    for (int y = 0; y < round.height; ++y) {
        for (int x = 0; x < round.width; ++x) {
            // The fill's blue is 255, so stored blue should equal alpha at best. A straight,
            // unmultiplied edge pixel would keep 255 beside a lower alpha and fail here.
            for (int channel = 0; channel < 3; ++channel)
                ASSERT_LE(round.At(x, y)[channel], round.Alpha(x, y));
        }
    }
}

TEST_F(Pictures, OutlineHoldsEveryOpaquePixelWithinTheSprite) {
    // The star is hollow between its points and the last shape is two separate pieces, so a convex
    // outline has to span gaps and not just trace an edge.
    const char* shapes[] = {
        "<circle cx='30' cy='30' r='29' fill='red'/>",
        "<path d='M 30 1 L 38 22 L 59 23 L 42 37 L 48 59 L 30 46 L 12 59 L 18 37 L 1 23 L 22 22 Z' fill='red'/>",
        "<rect x='10' y='35' width='45' height='8' fill='red'/>",
        "<rect width='60' height='60' fill='red'/>",
        "<rect x='50' y='0' width='10' height='10' fill='red'/><rect x='0' y='50' width='4' height='4' fill='red'/>",
    };
    for (const char* shape : shapes) {
        SCOPED_TRACE(shape);
        Image image = RasteriseSvg(Write("shape.svg", Svg(60, 60, shape)), 1);
        std::vector<Point> outline = Outline(image);
        ASSERT_GE(outline.size(), 3u);
        EXPECT_LE(outline.size(), std::size_t(kOutlineMaxCorners + 4));
        for (Point corner : outline) {
            EXPECT_GE(corner.x, 0);
            EXPECT_LE(corner.x, image.width);
            EXPECT_GE(corner.y, 0);
            EXPECT_LE(corner.y, image.height);
        }
        // Counter-clockwise and convex: every pixel centre above the threshold is left of every edge.
        for (int row = 0; row < image.height; ++row) {
            for (int x = 0; x < image.width; ++x) {
                // Fainter pixels may fall outside the outline; only those above the threshold are
                // held to it.
                if (image.Alpha(x, row) <= kOutlineAlphaThreshold) continue;
                // The centre of a pixel in row 0 of a 60-pixel image lies at y = 59.5.
                Point centre{x + 0.5, image.height - row - 0.5};
                for (std::size_t i = 0; i < outline.size(); ++i) {
                    Point a = outline[i];
                    Point b = outline[(i + 1) % outline.size()];
                    // The cross product is positive when the centre is left of the edge from a to
                    // b. For a = (0, 0), b = (60, 0) and a centre at (0.5, 59.5) it is 60 * 59.5 =
                    // 3570. The tiny negative limit below only forgives rounding.
                    double side = (b.x - a.x) * (centre.y - a.y) - (b.y - a.y) * (centre.x - a.x);
                    ASSERT_GE(side, -1e-6) << "pixel " << x << "," << row << " lies outside";
                }
            }
        }
    }
    EXPECT_TRUE(Outline(Image(8, 8)).empty());
}

TEST_F(Pictures, TheDrawnShapeHoldsEveryVisiblePixelWithItsMarginAndOnlyWhereItSaves) {
    // The disc covers about 5027 of 14400 pixels, roughly a third, which leaves enough empty area
    // for a polygon to be worth drawing.
    Image disc = RasteriseSvg(Write("disc.svg", Svg(120, 120, "<circle cx='60' cy='60' r='40' fill='red'/>")), 1);
    std::vector<Point> shape = DrawnShape(disc);
    ASSERT_GE(shape.size(), 3u);
    for (int row = 0; row < disc.height; ++row)
        for (int x = 0; x < disc.width; ++x) {
            // Stricter than the outline test: even the faintest pixel must be inside, since
            // whatever the drawn shape leaves out would not appear on screen.
            if (disc.Alpha(x, row) == 0) continue;
            Point centre{x + 0.5, disc.height - row - 0.5};
            for (std::size_t i = 0; i < shape.size(); ++i) {
                Point a = shape[i];
                Point b = shape[(i + 1) % shape.size()];
                double length = std::hypot(b.x - a.x, b.y - a.y);
                // Dividing by the edge's length turns the cross product into a distance in pixels,
                // which can be compared with kMeshMargin. Where only the side matters, as in the
                // outline test, the length is not needed.
                double inside = ((b.x - a.x) * (centre.y - a.y) - (b.y - a.y) * (centre.x - a.x)) / length;
                // The rectangle's own edges bound the shape wherever the margin would reach past them.
                bool on_rectangle =
                    (a.x == b.x && (a.x == 0 || a.x == disc.width)) || (a.y == b.y && (a.y == 0 || a.y == disc.height));
                if (!on_rectangle) {
                    ASSERT_GE(inside, kMeshMargin) << "pixel " << x << "," << row;
                }
            }
        }
    // A picture that fills its rectangle, or nearly, is drawn as the rectangle.
    EXPECT_TRUE(DrawnShape(RasteriseSvg(Write("full.svg", Svg(40, 40, "<rect width='40' height='40' fill='red'/>")), 1))
                    .empty());
    // An empty result therefore has two causes, a picture best drawn as its rectangle and a
    // picture with nothing to see.
    EXPECT_TRUE(DrawnShape(Image(8, 8)).empty());
}

TEST_F(Pictures, PageHoldsEachSpriteAsDescribed) {
    Write("art/toys/dot.svg", Svg(10, 6, "<rect width='10' height='6' fill='#00ff00'/>"));
    Write("art/toys/panel.svg", Svg(40, 30, "<rect width='40' height='30' rx='6' fill='#ff0000'/>"));
    // Only panel has settings of its own. At scale 2 its border of 6, 5, 6, 4 becomes 12, 10, 12,
    // 8 and its 50 pixels per unit become 100, while the pivot is a fraction of the sprite and
    // stays as written.
    Write("art/toys/atlas.json",
          R"({"scale": 2, "sprites": {"panel": {"border": [6, 5, 6, 4], "pivot": [0.5, 0], "ppu": 50}}})");
    ASSERT_EQ(BakeAtlases(Sources(), Outputs()), 1);

    nlohmann::json atlas = nlohmann::json::parse(std::ifstream(Outputs() / "atlases/toys.json"));
    Image page = ReadPng(Outputs() / "atlases" / atlas["page"].get<std::string>());
    EXPECT_EQ(page.width, atlas["width"]);
    EXPECT_EQ(page.height, atlas["height"]);
    ASSERT_EQ(atlas["sprites"].size(), 2u);
    // The indexes rely on dot being listed before panel, which the name check below confirms for
    // the first.
    const auto& dot = atlas["sprites"][0];
    const auto& panel = atlas["sprites"][1];
    EXPECT_EQ(dot["name"], "dot");
    EXPECT_EQ(dot["w"], 20);
    EXPECT_EQ(dot["h"], 12);
    // No pivot was given for dot, so this is the default, the middle of the sprite.
    EXPECT_EQ(dot["pivot"], nlohmann::json({0.5, 0.5}));
    EXPECT_EQ(panel["w"], 80);
    EXPECT_EQ(panel["border"], nlohmann::json({12, 10, 12, 8}));
    EXPECT_EQ(panel["pivot"], nlohmann::json({0.5, 0.0}));
    EXPECT_EQ(panel["ppu"], 100.0);
    // Only a picture without a see-through pixel may hide what lies behind it.
    EXPECT_EQ(dot.value("opaque", false), true);
    // The rounded corners leave see-through pixels. Reading with a default of false also accepts a
    // description that leaves the key out.
    EXPECT_EQ(panel.value("opaque", false), false);
    EXPECT_FALSE(dot.contains("mesh")) << "a full rectangle draws as one";

    // The dot is solid green, and so are the pixels extruded round it.
    int x = dot["x"];
    int y = dot["y"];
    // The described x and y mark the sprite itself, without its padding, so the loop starts
    // kSpritePadding before them and runs as far past the 20 by 12 pixels. Transparent padding
    // would let the edges fade when the page is sampled between pixels.
    for (int row = y - kSpritePadding; row < y + 12 + kSpritePadding; ++row) {
        for (int column = x - kSpritePadding; column < x + 20 + kSpritePadding; ++column) {
            const std::uint8_t* pixel = page.At(column, row);
            ASSERT_EQ(pixel[1], 255);
            ASSERT_EQ(pixel[3], 255);
        }
    }
    // The padding has to lie on the page as well, not just the sprite.
    for (const auto& sprite : atlas["sprites"]) {
        EXPECT_GE(int(sprite["x"]), kSpritePadding);
        EXPECT_GE(int(sprite["y"]), kSpritePadding);
        EXPECT_LE(int(sprite["x"]) + int(sprite["w"]) + kSpritePadding, page.width);
        EXPECT_LE(int(sprite["y"]) + int(sprite["h"]) + kSpritePadding, page.height);
    }
}

// The shared page is named by a "page" key in each folder's atlas.json, and scale and pixels per
// unit stay with the folder that sets them.
TEST_F(Pictures, FoldersNamingOnePageShareItEachWithItsOwnSettings) {
    Write("art/cats/tail.svg", Svg(10, 10, "<rect width='10' height='10' fill='red'/>"));
    Write("art/cats/atlas.json", R"({"page": "pets", "scale": 2, "sprites": {"tail": {"ppu": 40}}})");
    Write("art/bears/paw.svg", Svg(10, 10, "<rect width='10' height='10' fill='blue'/>"));
    Write("art/bears/atlas.json", R"({"page": "pets"})");
    Write("art/room/wall.svg", Svg(10, 10, "<rect width='10' height='10' fill='white'/>"));
    // Three folders give two atlases: cats and bears together make pets, and room makes its own.
    ASSERT_EQ(BakeAtlases(Sources(), Outputs()), 2);
    EXPECT_FALSE(std::filesystem::exists(Outputs() / "atlases/cats.json"));
    EXPECT_TRUE(std::filesystem::exists(Outputs() / "atlases/room.json"));

    nlohmann::json pets = nlohmann::json::parse(std::ifstream(Outputs() / "atlases/pets.json"));
    ASSERT_EQ(pets["sprites"].size(), 2u);
    for (const auto& sprite : pets["sprites"]) {
        // Chosen by name, so the order of the two folders on the page does not matter. The tail is
        // 10 * 2 = 20 wide with 40 * 2 = 80 pixels per unit; the paw keeps scale 1 and the default
        // of 100.
        bool tail = sprite["name"] == "tail";
        EXPECT_EQ(sprite["w"], tail ? 20 : 10) << "each folder's own scale";
        EXPECT_EQ(sprite["ppu"], tail ? 80.0 : 100.0) << "pixels per unit scale with the folder's own scale";
    }
    // A page may not take the name of a folder that bakes on its own.
    Write("art/room/atlas.json", R"({"page": "pets"})");
    // This picture turns art/pets into a folder that bakes under its own name, which is already
    // the page that the other folders ask for.
    Write("art/pets/x.svg", Svg(4, 4, "<rect width='4' height='4' fill='red'/>"));
    EXPECT_NE(testing_support::ErrorOf([&] { BakeAtlases(Sources(), Outputs()); }).find("page \"pets\""),
              std::string::npos);
}

}  // namespace
