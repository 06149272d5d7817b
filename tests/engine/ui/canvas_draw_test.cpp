// What canvases and world text hand to the frame: screen pixels with y down, hierarchy order, masks and alpha.
#include "engine/render/camera.hpp"
#include "engine/text/text_renderer.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "support/engine_test.hpp"

using namespace engine;

namespace {
// Keeps its own copy of the vertices, so a test can read them after the draw that supplied them
// has returned. The texture is only compared by address.
struct Submitted {
    const Texture* texture;
    int order;
    std::vector<Vertex> vertices;
};

// Takes the place of a real draw target: whatever is drawn with it lands in items in the order
// submitted, so an index into items is also the draw sequence. It holds the camera by reference,
// so the camera must outlive it.
class RecordingContext : public DrawContext {
public:
    explicit RecordingContext(const Camera& camera) : camera_(camera) {}
    const Camera& camera() const override { return camera_; }
    void Submit(const DrawItem& item) override {
        items.push_back({item.texture, item.key.order, {item.vertices.begin(), item.vertices.end()}});
    }
    std::vector<Submitted> items;

private:
    const Camera& camera_;
};

Bounds Extent(const std::vector<Vertex>& vertices) {
    Bounds b;
    // Starting from the first vertex rather than a default box keeps the origin out of the result.
    // With no vertices, at(0) throws and the test fails there.
    b.min = b.max = vertices.at(0).position;
    for (const Vertex& v : vertices)
        b.Encapsulate(v.position);
    return b;
}

class CanvasDraw : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Twice 1280 x 720, so one canvas unit covers two pixels in the tests below.
        Screen::SetSize(2560, 1440);
        camera = &scene().Create("Camera").AddComponent<Camera>();
        canvas = &CreateCanvas(scene(), "Canvas");
    }
    RecordingContext Draw() {
        RecordingContext context(*camera);
        // Each call counts from zero again, so orders compare only within one returned context.
        int order = 0;
        canvas->DrawOverlay(context, order);
        return context;
    }
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
};
}  // namespace

TEST_F(CanvasDraw, ScreenCanvasDrawsInWindowPixelsInHierarchyOrder) {
    // A 100 x 50 badge 10 units from the top-left corner, on a window twice the reference size.
    RectTransform& badge = CreateElement(*canvas, "Badge", {100, 50});
    badge.SetAnchors({0, 1}, {0, 1});
    badge.pivot = {0, 1};
    // Canvas y points up, so -10 moves the badge down from the top edge. In pixels it starts at 10
    // * 2 = 20 both ways and ends at (110 * 2, 60 * 2) = (220, 120).
    badge.anchoredPosition = {10, -10};
    badge.object().AddComponent<Image>();
    auto& label = CreateElement(badge, "Label", {100, 50}).object().AddComponent<Text>();
    label.text = "7";
    label.style.fontSize = 30;
    RecordingContext drawn = Draw();
    ASSERT_EQ(drawn.items.size(), 2u);
    Bounds box = Extent(drawn.items[0].vertices);
    EXPECT_EQ(glm::vec2(box.min), glm::vec2(20, 20));
    EXPECT_EQ(glm::vec2(box.max), glm::vec2(220, 120));
    // The label comes after its parent and samples the glyph atlas at the window's density.
    EXPECT_GT(drawn.items[1].order, drawn.items[0].order);
    EXPECT_EQ(drawn.items[1].texture, label.texture());
    Bounds glyph = Extent(drawn.items[1].vertices);
    // A 30 unit font is 60 pixels here. A digit fills only part of that height, yet more than the
    // 30 pixels it could reach at most if the canvas scale were left out.
    EXPECT_GT(glyph.size().y, 30.0f);
    EXPECT_LT(glyph.size().y, 60.0f);
}

TEST_F(CanvasDraw, MasksCutChildrenAndGroupsFadeThem) {
    RectTransform& window = CreateElement(*canvas, "Window", {100, 100});
    window.object().AddComponent<Image>();
    // The window's own image is not submitted but still cuts its children, which is why a single
    // item is expected below.
    window.object().AddComponent<Mask>().showMaskGraphic = false;
    auto& group = window.object().AddComponent<CanvasGroup>();
    group.alpha = 0.5f;
    // Uncut, the picture would span 490..790 units, or 980..1580 pixels. Its 50 unit height fits
    // inside the window, so it stays at 100 pixels.
    auto& picture = CreateElement(window, "Picture", {300, 50}).object().AddComponent<Image>();
    picture.color = Color::Hex(0xff0000);
    RecordingContext drawn = Draw();
    ASSERT_EQ(drawn.items.size(), 1u);
    Bounds box = Extent(drawn.items[0].vertices);
    // The canvas is 1280 x 720 units at two pixels each; the window spans 1180..1380 in x.
    EXPECT_EQ(box.min.x, 1180.0f);
    EXPECT_EQ(box.max.x, 1380.0f);
    EXPECT_EQ(box.size().y, 100.0f);
    // The group's alpha scales the colour channels as well as alpha: 255 * 0.5 rounds to 128 in
    // both red and alpha.
    EXPECT_EQ(drawn.items[0].vertices[0].color, glm::u8vec4(128, 0, 0, 128));
}

TEST_F(CanvasDraw, WorldTextStandsAtItsObject) {
    Object& sign = scene().Create("Sign");
    sign.transform().SetPosition({3, 1, 2});
    auto& text = sign.AddComponent<TextRenderer>();
    text.text = "Hi";
    // World text is measured in world units, so half a unit is the font size and no canvas scale
    // applies.
    text.style.fontSize = 0.5f;
    Bounds bounds = text.bounds();
    EXPECT_EQ(bounds.center(), glm::vec3(3, 1, 2));
    RecordingContext context(*camera);
    text.Draw(context);
    ASSERT_EQ(context.items.size(), 1u);
    Bounds drawn = Extent(context.items[0].vertices);
    // The bounds read before drawing must enclose the vertices submitted afterwards. The glyphs
    // need not be centred exactly, hence the looser check on x.
    EXPECT_TRUE(bounds.Contains(drawn.min) && bounds.Contains(drawn.max));
    EXPECT_NEAR(drawn.center().x, 3, 0.1f);
    EXPECT_GT(drawn.size().y, 0.2f);
}

TEST_F(CanvasDraw, GlyphEditsLastUntilTheTextChanges) {
    RectTransform& rect = CreateElement(*canvas, "Score", {400, 100});
    auto& score = rect.object().AddComponent<Text>();
    score.text = "12";
    TextMesh& mesh = score.ForceMeshUpdate();
    ASSERT_EQ(mesh.characters.size(), 2u);
    // Copied by value, because mesh is a reference and OffsetCharacter changes the vertices behind
    // it.
    glm::vec3 before = mesh.vertices[std::size_t(mesh.characters[0].vertexIndex)].position;
    mesh.OffsetCharacter(0, {0, 10});
    // Drawn, the first digit stands 10 units (20 pixels) higher than laid out; the second has not moved.
    RecordingContext drawn = Draw();
    const Vertex& first = drawn.items[0].vertices[std::size_t(mesh.characters[0].vertexIndex)];
    // Layout positions count from the centre of the centred element, so adding (640, 360) gives
    // canvas coordinates from the bottom-left corner. Screen y runs down, so 10 units up means 20
    // pixels less.
    EXPECT_NEAR(first.position.y, canvas->CanvasToScreen(glm::vec2(before) + glm::vec2(640, 360)).y - 20, 1e-3f);
    EXPECT_EQ(score.mesh().vertices[std::size_t(mesh.characters[0].vertexIndex)].position,
              before + glm::vec3(0, 10, 0));
    score.text = "13";
    Draw();
    // The new text still begins with 1, so that digit is laid out where it first stood, and any
    // other position would mean the offset had survived. The index is read again because the mesh
    // was rebuilt.
    EXPECT_EQ(score.mesh().vertices[std::size_t(score.mesh().characters[0].vertexIndex)].position, before);
}
