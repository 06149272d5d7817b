// The win panel's gift drawn off screen in three window shapes: the gift, the two leave buttons and the room button
// stand whole on the screen and apart, and a tapped gift flies to the room button, whose badge counts it. The
// pictures are written to the temporary folder for a look.
#include "economy/gifts/gift_gained_tracker.hpp"
#include "economy/gifts/gift_progress_bar.hpp"
#include "economy/gifts/gift_status.hpp"
#include "engine/core/scene.hpp"
#include "engine/io/files.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprites.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "gifts_fixture.hpp"
#include "scenes/prefabs/gift_win_panel.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/ui/button_on_click.hpp"

#include <fmt/format.h>

#include <filesystem>

namespace {

using gifts_testing::GiftsTest;

engine::Rect ScreenRect(const engine::Object& object) {
    return object.GetComponent<engine::RectTransform>()->screenRect();
}

// True when one rectangle lies wholly to a side of the other on x or y. Edges that touch count as
// apart: 0 to 10 and 10 to 20 on x pass.
bool Apart(const engine::Rect& a, const engine::Rect& b) {
    return a.max().x <= b.min().x || b.max().x <= a.min().x || a.max().y <= b.min().y || b.max().y <= a.min().y;
}

class GiftWinPanelLookTest : public GiftsTest {};

TEST_F(GiftWinPanelLookTest, TheGiftAndTheButtonsStandWholeAndApartAndTheGiftFliesToTheRoomInEveryWindowShape) {
    // At a height of 720 these widths give 4:3, 16:9 and 22:9.
    for (int width : {960, 1280, 1760}) {
        engine::WindowOptions options;
        options.width = width;
        options.height = 720;
        options.offscreen = true;
        engine().Get<engine::RenderService>().Open(options);
        // Pictures go to the drawing context that has just opened.
        engine::Sprites::Clear();
        engine::Sprites::LoadAtlasFolder(engine::io::AssetsFolder() / "atlases");
        ScenesManagement::previousRoomName = "CatsRoom";
        // The windows share one test and so one static count; without the reset the second badge
        // would read 2 instead of 1.
        GiftStatus::ResetRoomGiftGainedCount();
        Enter(Scenes::Match2);
        engine::Object& eye = scene().Create("Camera");
        eye.AddComponent<engine::Camera>().clearColor = engine::Color::Hex(0xe8f6ff);
        scenes::prefabs::MiniGameGifts gifts = scenes::prefabs::PlaceMiniGameGifts(scene(), Scenes::CatsRoom);
        Frames(1);
        gifts.winPanel->SetActive(true);
        auto& render = engine().Get<engine::RenderService>();
        // 0.2 s after the delay the gift is still on its way to its place, for the burst picture;
        // the next run takes it past the end of that move, so the rectangles below are measured at
        // rest.
        Run(gifts.bar->delay + 0.2);
        engine().Draw();
        render.SavePng(std::filesystem::temp_directory_path() / fmt::format("gift-win-panel-burst-{}.png", width));
        Run(gifts.bar->giftRepositionAnimLength + 0.1);
        engine::Rect screen{0, 0, float(width), 720.0f};
        engine::Rect gift = ScreenRect(gifts.giftButton->object());
        engine::Rect home = ScreenRect(gifts.homeButton->object());
        engine::Rect next = ScreenRect(gifts.nextLevelButton->object());
        engine::Rect room = ScreenRect(gifts.roomButton->object());
        // Both corners inside the screen mean that the whole rectangle is inside.
        for (const engine::Rect& part : {gift, home, next, room}) {
            EXPECT_TRUE(screen.Contains(part.min()) && screen.Contains(part.max())) << width;
        }
        engine::Rect panel = ScreenRect(*gifts.winPanel);
        // The room button has to clear the whole panel, while the gift and the two leave buttons
        // only have to clear one another.
        EXPECT_TRUE(Apart(gift, home) && Apart(gift, next) && Apart(home, next) && Apart(room, panel)) << width;
        engine().Draw();
        render.SavePng(std::filesystem::temp_directory_path() / fmt::format("gift-win-panel-{}.png", width));
        gifts.giftButton->onClick.Emit();
        // Catches the gift in flight; with the later 1.5 s the checks come 1.8 s after the tap,
        // when it has arrived.
        Run(0.3);
        engine().Draw();
        render.SavePng(std::filesystem::temp_directory_path() / fmt::format("gift-win-panel-flight-{}.png", width));
        Run(1.5);
        EXPECT_FALSE(gifts.giftButton->object().activeInHierarchy()) << "the gift reached the room button";
        EXPECT_EQ(gifts.tracker->giftCountText->text, "1");
        engine().Draw();
        render.SavePng(std::filesystem::temp_directory_path() / fmt::format("gift-win-panel-collected-{}.png", width));
        // Cleared here because this fixture has no teardown of its own to do it, and the static
        // name would reach the next test.
        ScenesManagement::previousRoomName.clear();
    }
}

}  // namespace
