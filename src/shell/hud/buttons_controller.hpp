// The room's HUD buttons: map, horses room, bears room, shop, wardrobe and arcade, each shown only once the player
// has reached it (by the cats room's tutorial or by the room's level). The wardrobe button is introduced once with a
// copy that flies in from the middle of the screen; the arcade button pulses, with a pointing hand while no pet can
// be bought, to send the player to the mini-games for coins.
#pragma once

#include "engine/core/routine.hpp"
#include "framework/core/mono_singleton.hpp"
#include "shell/game/scenes.hpp"

#include <glm/glm.hpp>

namespace engine {
class Button;
class Canvas;
class ParticleSystem;
class RectTransform;
}  // namespace engine
class HintHand;
class Pulsate;

class ButtonsController : public MonoSingleton<ButtonsController> {
public:
    static constexpr const char* DRESSUP_PANEL_SHOWN = "dressup_panel_shown";
    static constexpr int CATS_MIN_LEVEL_FOR_DRESS_UP = 4;
    static constexpr int HORSES_MIN_LEVEL_FOR_DRESS_UP = 4;
    static constexpr int BEARS_MIN_LEVEL_FOR_DRESS_UP = 4;
    static constexpr int CATS_MIN_LEVEL_FOR_MAP = 5;
    static constexpr int HORSES_MIN_LEVEL_FOR_MAP = 0;
    static constexpr int BEARS_MIN_LEVEL_FOR_MAP = 0;
    static constexpr int CATS_MIN_TUTORIAL_FOR_SHOP = 4;
    static constexpr int HORSES_MIN_LEVEL_FOR_SHOP = 3;
    static constexpr int BEARS_MIN_LEVEL_FOR_SHOP = 3;
    static constexpr int CATS_MIN_LEVEL_FOR_ARCADE = 3;
    static constexpr int HORSES_MIN_LEVEL_FOR_ARCADE = 3;
    static constexpr int BEARS_MIN_LEVEL_FOR_ARCADE = 3;

    // The wardrobe introduction's timing.
    static constexpr float INTRO_START_DELAY = 0.35f;
    static constexpr float INTRO_APPEAR_DURATION = 0.3f;
    static constexpr float INTRO_FLIGHT_DURATION = 1.4f;
    static constexpr float INTRO_BOUNCE_SCALE = 1.3f;
    static constexpr float INTRO_BOUNCE_DURATION = 0.15f;
    static constexpr int STARS_SORTING_ORDER = 20;

    engine::Ref<engine::Button> shopButton;
    engine::Ref<engine::Button> dressUpButton;
    engine::Ref<Pulsate> dressUpPulsate;
    engine::Ref<engine::Button> arcadeButton;
    engine::Ref<engine::Object> initialButtons;
    engine::Ref<Pulsate> arcadePulsate;
    engine::Ref<HintHand> arcadeHintHand;
    engine::Ref<engine::Object> horsesRoomButton;
    engine::Ref<engine::Object> bearsRoomButton;
    engine::Ref<engine::Object> dressUpPanel;
    engine::Ref<engine::Object> dressUpIntroductionButton;
    engine::Ref<engine::Object> dressUpClosePanelButton;
    engine::Ref<engine::Object> starsParticles;

    // Scene wiring beyond the named fields: the flying copy's trail, the canvas that the wardrobe button draws on
    // (raised over the introduction while the override is on) and the canvas the star bursts go to.
    engine::Ref<engine::ParticleSystem> dressUpIntroductionTrail;
    engine::Ref<engine::Canvas> dressUpButtonCanvas;
    int dressUpButtonSortingOrder = 0;
    int dressUpButtonOverrideOrder = 0;
    engine::Ref<engine::Canvas> effectsCanvas;

    int minLevelForMap = CATS_MIN_LEVEL_FOR_MAP;
    int minLevelForDressUp = CATS_MIN_LEVEL_FOR_DRESS_UP;
    bool ignoreArcadeHintHand = false;
    bool catsRoomActive = false;
    bool horsesRoomActive = false;
    bool bearsRoomActive = false;

    void Awake() override;
    void Start() override;

    void TryToEnableButtons();
    void TryToEnableHorsesButton();
    void TryToEnableBearsButton();
    void TryToEnableDressUpButton();
    void TryToEnableShopButton();
    void TryToEnableArcadeButton();
    void EnableMapButton();
    void EnableArcadeHint();
    void DisableArcadeHint();
    void SetIgnoreArcadeHintHand(bool _state) { ignoreArcadeHintHand = _state; }
    void DisableDressupButtonSortingOverride();
    int GetMinLevelForDressUp() const { return minLevelForDressUp; }
    int GetMinLevelForMap() const { return minLevelForMap; }
    // The wardrobe's introduction window is open.
    bool DressUpIntroductionShown() const;

private:
    int RoomLevel() const;
    engine::Routine OpenIntroductionWhenClear();
    void StartDressUpIntroduction();
    void FlyIntroductionCopy();
    void OnIntroductionArrived();
    void SetDressUpSortingOverride(bool _on);
    // A burst of stars over the screen point, on the effects canvas.
    void SpawnStars(glm::vec2 _screenPoint);

    glm::vec3 introCopyScale_{1.0f};
    glm::vec2 introCopyStart_{0.0f};
    bool introductionDue_ = false;
    bool bearsMoved_ = false;
    glm::vec2 bearsHome_{0.0f};
};
