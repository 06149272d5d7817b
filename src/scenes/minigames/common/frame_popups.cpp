#include "scenes/minigames/common/frame_popups.hpp"

#include "scenes/prefabs/ad_panels_parts.hpp"

#include "Scripts/MiniGames/Common/goal_ui_container.hpp"
#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "Scripts/MiniGames/Common/timer_controller.hpp"
#include "economy/gifts/gift_progress_bar.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/canvas_group.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/ui_objects.hpp"
#include "scenes/prefabs/economy_prefabs.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "shell/hud/popup.hpp"
#include "shell/ui/button_on_click.hpp"

namespace scenes::minigames {
namespace {
// The win panel grows upwards to make room for the coin bar above its gift.
constexpr glm::vec2 kWinPanelSize{660.0f, 560.0f};
constexpr float kWinPanelRaise = 45.0f;
// The level's caption sits between the coins bar and the gift.
constexpr glm::vec2 kWinLevelBox{360.0f, 56.0f};
constexpr glm::vec2 kWinLevelAt{0.0f, 150.0f};
const prefabs::LabelStyle kWinLevelStyle{.size = 44.0f,
                                         .color = engine::Color::Hex(0xffffff),
                                         .outline = engine::Color::Hex(0x7a4cc2),
                                         .outline_width = 6.0f};
const engine::Color kDim{0.16f, 0.1f, 0.24f, 0.55f};

// The veil behind the win panel, which also keeps taps from the game below.
engine::CanvasGroup& PlaceWinDim(engine::Scene& scene) {
    engine::Canvas& canvas = engine::CreateCanvas(scene, "WinDimCanvas");
    canvas.sortingOrder = kWinOrder - 1;
    engine::RectTransform& dim = engine::CreateElement(canvas, "WinDim", glm::vec2(0.0f));
    dim.Stretch();
    dim.object().AddComponent<engine::Image>().color = kDim;
    auto& group = dim.object().AddComponent<engine::CanvasGroup>();
    dim.object().SetActive(false);
    return group;
}

void RaiseWinPanel(prefabs::MiniGameGifts& gifts) {
    auto* panel = gifts.winPanel->GetComponent<engine::RectTransform>();
    panel->sizeDelta = kWinPanelSize;
    panel->anchoredPosition.y += kWinPanelRaise;
    if (engine::Transform* content = panel->transform().Find("Content"))
        content->object().GetComponent<engine::RectTransform>()->anchoredPosition.y -= kWinPanelRaise;
    // The win panel stays under the no-ads panel, which a double-coins press may open over it.
    engine::Transform* screen = panel->transform().parent();
    if (engine::Transform* canvasHolder = screen ? screen->parent() : nullptr)
        if (auto* canvas = canvasHolder->object().GetComponent<engine::Canvas>()) canvas->sortingOrder = kWinOrder;
}
}  // namespace

void BindToFrame(engine::Button& button, MiniGames::MiniGameFrame& frame, void (MiniGames::MiniGameFrame::*action)()) {
    engine::Ref<MiniGames::MiniGameFrame> self(&frame);
    button.onClick.Connect(self, [self, action] {
        if (self) ((*self).*action)();
    });
}

FramePopups PlaceMiniGameFrame(engine::Scene& scene, MiniGames::MiniGameFrame& frame, const FrameLook& look) {
    prefabs::AddSceneClips(
        scene, {"Click", DoubleCoinsController::COINS_SOUND, TimerController::TICK_SOUND, GoalUIContainer::DONE_SOUND});
    prefabs::WalletParts wallet = prefabs::BuildWallet(scene);
    FramePopups made;
    made.gifts = prefabs::PlaceMiniGameGifts(scene, look.room);
    RaiseWinPanel(made.gifts);
    if (engine::Transform* content = made.gifts.winPanel->transform().Find("Content"))
        made.winLevel = &prefabs::AddLabel(*content->object().GetComponent<engine::RectTransform>(), "WinLevel", "",
                                           kWinLevelBox, kWinLevelAt, kWinLevelStyle);
    // The panel springs open each time a level is won.
    made.gifts.winPanel->AddComponent<Popup>();
    frame.winDim = PlaceWinDim(scene);
    // The room button in the corner leads home; the panel's own home button does after the gift is collected.
    made.gifts.roomButton->loadScene = true;
    frame.winPopup = *made.gifts.winPanel;
    frame.giftGainController = *made.gifts.bar;
    BindToFrame(*made.gifts.homeButton, frame, &MiniGames::MiniGameFrame::GoHome);
    frame.doubleCoins = PlaceDoubleCoinsBar(made, look.prefix);
    PlaceContinuePopup(scene, made, frame, look.ringSeconds);
    PlaceGameOverPopup(scene, made, frame);
    PlacePausePopup(scene, made, frame);
    (void)wallet;
    return made;
}

}  // namespace scenes::minigames
