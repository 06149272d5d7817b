// A scene drawn off screen: a dressed cat and horse in the world under blinking sparkles, and a cat in a UI panel
// played through the UI controller. The picture is written to the temporary folder for a look.
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/rigs.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_objects.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/animation/animations_controller_ui.hpp"
#include "shell/skins/blink.hpp"
#include "shell/skins/skeleton_slot_attachment.hpp"
#include "shell_fixture.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

constexpr int kWidth = 960;
constexpr int kHeight = 540;
// A track apart from the idle's track 0, so that the age pose and the idle play at the same time.
constexpr int kAgeTrack = 6;

class DressedPets : public shell_testing::ShellTest {
protected:
    // Sprites are static and shared between tests, so they are emptied before this test loads its
    // own and again in TearDown. The window is opened off screen at a fixed size, and the atlases
    // come from the folder beside the rigs.
    void SetUp() override {
        ShellTest::SetUp();
        engine::Sprites::Clear();
        engine::WindowOptions options;
        options.width = kWidth;
        options.height = kHeight;
        options.offscreen = true;
        engine().Get<engine::RenderService>().Open(options);
        engine::Sprites::LoadAtlasFolder(engine::Rigs::folder().parent_path() / "atlases");
    }
    void TearDown() override {
        ShellTest::TearDown();
        engine::Sprites::Clear();
    }

    // A pet in the world wearing the listed pictures in the template's places.
    AnimationsController& Dressed(const char* rig, const char* skin, glm::vec3 at,
                                  const std::vector<std::pair<const char*, const char*>>& clothes) {
        engine::Object& pet = scene().Create(rig);
        pet.transform().SetPosition(at);
        auto& skeleton = pet.AddComponent<engine::SkeletonAnimation>(rig);
        auto& controller = pet.AddComponent<AnimationsController>();
        // Wakes the skeleton and the controller before the skin and the animations below are
        // applied to them.
        engine().FlushWakes();
        SkeletonSlotAttachment item;
        item.skinTemplateName = "clothes";
        // Each pair becomes one attachment: the place names a slot of the clothes template, and
        // the picture is the sprite shown there.
        for (const auto& [place, picture] : clothes) {
            SkeletonAttachmentInfo info;
            info.SetSkinSlotName(place);
            info.SetSpritePath(picture);
            item.attachments.push_back(info);
        }
        // The skeleton wears one skin at a time, so the pet's own skin and the clothes are merged
        // into a new one. The pet's skin goes in first and the clothes on top of it.
        auto look = std::make_shared<engine::Skin>("look");
        look->AddSkin(*skeleton.data().FindSkin(skin));
        look->AddSkin(*item.GetAttachedSkin(skeleton.data()));
        skeleton.skeleton().SetSkin(look);
        // Changing the skin alone can leave slots with what they showed before; going back to the
        // setup pose fills them from the new skin.
        skeleton.skeleton().SetToSetupPose();
        controller.SetAnimation("adult00idle1", 0).SetLoop(true);
        // Fully grown: the age blend held at its end.
        engine::TrackEntry* age = skeleton.state().SetAnimation(kAgeTrack, "06age", false);
        age->SetTrackTime(age->animationEnd);
        // At speed 0 the entry stays on its last frame instead of running past the end.
        age->timeScale = 0;
        return controller;
    }

    void Sparkle(glm::vec3 at, float interval) {
        engine::Object& light = scene().Create("Sparkle");
        light.transform().SetPosition(at);
        light.transform().SetLocalScale(glm::vec3(0.5f));
        auto& sprite = light.AddComponent<engine::SpriteRenderer>();
        sprite.sprite = engine::Sprites::Find("particle_sparkle");
        // Drawn above the pets, which keep their default order.
        sprite.sortingOrder = 10;
        // Both ends of the interval are equal, which gives the blink a fixed beat that the test
        // can rely on.
        light.AddComponent<Blink>().intervals = {interval, interval};
    }
};

TEST_F(DressedPets, InTheWorldAndInAPanel) {
    engine::Object& eye = scene().Create("Camera");
    eye.transform().SetPosition({0.2f, 0.9f, -10});
    auto& camera = eye.AddComponent<engine::Camera>();
    // Without perspective the pets keep the same size wherever they stand.
    camera.orthographic = true;
    camera.orthographicSize = 1.25f;
    camera.clearColor = engine::Color::Hex(0xfff4e0);

    AnimationsController& cat =
        Dressed("cat", "lionCatAdult", {-1.35f, 0, 0}, {{"hat", "cat-hat"}, {"glasses", "cat-glasses"}});
    AnimationsController& horse =
        Dressed("horse", "giraffeHorseAdult", {-0.15f, 0, 0}, {{"hat", "horse-hat"}, {"outfit", "horse-saddle"}});
    // The first sparkle switches at 0.5 and 1.0 s, the second at 0.6 and 1.2 s. The picture is
    // taken at 1.3 s, before the next switch at 1.5, so a change to either interval or to the run
    // time may leave one dark.
    Sparkle({-1.75f, 1.3f, 0}, 0.5f);
    Sparkle({0.45f, 1.5f, 0}, 0.6f);

    engine::Canvas& canvas = engine::CreateCanvas(scene(), "Canvas");
    engine::RectTransform& panel = engine::CreateElement(canvas, "Panel", {280, 340}, {330, -40});
    panel.object().AddComponent<engine::Image>().color = engine::Color::Hex(0x7b6fd0);
    // A child of the panel, so its place is given relative to the panel and it is drawn over the
    // panel's colour.
    engine::RectTransform& preview = engine::CreateElement(panel, "Preview", {260, 300});
    auto& graphic = preview.object().AddComponent<engine::SkeletonGraphic>("cat");
    graphic.initialSkin = "leopardCatChild";
    auto& ui = preview.object().AddComponent<AnimationsControllerUI>();
    // The UI controller has to wake before it is asked to play; the skin is set earlier so that
    // the graphic wakes with it.
    engine().FlushWakes();
    ui.SetAnimation("adult00idle2", 0, true).SetLoop();

    // Both sparkles are on again at this time: off at their first switch, on at their second.
    Run(1.3);
    // Still playing after 1.3 s, which also shows that the age entry did not push the idle off its
    // track.
    EXPECT_TRUE(cat.IsAnimationPlaying(0, "adult00idle1"));
    EXPECT_TRUE(horse.IsAnimationPlaying(0, "adult00idle1"));
    EXPECT_EQ(ui.GetCurrentAnimationName(), "adult00idle2");
    // Follows the clothes to the end of their path: the picture given to Dressed must be the
    // sprite on the skeleton's slot.
    EXPECT_EQ(cat.GetSkeletonAnimation()->skeleton().FindSlot("glasses")->attachment()->spriteName, "cat-glasses");
    EXPECT_EQ(horse.GetSkeletonAnimation()->skeleton().FindSlot("glasses")->attachment(), nullptr)
        << "the horse wears only its own items";
    // SavePng needs a finished picture, so the frame is drawn explicitly just before.
    engine().Draw();
    auto shot = std::filesystem::temp_directory_path() / "dressed-pets.png";
    engine().Get<engine::RenderService>().SavePng(shot);
    EXPECT_TRUE(std::filesystem::exists(shot));
}

}  // namespace
