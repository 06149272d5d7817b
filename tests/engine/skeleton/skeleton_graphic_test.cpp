// The skeleton on a canvas: fitted into its rectangle, played like the world skeleton, safe to destroy from its own
// callbacks, and drawn inside a masked panel.
#include "engine/skeleton/skeleton_graphic.hpp"

#include "engine/render/render_fixture.hpp"
#include "engine/render/sprite.hpp"
#include "engine/skeleton/rigs.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/mask.hpp"
#include "engine/ui/ui_objects.hpp"
#include "skeleton_fixture.hpp"
#include "support/engine_test.hpp"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>

namespace {

using engine::Canvas;
using engine::Ref;
using engine::SkeletonGraphic;
using engine::TrackEntry;

constexpr float kNear = 1e-3f;

// Gives every test a canvas and places each figure in an element of its own on it.
class SkeletonGraphicTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        skeleton_testing::UseFigure();
        canvas = &engine::CreateCanvas(scene(), "Canvas");
    }

    // The animation name is set before the wakes are flushed, so the figure comes back already
    // walking.
    SkeletonGraphic& Figure(const std::string& name, glm::vec2 size = {200, 200}) {
        engine::RectTransform& element = engine::CreateElement(*canvas, name, size);
        auto& figure = element.object().AddComponent<SkeletonGraphic>("figure");
        figure.initialAnimation = "walk";
        engine().FlushWakes();
        return figure;
    }

    // Belongs to the scene, and is set anew by each SetUp.
    Canvas* canvas = nullptr;
};

// The box starts at the first vertex, not at zero, so the origin is not counted in by mistake. An
// empty mesh makes at(0) throw.
engine::Bounds Extent(const engine::UiMesh& mesh) {
    engine::Bounds box{mesh.vertices.at(0).position, mesh.vertices.at(0).position};
    for (const engine::Vertex& vertex : mesh.vertices)
        box.Encapsulate(vertex.position);
    return box;
}

TEST_F(SkeletonGraphicTest, FitsTheSetupPoseIntoItsRectangleKeepingItsShape) {
    SkeletonGraphic& figure = Figure("Preview");
    // Tracks are cleared so that the walk no longer has a say, and the world transforms are
    // updated because resetting the pose alone does not bring them up to date for the mesh.
    figure.state().ClearTracks();
    figure.skeleton().SetToSetupPose();
    figure.skeleton().UpdateWorldTransform();
    // The rectangles are wide, narrow and square, so width and height limit the figure in turn.
    // They also lie off the origin: the second, 40 by 400 from (10, 20), has its centre at (30,
    // 220).
    struct Case {
        engine::Rect rect;
    } cases[] = {{{-100, -50, 200, 100}}, {{10, 20, 40, 400}}, {{0, 0, 300, 300}}};
    float aspect = 0;
    for (const Case& c : cases) {
        engine::UiMesh mesh;
        figure.Populate(mesh, c.rect, 1.0f);
        ASSERT_EQ(mesh.vertices.size(), 12u * 4u) << "every part of the figure, as in the world";
        engine::Bounds box = Extent(mesh);
        glm::vec2 size = glm::vec2(box.size());
        // Centred, inside, and touching two opposite sides.
        EXPECT_NEAR(box.center().x, c.rect.center().x, kNear);
        EXPECT_NEAR(box.center().y, c.rect.center().y, kNear);
        EXPECT_LE(size.x, c.rect.width + kNear);
        EXPECT_LE(size.y, c.rect.height + kNear);
        // One scale serves both axes, the smaller of the two ratios. A figure 1 wide and 2 tall in
        // the 200 by 100 rectangle would get 50 rather than 200 and become 50 by 100, filling the
        // height only.
        EXPECT_TRUE(std::abs(size.x - c.rect.width) < kNear || std::abs(size.y - c.rect.height) < kNear);
        // Zero marks the first rectangle, whose proportions become the measure for the later ones.
        if (aspect == 0) aspect = size.x / size.y;
        EXPECT_NEAR(size.x / size.y, aspect, 1e-3f) << "the same proportions in every rectangle";
    }
    // A rectangle without area draws nothing.
    engine::UiMesh none;
    figure.Populate(none, {0, 0, 0, 100}, 1.0f);
    EXPECT_TRUE(none.vertices.empty());
}

TEST_F(SkeletonGraphicTest, PlaysAndCallsBackAsTheWorldSkeletonDoes) {
    SkeletonGraphic& shown = Figure("Shown");
    engine::Object& holder = scene().Create("World");
    auto& world = holder.AddComponent<engine::SkeletonAnimation>("figure");
    world.initialAnimation = "walk";
    engine().FlushWakes();
    int steps[2] = {0, 0};
    int completes[2] = {0, 0};
    // Takes the player interface that both components share, so the same handlers and calls go to
    // each. The owner is needed only for the id that the connections are made with.
    auto watch = [&](engine::SkeletonPlayer& player, int which, const Ref<engine::Component>& owner) {
        engine::AnimationState& state = player.state();
        state.event.Connect(owner.id(), [&steps, which](TrackEntry&, const engine::Event& event) {
            if (event.name == "step") ++steps[which];
        });
        // Replaces the looping initial walk with a single pass, so that it can complete and hand
        // over to idle.
        TrackEntry* walk = state.SetAnimation(0, "walk", false);
        // Connected to this one entry and not to the state, so completes of the idle that follows
        // are not counted. The init-capture binds to the state itself, which outlives the local
        // reference in watch.
        walk->complete.Connect(owner.id(), [&completes, which, &state = state](TrackEntry&) {
            ++completes[which];
            state.SetAnimation(0, "idle", true);
        });
    };
    watch(shown, 0, Ref<engine::Component>(shown));
    watch(world, 1, Ref<engine::Component>(world));
    shown.timeScale = 2;
    world.timeScale = 2;
    // At double speed 0.3 s plays 0.6 s of the walk, short of its 0.8 s. The next 0.2 s bring it
    // to 1.0 s, past the end and past both steps, at 0 and 0.4 s.
    Run(0.3);
    EXPECT_EQ(completes[0], 0);
    Run(0.2);
    EXPECT_EQ(completes[0], 1) << "twice as fast: the 0.8 s walk ends at 0.4 s";
    EXPECT_EQ(completes[1], 1);
    EXPECT_EQ(steps[0], 2);
    EXPECT_EQ(steps[1], 2);
    EXPECT_EQ(shown.state().GetCurrent(0)->animationName(), "idle");
    // Lets idle play on after the switch, so the comparison also covers the change from one
    // animation to the other.
    Run(0.4);
    for (const char* bone : {"footF", "hip", "head"}) {
        // Both positions are in skeleton space, so the fit into the canvas rectangle does not
        // enter into it.
        glm::vec2 ui = shown.skeleton().FindBone(bone)->worldPosition();
        glm::vec2 in_world = world.skeleton().FindBone(bone)->worldPosition();
        EXPECT_NEAR(glm::distance(ui, in_world), 0, kNear) << bone << " poses alike";
    }

    // Skins and tints come through to the canvas mesh.
    ASSERT_TRUE(shown.skeleton().SetSkin("peach"));
    shown.color = engine::Color::White().WithAlpha(0.5f);
    engine::UiMesh mesh;
    shown.Populate(mesh, shown.rectTransform().rect(), 1.0f);
    EXPECT_EQ(mesh.vertices.at(10 * 4).color, glm::u8vec4(128, 128, 128, 128)) << "the eyes at half alpha";
    EXPECT_EQ(shown.texture(), engine::Rigs::FindSprite("figure-head")->texture.get());
}

TEST_F(SkeletonGraphicTest, DestroyingItFromItsOwnCallbacksIsSafe) {
    enum class Kind { Complete, Event };
    for (Kind kind : {Kind::Complete, Kind::Event}) {
        for (bool immediate : {false, true}) {
            // The name can be used again on every pass because the figure before it is gone by
            // then.
            SkeletonGraphic& figure = Figure("Doomed");
            Ref<engine::Object> object(figure.object());
            engine::AnimationState& state = figure.state();
            // Both walks start together and last 0.8 s, so both complete in the same update,
            // within the 1.0 s run. When one callback destroys the figure, the other track's is
            // still due and must not arrive.
            state.SetAnimation(0, "walk", false);
            state.SetAnimation(1, "walk", true);
            bool destroyed = false;
            int after = 0;
            state.complete.Connect([&](TrackEntry&) { after += destroyed ? 1 : 0; });
            state.event.Connect([&](TrackEntry&, const engine::Event&) { after += destroyed ? 1 : 0; });
            // Guarded so that it acts once: several callbacks call it, and after the first the Ref
            // may be empty. Setting the flag first makes callbacks raised by the destruction count
            // as too late.
            auto destroy = [&, immediate] {
                if (destroyed) return;
                destroyed = true;
                if (immediate)
                    engine().DestroyImmediate(*object);
                else
                    engine::Destroy(*object);
            };
            if (kind == Kind::Complete)
                state.complete.Connect([&](TrackEntry&) { destroy(); });
            else
                state.event.Connect([&](TrackEntry&, const engine::Event&) { destroy(); });
            Run(1.0);
            EXPECT_TRUE(destroyed);
            EXPECT_EQ(after, 0);
            EXPECT_FALSE(object);
            // The canvas held nothing but this figure, so an empty result shows that it was taken
            // off the list.
            EXPECT_TRUE(canvas->Rebuild().empty()) << "the canvas no longer lists it";
        }
    }
}

TEST_F(SkeletonGraphicTest, AShadowOnAnotherAtlasDropsOutAndTheFigureStays) {
    // The shadow, drawn first, lives on an atlas of its own; every other part shares one.
    static auto body = std::make_shared<engine::Texture>(256, 256);
    // The textures and sprites are static because the lookup set below stays installed after this
    // test returns.
    static auto floor = std::make_shared<engine::Texture>(64, 64);
    static std::map<std::string, engine::Sprite, std::less<>> sprites;
    // Rigs already loaded may hold pictures from the fixture's lookup; forgetting them makes the
    // figure take its pictures from the new one.
    engine::Rigs::Forget();
    engine::Rigs::SetSpriteLookup([](std::string_view name) -> const engine::Sprite* {
        auto found = sprites.find(name);
        if (found == sprites.end()) {
            engine::Sprite sprite;
            sprite.name = std::string(name);
            sprite.texture = name == "figure-shadow" ? floor : body;
            sprite.pixelSize = {40.0f, 40.0f};
            found = sprites.emplace(std::string(name), sprite).first;
        }
        return &found->second;
    });
    SkeletonGraphic& figure = Figure("TwoAtlases");
    engine::UiMesh mesh;
    figure.Populate(mesh, {0, 0, 200, 200}, 1.0f);
    // A canvas mesh is drawn with one texture, and it is that of the eleven body parts even though
    // the shadow comes first. Leaving the shadow out takes 48 vertices down to 44.
    EXPECT_EQ(figure.texture(), body.get());
    EXPECT_EQ(mesh.vertices.size(), 11u * 4u) << "every part but the shadow";
}

constexpr int kShotSize = 320;

class SkeletonGraphicDrawing : public testing_support::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        engine::WindowOptions options;
        options.width = kShotSize;
        options.height = kShotSize;
        options.offscreen = true;
        render().Open(options);
        engine::Sprites::LoadAtlasFolder(skeleton_testing::BakedTestAssets() / "atlases");
        engine::Rigs::Forget();
        // Removes the lookup that an earlier test left behind, so that the pictures come from the
        // atlases just loaded.
        engine::Rigs::SetSpriteLookup(nullptr);
        engine::Rigs::SetFolder(skeleton_testing::BakedTestAssets() / "rigs");
    }

    // Where a point of the figure's skeleton shows on the screen, in pixels.
    glm::ivec2 OnScreen(SkeletonGraphic& figure, const char* bone, glm::vec2 along) {
        // The point passes through four spaces: from the bone to the skeleton, by Placement into
        // the element, by canvasMatrix into the canvas, and then to the screen. Placement is
        // dereferenced unchecked, so the figure's rectangle must be one that yields a placement.
        glm::vec2 in_skeleton = figure.skeleton().FindBone(bone)->LocalToWorld(along);
        glm::mat4 place = *figure.Placement(figure.rectTransform().rect());
        glm::vec4 in_element = place * glm::vec4(in_skeleton, 0, 1);
        glm::vec4 in_canvas = figure.rectTransform().canvasMatrix() * in_element;
        // Rounded before the conversion, which would otherwise cut the fraction off and could pick
        // the neighbouring pixel.
        return glm::ivec2(glm::round(figure.canvas()->CanvasToScreen(glm::vec2(in_canvas))));
    }
};

TEST_F(SkeletonGraphicDrawing, TheFigureStandsInAMaskedPanel) {
    OrthoCamera().clearColor = engine::Color::Hex(0xfff4e0);
    Canvas& canvas = engine::CreateCanvas(scene(), "Canvas");
    // The same size as the window, so one canvas unit is one pixel and the sizes below can be read
    // as pixels.
    canvas.scaler.referenceResolution = {kShotSize, kShotSize};
    // A panel over the lower three quarters, masking what it holds.
    engine::RectTransform& panel = engine::CreateElement(canvas, "Panel", {kShotSize, kShotSize * 0.75f});
    // Anchored to the bottom edge with its pivot at its foot, the panel rises 240 of the 320
    // units. The top 80 rows stay bare wall, which is where kShotSize / 4 in the checks comes
    // from.
    panel.SetAnchors({0, 0}, {1, 0});
    panel.pivot = {0.5f, 0};
    panel.anchoredPosition = {0, 0};
    auto& back = panel.object().AddComponent<engine::Image>();
    back.color = engine::Color::Hex(0x3a4a8a);
    panel.object().AddComponent<engine::Mask>();
    // One figure well inside the panel, one standing so high that its head is above the panel's top.
    engine::RectTransform& inside = engine::CreateElement(panel, "Inside", {140, 180}, {-70, 0});
    engine::RectTransform& high = engine::CreateElement(panel, "High", {140, 180}, {70, 80});
    SkeletonGraphic* figures[2];
    for (int i = 0; i < 2; ++i) {
        engine::RectTransform& element = i == 0 ? inside : high;
        figures[i] = &element.object().AddComponent<SkeletonGraphic>("figure");
        figures[i]->initialAnimation = "walk";
    }
    // One flush wakes both figures after their animations have been set.
    engine().FlushWakes();
    Run(0.5);
    DrawNow();
    render().SavePng(std::filesystem::temp_directory_path() / "figure-in-panel.png");

    glm::ivec2 body = OnScreen(*figures[0], "body", {0.2f, 0});
    glm::u8vec4 coat = Pixel(body.x, body.y);
    EXPECT_GT(coat.g, coat.r) << "the mint coat shows inside the panel at " << body.x << "," << body.y;
    glm::ivec2 head = OnScreen(*figures[1], "head", {0, 0.12f});
    // Screen rows count downwards, so a row below 80 is above the panel. Without this the next
    // check could read a place that the mask does not cut.
    ASSERT_LT(head.y, kShotSize / 4) << "the head stands above the panel";
    EXPECT_TRUE(testing_support::Near(Pixel(head.x, head.y), {0xff, 0xf4, 0xe0, 0xff})) << "the mask cuts the head";
    glm::ivec2 lower = OnScreen(*figures[1], "body", {0.2f, 0});
    // The same figure's body lies below the panel's top edge, so the mask must let it through
    // while it cuts the head.
    EXPECT_GT(lower.y, kShotSize / 4);
    EXPECT_GT(Pixel(lower.x, lower.y).g, Pixel(lower.x, lower.y).r) << "its body shows";
    EXPECT_LE(render().drawCalls(), 3);
}

}  // namespace
