// A whole screen drawn off screen: a nine-slice panel, buttons in a row with outlined labels, a slider, a radial timer
// and a masked scroll view. Pixels are checked where a fault would show; the picture is kept for a look.
#include "engine/input/input.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/dropdown.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/layout.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/scroll_rect.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/toggle.hpp"
#include "engine/ui/ui_objects.hpp"
#include "support/engine_test.hpp"

#include <cmath>
#include <filesystem>

using namespace engine;

namespace {
constexpr int kWidth = 1280;
constexpr int kHeight = 720;

// A rounded rectangle with a darker rim and a lighter top half: enough to see nine-slicing at work.
const Sprite& RoundedPicture(const std::string& name, Color fill, int size, float radius, float rim) {
    // The picture is built as rows of RGBA bytes, four per pixel. The radius must stay within half
    // the size, or the lower bound of the clamp below would pass the upper one.
    std::vector<std::uint8_t> rgba;
    Color edge = fill * Color{0.6f, 0.6f, 0.6f, 1};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x) {
            // Distances are measured from the pixel's centre, hence the half.
            glm::vec2 p{x + 0.5f, y + 0.5f};
            // Clamping to the square inset by the radius gives the nearest point of the inner
            // core. The distance to it less the radius is negative inside the shape and zero on
            // its edge. With size 64 and radius 20, the corner pixel at (0.5, 0.5) has its core
            // point at (20, 20), so the result is 27.6 - 20 = 7.6 and the pixel lies outside.
            glm::vec2 inner = glm::clamp(p, glm::vec2(radius), glm::vec2(float(size) - radius));
            float distance = glm::distance(p, inner) - radius;
            // The edge fades over one pixel: a distance of -0.5 or less is opaque, 0 is half
            // covered, 0.5 or more is clear.
            float alpha = std::clamp(0.5f - distance, 0.0f, 1.0f);
            // With a rim of 4, a distance of -3.5 still takes the edge colour and -4.5 the fill.
            // Clear pixels outside the shape carry the edge colour too, so that smoothing across
            // the border mixes in no foreign colour.
            Color c = distance > -rim ? edge : (y < size / 2 ? Lerp(fill, Color::White(), 0.35f) : fill);
            // Channels have to lie within 0 to 1: the cast to a byte after scaling does not clamp.
            for (float channel : {c.r, c.g, c.b, alpha})
                rgba.push_back(std::uint8_t(std::lround(channel * 255.0f)));
        }
    }
    Sprite sprite = Sprites::Whole(Sprites::FromPixels(size, size, rgba, name));
    sprite.name = name;
    // The border covers the whole rounded corner and two pixels more, so slicing never stretches
    // the curve. A radius of 20 gives 22 on each side and leaves 20 of 64 pixels to stretch; a
    // radius of 28 gives 30 and leaves 4.
    sprite.border = glm::vec4(radius + 2);
    return Sprites::Add(sprite);
}

::testing::AssertionResult Near(glm::u8vec4 actual, glm::u8vec4 expected) {
    // Each channel, alpha included, may be off by 3: an expected 247 accepts 244 to 250. The first
    // channel beyond that fails the check, and the message gives the whole colour found.
    constexpr int kTolerance = 3;
    for (int c = 0; c < 4; ++c)
        if (std::abs(int(actual[c]) - int(expected[c])) > kTolerance)
            return ::testing::AssertionFailure() << "colour " << int(actual.r) << "," << int(actual.g) << ","
                                                 << int(actual.b) << "," << int(actual.a);
    return ::testing::AssertionSuccess();
}

// Opens an off-screen window of fixed size for each test. DrawNow stores a capture of the picture
// and Pixel reads from that capture, so DrawNow has to come first.
class UiScreen : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.offscreen = true;
        render().Open(options);
        render().background = Color::Hex(0xfde4ec);
    }
    void TearDown() override {
        // The pictures go last, after the base fixture is torn down, because the images of the
        // scene hold plain pointers to them.
        EngineTest::TearDown();
        Sprites::Clear();
    }
    RenderService& render() { return engine().Get<RenderService>(); }
    // Rows follow one another with four bytes per pixel: (225, 580) on a width of 1280 starts at
    // byte (580 * 1280 + 225) * 4 = 2970500. Reading past the end of the capture, or before there
    // is one, throws from at().
    glm::u8vec4 Pixel(int x, int y) const {
        const std::uint8_t* p = &pixels_.at((std::size_t(y) * std::size_t(Screen::width()) + std::size_t(x)) * 4);
        return {p[0], p[1], p[2], p[3]};
    }
    // One frame runs before the drawing, so that changes just made to the scene have been through
    // an update. Pixel goes on reading this capture until the next call.
    void DrawNow() {
        Frames(1);
        engine().Draw();
        pixels_ = render().Capture();
    }
    // The label fills its parent and centres its text there, so it needs no size of its own. The
    // text is returned for the caller to set what differs, such as the colour.
    Text& Label(RectTransform& parent, const std::string& text, float size) {
        RectTransform& rect = CreateElement(parent, "Label", {0, 0});
        rect.Stretch();
        auto& label = rect.object().AddComponent<Text>();
        label.text = text;
        label.style.fontSize = size;
        label.style.horizontal = HorizontalAlign::Center;
        label.style.vertical = VerticalAlign::Middle;
        label.style.outlineWidth = 3;
        label.style.outlineColor = Color::Hex(0x2c6e3f);
        return label;
    }

private:
    std::vector<std::uint8_t> pixels_;
};
}  // namespace

TEST_F(UiScreen, PanelButtonsTextSliderTimerAndScrollView) {
    const Sprite& panel_picture = RoundedPicture("panel", Color::Hex(0xfff7e8), 64, 20, 4);
    const Sprite& button_picture = RoundedPicture("button", Color::Hex(0x5cc46e), 64, 28, 4);
    Canvas& canvas = CreateCanvas(scene(), "Canvas");

    // Centred on the 1280 by 720 canvas, the panel spans x 190 to 1090 and y 80 to 640 in pixels
    // from the top left. The pixel checks at the end rely on these numbers.
    RectTransform& panel = CreateElement(canvas, "Panel", {900, 560});
    auto& background = panel.object().AddComponent<Image>();
    background.sprite = &panel_picture;
    background.type = ImageType::Sliced;

    // Positions count upwards from the parent's centre while pixel rows count downwards: 210 up
    // from row 360 puts the title's middle on row 150, the row searched for the outline below.
    RectTransform& title_rect = CreateElement(panel, "Title", {800, 90}, {0, 210});
    auto& title = title_rect.object().AddComponent<Text>();
    title.text = "Hello <color=#ff8a3d>Bella</color> <size=40>and</size> <b>friends</b>!";
    title.style.fontSize = 64;
    title.style.color = Color::White();
    title.style.horizontal = HorizontalAlign::Center;
    title.style.vertical = VerticalAlign::Middle;
    title.style.outlineWidth = 5;
    title.style.outlineColor = Color::Hex(0x8a4a7a);

    RectTransform& row = CreateElement(panel, "Buttons", {800, 110}, {0, 80});
    auto& group = row.object().AddComponent<HorizontalLayoutGroup>();
    group.spacing = 30;
    group.childAlignment = ChildAlignment::MiddleCenter;
    // Three buttons of 220 and two gaps of 30 take 720 of the row's 800, so the centred group
    // leaves 40 free at either end.
    for (const char* name : {"Play", "Shop", "Dress"}) {
        RectTransform& button = CreateElement(row, name, {220, 100});
        auto& image = button.object().AddComponent<Image>();
        image.sprite = &button_picture;
        image.type = ImageType::Sliced;
        button.object().AddComponent<Button>();
        Label(button, name, 44).style.color = Color::White();
    }

    RectTransform& bar = CreateElement(panel, "Volume", {500, 36}, {-150, -40});
    auto& track = bar.object().AddComponent<Image>();
    track.sprite = &button_picture;
    track.type = ImageType::Sliced;
    track.color = Color::Hex(0xd8d0c8);
    auto& slider = bar.object().AddComponent<Slider>();
    RectTransform& fill = CreateElement(bar, "Fill", {0, 0});
    fill.Stretch();
    auto& fill_image = fill.object().AddComponent<Image>();
    fill_image.sprite = &button_picture;
    fill_image.type = ImageType::Sliced;
    fill_image.color = Color::Hex(0xffb03a);
    RectTransform& handle = CreateElement(bar, "Handle", {56, 56});
    auto& knob = handle.object().AddComponent<Image>();
    knob.sprite = &button_picture;
    // The slider gets its fill and handle before its value, so that both are there to follow it.
    slider.fillRect = Ref<RectTransform>(fill);
    slider.handleRect = Ref<RectTransform>(handle);
    slider.SetValue(0.6f);

    RectTransform& timer = CreateElement(panel, "Timer", {120, 120}, {280, -40});
    auto& clock = timer.object().AddComponent<Image>();
    clock.sprite = &button_picture;
    clock.type = ImageType::Filled;
    clock.fillMethod = FillMethod::Radial360;
    clock.fillOrigin = FillOrigin::Top;
    // Seven tenths of the full turn, 252 degrees, is shown, starting from the top.
    clock.fillAmount = 0.7f;
    clock.color = Color::Hex(0x4aa3ff);

    // The view spans x 240 to 1040 and y 460 to 610, so its middle is row 535, where the check
    // past its right edge is made.
    RectTransform& view = CreateElement(panel, "Scroll View", {800, 150}, {0, -175});
    auto& view_image = view.object().AddComponent<Image>();
    view_image.color = Color::Hex(0xe9dcff);
    view.object().AddComponent<RectMask>();
    auto& scroll = view.object().AddComponent<ScrollRect>();
    scroll.vertical = false;
    RectTransform& content = CreateElement(view, "Content", {0, 0});
    // Both anchors sit on the left edge and span the full height, and the pivot is on the left as
    // well. The content therefore keeps its left end at the viewport's edge and grows to the right
    // when the fitter widens it.
    content.SetAnchors({0, 0}, {0, 1});
    content.pivot = {0, 0.5f};
    auto& line = content.object().AddComponent<HorizontalLayoutGroup>();
    line.padding = {10, 10, 10, 10};
    line.spacing = 10;
    line.childAlignment = ChildAlignment::MiddleLeft;
    // The fitted width is 20 of padding, 12 tiles of 130 and 11 gaps of 10, which is 1690: more
    // than twice the viewport, so the row runs well past its right edge.
    content.object().AddComponent<ContentSizeFitter>().fitWidth = true;
    for (int i = 0; i < 12; ++i) {
        RectTransform& item = CreateElement(content, "Item " + std::to_string(i), {130, 130});
        auto& tile = item.object().AddComponent<Image>();
        tile.sprite = &panel_picture;
        tile.type = ImageType::Sliced;
        Label(item, std::to_string(i + 1), 48).style.color = Color::Hex(0xffb03a);
    }
    scroll.content = Ref<RectTransform>(content);
    scroll.viewport = Ref<RectTransform>(view);

    RectTransform& name_rect = CreateElement(canvas, "Name", {360, 64});
    // Anchors and pivot share the top left corner, so the position is an inset from it: 20 to the
    // right and 8 down. The field covers rows 8 to 72 and ends above the panel's top at 80.
    name_rect.SetAnchors({0, 1}, {0, 1});
    name_rect.pivot = {0, 1};
    name_rect.anchoredPosition = {20, -8};
    auto& name_back = name_rect.object().AddComponent<Image>();
    name_back.sprite = &panel_picture;
    name_back.type = ImageType::Sliced;
    auto& field = name_rect.object().AddComponent<InputField>();
    RectTransform& typed_rect = CreateElement(name_rect, "Text", {0, 0});
    typed_rect.Stretch();
    // On a stretched rectangle the size is relative to the parent: -32 leaves 16 free on the left
    // and on the right.
    typed_rect.sizeDelta = {-32, 0};
    auto& typed = typed_rect.object().AddComponent<Text>();
    typed.style.fontSize = 36;
    typed.style.color = Color::Hex(0x6a4a3a);
    typed.style.vertical = VerticalAlign::Middle;
    field.textComponent = Ref<Text>(typed);
    field.SetText("Bella");
    field.ActivateInputField();

    RectTransform& sort_rect = CreateElement(canvas, "Sort", {300, 64});
    // The same placing mirrored to the top right corner: x 960 to 1260, rows 8 to 72.
    sort_rect.SetAnchors({1, 1}, {1, 1});
    sort_rect.pivot = {1, 1};
    sort_rect.anchoredPosition = {-20, -8};
    auto& sort_back = sort_rect.object().AddComponent<Image>();
    sort_back.sprite = &panel_picture;
    sort_back.type = ImageType::Sliced;
    auto& dropdown = sort_rect.object().AddComponent<Dropdown>();
    RectTransform& caption_rect = CreateElement(sort_rect, "Caption", {0, 0});
    caption_rect.Stretch();
    caption_rect.sizeDelta = {-32, 0};
    auto& caption = caption_rect.object().AddComponent<Text>();
    caption.style.fontSize = 32;
    caption.style.color = Color::Hex(0x6a4a3a);
    caption.style.vertical = VerticalAlign::Middle;
    dropdown.captionText = Ref<Text>(caption);
    dropdown.options = {"Newest", "Cheapest", "Cutest"};
    dropdown.listSprite = &panel_picture;
    // Choices count from zero, so this is "Cheapest"; the options have to be filled in before.
    dropdown.SetValue(1);
    // The dropdown lives through a frame before its list is opened, and DrawNow runs another one,
    // so the list is open in the picture.
    Frames(1);
    dropdown.Show();

    DrawNow();
    std::filesystem::path shot = std::filesystem::path(::testing::TempDir()) / "ui_screen.png";
    render().SavePng(shot);
    std::printf("screen: %s\n", shot.string().c_str());

    // The panel's lower part is its cream fill; outside the panel, the background.
    glm::u8vec4 cream{0xff, 0xf7, 0xe8, 0xff};
    // This point is 35 pixels inside the panel's left edge, below its middle and still left of the
    // scroll view, so nothing else covers the fill.
    EXPECT_TRUE(Near(Pixel(225, 580), cream));
    // Column 100 is left of the panel, and row 100 is below the name field.
    EXPECT_TRUE(Near(Pixel(100, 100), {0xfd, 0xe4, 0xec, 0xff}));
    // Content past the viewport's right edge (x 1040) is cut away; the panel shows there.
    EXPECT_TRUE(Near(Pixel(1060, 535), cream));
    // The title's outline: dark purple pixels somewhere along its middle line.
    int dark = 0;
    for (int x = 200; x < 1080; ++x) {
        glm::u8vec4 p = Pixel(x, 150);
        // The bounds enclose the outline colour (138, 74, 122) with room for smoothing: red 123 to
        // 153, green below 90, blue above 106. Each matching pixel adds one.
        dark += p.r < 0x9a && p.r > 0x7a && p.b > 0x6a && p.g < 0x5a;
    }
    EXPECT_GT(dark, 20);
}
