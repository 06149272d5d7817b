// Baked atlases and screenshots: what the bake writes loads by name, a broken atlas names its file, pictures
// round-trip through PNG, and the window reports a missing display in one line.
#include "engine/render/png_file.hpp"
#include "render_fixture.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

using namespace engine;
using testing_support::Near;

namespace {

class SpritesTest : public testing_support::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        folder = std::filesystem::temp_directory_path() /
                 ("atlas-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::filesystem::remove_all(folder);
        RenderTest::TearDown();
    }
    void Write(const std::string& name, const std::string& text) { std::ofstream(folder / name) << text; }
    // An 8 x 4 page: left half opaque red, right half half-transparent blue (stored premultiplied).
    void WritePage() {
        const std::uint8_t red[] = {255, 0, 0, 255};
        const std::uint8_t glass[] = {0, 0, 128, 128};
        std::vector<std::uint8_t> page;
        for (int y = 0; y < 4; ++y)
            for (int x = 0; x < 8; ++x)
                page.insert(page.end(), x < 4 ? red : glass, (x < 4 ? red : glass) + 4);
        WritePng(folder / "toys.png", 8, 4, page);
    }
    // A w x h page of one-pixel red and blue checks baked at `scale`, with or without its plain pixels, as the
    // one sprite "checks" at `ppu` (by default, wide as the screen's two world units).
    const Texture& WriteChecks(int w, int h, const std::string& scale, bool plain, float ppu = 4.0f) {
        std::vector<std::uint8_t> checks;
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                bool red = (x + y) % 2 == 0;
                checks.insert(checks.end(), {std::uint8_t(red ? 255 : 0), 0, std::uint8_t(red ? 0 : 255), 255});
            }
        Sprites::Clear();
        std::filesystem::remove(folder / "checks.pixels");
        WritePng(folder / "checks.png", w, h, checks);
        if (plain) Write("checks.pixels", std::string(checks.begin(), checks.end()));
        Write("checks.json",
              "{\"page\": \"checks.png\", \"width\": " + std::to_string(w) + ", \"height\": " + std::to_string(h) +
                  ", \"scale\": " + scale + ", \"sprites\": [{\"name\": \"checks\", \"x\": 0, \"y\": 0, \"w\": " +
                  std::to_string(w) + ", \"h\": " + std::to_string(h) + ", \"ppu\": " + std::to_string(ppu) + "}]}");
        Sprites::LoadAtlasFolder(folder);
        return *Sprites::Find("checks")->texture;
    }
    std::filesystem::path folder;
};

TEST_F(SpritesTest, BakedAtlasLoadsByNameWithItsMetadata) {
    WritePage();
    Write("toys.json", R"({"page": "toys.png", "width": 8, "height": 4, "sprites": [
        {"name": "ball", "x": 0, "y": 0, "w": 4, "h": 4, "pivot": [0.5, 0.0], "border": [1, 1, 1, 1], "ppu": 2,
         "outline": [[0, 0], [4, 0], [4, 4]]},
        {"name": "glass", "x": 4, "y": 0, "w": 4, "h": 4, "ppu": 2}]})");
    Sprites::LoadAtlasFolder(folder);
    const Sprite* ball = Sprites::Find("ball");
    ASSERT_NE(ball, nullptr);
    EXPECT_EQ(ball->size(), glm::vec2(2, 2));
    EXPECT_EQ(ball->pivot, glm::vec2(0.5f, 0.0f));
    EXPECT_TRUE(ball->sliced());
    EXPECT_EQ(ball->outline.size(), 3u);
    EXPECT_FLOAT_EQ(ball->uvMax.x, 0.5f);
    EXPECT_EQ(Sprites::Find("glass")->texture, ball->texture);

    OrthoCamera();
    AddSprite("Ball", *ball, {0, -1, 0});
    AddSprite("Glass", *Sprites::Find("glass"), {}, 1);
    DrawNow();
    // Premultiplied blue at half alpha over red.
    EXPECT_TRUE(Near(Pixel(kSize / 2, kSize / 2), {127, 0, 128, 255}));
}

TEST_F(SpritesTest, PagesAreReadWhenFirstDrawnAndLetGoOnceUploadedOrLeftBehindByAScene) {
    WritePage();
    Write("toys.json", R"({"page": "toys.png", "width": 8, "height": 4, "sprites": [
        {"name": "ball", "x": 0, "y": 0, "w": 4, "h": 4, "ppu": 2}]})");
    Sprites::LoadAtlasFolder(folder);
    const Sprite& ball = *Sprites::Find("ball");
    const Texture& page = *ball.texture;
    EXPECT_FALSE(page.holdsPixels());

    OrthoCamera();
    AddSprite("Ball", ball);
    DrawNow();
    EXPECT_TRUE(Near(Pixel(kSize / 2, kSize / 2), {255, 0, 0, 255}));
    EXPECT_NE(page.glName(), 0u);
    EXPECT_FALSE(page.holdsPixels());
    // Asked for, the pixels come back from the file.
    EXPECT_EQ(page.pixels()[0], 255);

    // A scene that draws the page too keeps its GPU copy; one that does not lets it go at its first picture, and
    // one that draws it again reads it again.
    engine().RegisterScene("Bare", 1, [](Scene&) {});
    engine().RegisterScene("Toys", 2, [](Scene&) {});
    engine().RegisterScene("MoreToys", 3, [](Scene&) {});
    std::uint32_t uploaded = page.glName();
    engine().LoadScene("MoreToys");
    OrthoCamera();
    AddSprite("Ball", ball);
    DrawNow();
    EXPECT_EQ(page.glName(), uploaded);
    engine().LoadScene("Bare");
    OrthoCamera();
    DrawNow();
    EXPECT_EQ(page.glName(), 0u);
    EXPECT_FALSE(page.holdsPixels());
    engine().LoadScene("Toys");
    OrthoCamera();
    AddSprite("Ball", ball);
    DrawNow();
    EXPECT_TRUE(Near(Pixel(kSize / 2, kSize / 2), {255, 0, 0, 255}));

    // A page whose file breaks after loading draws clear and counts an error.
    WritePage();
    {
        // The compressed pixels are spoilt; the header stays readable.
        std::fstream png(folder / "toys.png", std::ios::in | std::ios::out | std::ios::binary);
        png.seekp(-20, std::ios::end);
        png.write("\xff\xff\xff\xff\xff\xff\xff\xff", 8);
    }
    Sprites::LoadAtlas(folder / "toys.json");
    engine().LoadScene("Bare");
    OrthoCamera().clearColor = Color::Hex(0x336699);
    AddSprite("Broken", *Sprites::Find("ball"));
    DrawNow();
    EXPECT_TRUE(Near(Pixel(kSize / 2, kSize / 2), {0x33, 0x66, 0x99, 255}));
    ExpectErrors(1);
}

TEST_F(SpritesTest, PagesPreferTheirPlainPixelsOfTheRightSize) {
    WritePage();
    Write("toys.json", R"({"page": "toys.png", "width": 8, "height": 4, "sprites": [
        {"name": "ball", "x": 0, "y": 0, "w": 4, "h": 4, "ppu": 2}]})");
    // Green where the PNG is red: what is drawn says which file was read.
    std::string green;
    for (int i = 0; i < 8 * 4; ++i)
        green += std::string("\x00\xff\x00\xff", 4);
    struct Case {
        std::string bytes;
        glm::u8vec4 drawn;
    } cases[] = {{green, {0, 255, 0, 255}}, {green.substr(4), {255, 0, 0, 255}}};
    engine().RegisterScene("Toys", 1, [](Scene&) {});
    for (const Case& c : cases) {
        engine().LoadScene("Toys");
        Sprites::Clear();
        Write("toys.pixels", c.bytes);
        Sprites::LoadAtlasFolder(folder);
        OrthoCamera();
        AddSprite("Ball", *Sprites::Find("ball"));
        DrawNow();
        EXPECT_TRUE(Near(Pixel(kSize / 2, kSize / 2), c.drawn)) << c.bytes.size() << " bytes";
    }
}

TEST_F(SpritesTest, PagesBakedAtTwiceTheSizeAreHeldAtHalfOnAScreenOfFewLines) {
    engine().RegisterScene("Checks", 1, [](Scene&) {});
    struct Case {
        const char* scale;
        bool plain;
        bool half;
    } cases[] = {{"1", true, false}, {"2", true, true}, {"2", false, true}};
    for (const Case& c : cases) {
        engine().LoadScene("Checks");
        // Eight screen pixels a check.
        const Texture& page = WriteChecks(8, 8, c.scale, c.plain);
        EXPECT_EQ(page.heldAtHalf(), c.half);
        OrthoCamera();
        AddSprite("Checks", *Sprites::Find("checks"));
        DrawNow();
        // Each two by two block of checks averages to purple; at full detail the middle of a check is (all but)
        // pure, within the half pixel that filtering takes from its neighbours.
        glm::u8vec4 middle_of_check = Pixel(12, 12);
        constexpr int kFiltering = 40;
        if (c.half)
            EXPECT_TRUE(Near(middle_of_check, {128, 0, 128, 255})) << c.scale << (c.plain ? " plain" : " png");
        else
            EXPECT_TRUE(Near(middle_of_check, {255, 0, 0, 255}, kFiltering) ||
                        Near(middle_of_check, {0, 0, 255, 255}, kFiltering));
        EXPECT_EQ(page.width(), 8);
    }
    // A screen with the lines to show the detail holds the page whole.
    const Texture& page = *Sprites::Find("checks")->texture;
    Screen::SetSize(1920, 1080);
    EXPECT_FALSE(page.heldAtHalf());
    Screen::SetSize(kSize, kSize);
}

TEST_F(SpritesTest, PagesDrawnSmallReadTheirSmallerLevels) {
    // A page of one-pixel checks larger than a band of rows, drawn on a quarter of the screen: a few checks to a
    // screen pixel, which only the averaged smaller levels show as an even purple.
    engine().RegisterScene("Checks", 1, [](Scene&) {});
    struct Case {
        const char* scale;
        bool plain;
    } cases[] = {{"1", true}, {"2", true}, {"1", false}};
    for (const Case& c : cases) {
        engine().LoadScene("Checks");
        WriteChecks(1024, 601, c.scale, c.plain, 1024.0f);
        OrthoCamera();
        AddSprite("Checks", *Sprites::Find("checks"));
        DrawNow();
        for (glm::ivec2 at : {glm::ivec2(kSize / 2, kSize / 2), glm::ivec2(kSize / 2 - 12, kSize / 2 + 4)})
            EXPECT_TRUE(Near(Pixel(at.x, at.y), {128, 0, 128, 255}, 8)) << c.scale << (c.plain ? " plain" : " png");
    }
}

TEST_F(SpritesTest, BrokenAtlasNamesItsFileAndMissingPicturesAreCounted) {
    WritePage();
    struct Case {
        const char* json;
        const char* says;
    } cases[] = {
        {R"({"page": "toys.png", "width": 8, "height": 4, "sprites": [{"name": "x", "x": 6, "y": 0, "w": 4, "h": 4}]})",
         "outside its page"},
        {R"({"page": "gone.png", "width": 8, "height": 4, "sprites": []})", "gone.png"},
        {R"({"page": "toys.png", "width": 9, "height": 4, "sprites": []})", "page size"},
        {R"({"page": "toys.png", "sprites": [)", "toys.json"},
    };
    for (const Case& c : cases) {
        Write("toys.json", c.json);
        try {
            Sprites::LoadAtlas(folder / "toys.json");
            ADD_FAILURE() << "loaded " << c.json;
        } catch (const AtlasError& error) {
            EXPECT_NE(std::string(error.what()).find(c.says), std::string::npos) << error.what();
        }
    }
    ExpectErrors(1);
    EXPECT_EQ(Sprites::Find("nowhere"), nullptr);
    EXPECT_EQ(Sprites::TryFind("nowhere"), nullptr);
}

TEST_F(SpritesTest, ScreenshotsRoundTripThroughPng) {
    OrthoCamera().clearColor = Color::Hex(0x336699);
    AddSprite("Dot", Solid("dot", Color::Hex(0xffcc00), 1, 1, 4.0f));
    DrawNow();
    render().SavePng(folder / "shot.png");
    RgbaImage image = ReadPng(folder / "shot.png");
    ASSERT_EQ(image.width, kSize);
    ASSERT_EQ(image.height, kSize);
    EXPECT_EQ(image.pixels, render().Capture());
    EXPECT_TRUE(Near(Pixel(kSize / 2, kSize / 2), {255, 204, 0, 255}));
    EXPECT_TRUE(Near(Pixel(1, 1), {51, 102, 153, 255}));
}

TEST_F(SpritesTest, TheFloorDrawsItsSpritesInOneCall) {
    double ms = render().DrawFloor();
    EXPECT_GT(ms, 0.0);
    // Two backdrops share a picture and batch too; the 400 sprites are one call of their own.
    EXPECT_EQ(render().drawCalls(), 2);
    EXPECT_EQ(render().stats().items, 402);
}

// A display number that no X server on this machine has taken (neither its socket nor its lock file exists).
std::string UnusedDisplay() {
    constexpr int kFirstTried = 900;
    for (int n = kFirstTried;; ++n)
        if (!std::filesystem::exists("/tmp/.X11-unix/X" + std::to_string(n)) &&
            !std::filesystem::exists("/tmp/.X" + std::to_string(n) + "-lock"))
            return ":" + std::to_string(n);
}

TEST(WindowTest, NoDisplayIsOneClearLine) {
    struct Case {
        const char* driver;
        std::string display;
    } cases[] = {{"", ""}, {"x11", UnusedDisplay()}};
    for (const Case& c : cases) {
        // No display at all, or a display server that is not there.
        setenv("SDL_VIDEODRIVER", c.driver, 1);
        setenv("DISPLAY", c.display.c_str(), 1);
        setenv("WAYLAND_DISPLAY", "", 1);
        try {
            Window window(WindowOptions{});
            ADD_FAILURE() << "a window opened without a display";
        } catch (const WindowError& error) {
            std::string line = error.what();
            EXPECT_NE(line.find("cannot open a window"), std::string::npos) << line;
            EXPECT_EQ(line.find('\n'), std::string::npos) << line;
        }
    }
    // A window asked for offscreen opens whatever the environment says.
    Window offscreen(WindowOptions{.width = 32, .height = 16, .offscreen = true});
    EXPECT_EQ(offscreen.drawableSize(), glm::ivec2(32, 16));
    unsetenv("SDL_VIDEODRIVER");
}

}  // namespace
