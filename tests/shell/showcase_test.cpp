// A small scene drawn off screen: a cat idling through the animation controller, a pulsing button that clicks and an
// arched title. The picture is written to the temporary folder for a look.
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/rigs.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "shell/ui/button_on_click.hpp"
#include "shell/ui/pulsate.hpp"
#include "shell/ui/warp_text.hpp"
#include "support/engine_test.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 360;

// Opens a real renderer that draws without a window, and loads the baked atlases. The sprites and
// stats are cleared on the way in and again on the way out, since both outlast a single engine.
class Showcase : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        engine::Sprites::Clear();
        engine::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.offscreen = true;
        engine().Get<engine::RenderService>().Open(options);
        SavedStats::ResetForNewRun();
        SavedStats{}.InitializeStats();
        // The link leads to the running program, so the assets are found beside it whatever the
        // working folder is. This path exists on Linux, and the call throws if the link cannot be
        // read.
        engine::Sprites::LoadAtlasFolder(std::filesystem::read_symlink("/proc/self/exe").parent_path() / "assets" /
                                         "atlases");
    }
    void TearDown() override {
        // The engine goes down first, so the scene's objects are gone before the sprites they draw
        // are cleared.
        EngineTest::TearDown();
        engine::Sprites::Clear();
        SavedStats::ResetForNewRun();
    }
};

TEST_F(Showcase, CatButtonAndArchedTitle) {
    engine::Object& eye = scene().Create("Camera");
    eye.transform().SetPosition({0, 0.9f, -10});
    auto& camera = eye.AddComponent<engine::Camera>();
    camera.orthographic = true;
    camera.orthographicSize = 1.2f;
    camera.clearColor = engine::Color::Hex(0xfff4e0);

    engine::Object& soundsHolder = scene().Create("Sounds");
    auto& main = soundsHolder.AddComponent<engine::AudioSource>();
    auto& sounds = soundsHolder.AddComponent<Sounds::SoundsController>();
    sounds.mainSource = main;
    // The click has to be among the loaded clips, since the press below expects the audio to have
    // heard it by this name.
    sounds.allClips = Sounds::SoundsController::LoadClips({"Click"});

    engine::Object& cat = scene().Create("Cat");
    cat.transform().SetPosition({-0.6f, 0, 0});
    auto& skeleton = cat.AddComponent<engine::SkeletonAnimation>("cat");
    skeleton.initialSkin = "tigerCatAdult";
    auto& controller = cat.AddComponent<AnimationsController>();

    engine::Canvas& canvas = engine::CreateCanvas(scene(), "Canvas");
    engine::RectTransform& buttonRect = engine::CreateElement(canvas, "Play", {260, 110}, {300, -120});
    auto& picture = buttonRect.object().AddComponent<engine::Image>();
    picture.color = engine::Color::Hex(0x58b368);
    buttonRect.object().AddComponent<engine::Button>();
    auto& pulse = buttonRect.object().AddComponent<Pulsate>();
    buttonRect.object().AddComponent<ButtonOnClick>();

    engine::RectTransform& titleRect = engine::CreateElement(canvas, "Title", {900, 200}, {0, 230});
    auto& title = titleRect.object().AddComponent<engine::Text>();
    title.text = "Norvale Pets";
    title.style.fontSize = 96;
    title.style.horizontal = engine::HorizontalAlign::Center;
    title.style.vertical = engine::VerticalAlign::Middle;
    title.style.color = engine::Color::Hex(0xe07a3a);
    title.style.outlineWidth = 4;
    title.style.outlineColor = engine::Color::White();
    auto& warp = titleRect.object().AddComponent<WarpText>();
    warp.curveScale = 6;
    // Wakes everything built above in one go, after the fields are set and before the first
    // animation is asked for.
    engine().FlushWakes();

    int idles = 0;
    // A named `std::function` lets the completion callback start the following idle through the
    // same code. It captures by reference, so `next`, `idles` and `controller` have to outlive the
    // run below. The calls do not pile up: each returns once its animation is set, and the next
    // comes when that one completes.
    std::function<void()> next = [&] {
        // Counted before the choice, so the first pass has 1, which is odd, and plays
        // "adult00idle1"; the second has 2 and plays "adult00idle2".
        ++idles;
        controller.SetAnimation(idles % 2 ? "adult00idle1" : "adult00idle2", 0, false)
            .SetOnComplete([&](engine::TrackEntry&) { next(); });
    };
    next();
    pulse.StartPulsate(false);
    // Long enough for the first idle to complete and start the second. A count of 1 would mean
    // that the completion was never reported.
    Run(3.5);
    EXPECT_GE(idles, 2) << "the cat goes on to its next idle";

    engine::PointerEventData press;
    // The handler is called directly, so this checks the button's answer to a press and not
    // whether a pointer would hit it.
    buttonRect.object().GetComponent<ButtonOnClick>()->OnPointerDown(press);
    EXPECT_TRUE(engine::Audio::Current().WasHeard("Click"));
    Run(0.1);
    // The picture is drawn explicitly after the last step and must come before the save, which
    // writes out what was drawn.
    engine().Draw();
    auto shot = std::filesystem::temp_directory_path() / "shell-showcase.png";
    engine().Get<engine::RenderService>().SavePng(shot);
    EXPECT_TRUE(std::filesystem::exists(shot));

    const engine::TextMesh& mesh = title.mesh();
    // The next line takes the first character, which an empty mesh does not have, so the test has
    // to stop here.
    ASSERT_FALSE(mesh.characters.empty());
    float firstY = mesh.vertices[std::size_t(mesh.characters.front().vertexIndex)].position.y;
    // The loop runs on after a match, so the last visible 'e' counts: the one in "Pets", tenth of
    // the twelve characters. On a straight line the two heights would differ by no more than the
    // shapes of the letters, and the margin of 10 asks for more than a trace of the arch.
    float middleY = 0;
    for (const auto& character : mesh.characters)
        if (character.codepoint == 'e' && character.visible())
            middleY = mesh.vertices[std::size_t(character.vertexIndex)].position.y;
    EXPECT_GT(middleY, firstY + 10) << "the middle of the title stands higher than its ends";
}

}  // namespace
