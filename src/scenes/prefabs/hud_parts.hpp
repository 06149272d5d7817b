// Pieces the HUD is made of: round picture buttons that squash and click, pop-up windows over a shared dim, star
// bursts that show on the interface, and the canvas orders that stack them.
#pragma once

#include "engine/render/color.hpp"
#include "shell/game/scenes.hpp"

#include <glm/glm.hpp>

#include <string>
#include <string_view>

namespace engine {
class Button;
class Canvas;
class CanvasGroup;
class Object;
class RectTransform;
class Scene;
class Text;
}  // namespace engine
class PopupPanel;
class ButtonsController;
class DailyBonusController;
class MiniGamesPopUpController;

namespace scenes::prefabs::hud {

// Canvas orders, lowest first: the HUD, the wardrobe button while it is introduced, the pop-ups, the bursts.
inline constexpr int kHudOrder = 5;
inline constexpr int kPopupOrder = 12;
inline constexpr int kIntroductionOrder = 15;
inline constexpr int kRaisedButtonOrder = 16;
inline constexpr int kEffectsOrder = 20;
// HUD buttons at 720 lines: big enough for small fingers.
inline constexpr float kButtonSize = 108.0f;

// A glossy disc with an icon that squashes, clicks and pulses when asked; anchored at `anchor` of its parent.
engine::Button& RoundButton(engine::RectTransform& parent, std::string name, std::string_view disc,
                            std::string_view icon, float size, glm::vec2 anchor, glm::vec2 offset);
// A picture that does not take taps.
engine::RectTransform& Picture(engine::RectTransform& parent, std::string name, std::string_view sprite, glm::vec2 size,
                               glm::vec2 at);
// A nine-sliced kit picture that does not take taps.
engine::RectTransform& Sliced(engine::RectTransform& parent, std::string name, std::string_view sprite, glm::vec2 size,
                              glm::vec2 at, engine::Color tint = engine::Color::White());
engine::Text& Label(engine::RectTransform& parent, std::string name, std::string text, float size, glm::vec2 box,
                    glm::vec2 at, engine::Color color, engine::Color outline);

struct PopupWindow {
    engine::Canvas* canvas = nullptr;
    engine::CanvasGroup* fade = nullptr;
    PopupPanel* panel = nullptr;
    engine::RectTransform* window = nullptr;
};
// A canvas with a dim (shared between the pop-ups) and a window that springs open over it; the window starts hidden.
PopupWindow Popup(engine::Scene& scene, std::string name, int order, std::string_view sprite, glm::vec2 size,
                  engine::Color tint);
// A red round close button at the window's top left that shrinks the window away.
engine::Button& CloseButton(PopupWindow& popup);

// An inactive template of a star burst for the interface; copies play where they are put.
engine::Object& StarBurstTemplate(engine::RectTransform& parent, std::string name, std::string_view sprite, int count,
                                  float size, float speed);

// The HUD's pop-ups, each placed in its own file.
struct Arcade {
    MiniGamesPopUpController* controller = nullptr;
    PopupWindow popup;
};
DailyBonusController& PlaceDailyBonus(engine::Scene& scene, PopupWindow& popup);
Arcade PlaceArcade(engine::Scene& scene, RoomsEnum room);
// The awards tab's list inside `tab`, and the badge on the tab's button.
void PlaceAwards(engine::RectTransform& tab, engine::RectTransform& tabButton, RoomsEnum room);
// The wardrobe's introduction panel, wired into the HUD's controller.
PopupWindow PlaceWardrobeIntroduction(engine::Scene& scene, ButtonsController& buttons);

}  // namespace scenes::prefabs::hud
