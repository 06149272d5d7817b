// The only way the game changes scenes: room-entry analytics, the pet chosen for a mini-game, a wipe that closes
// over the screen while the sounds fade, the save, the load, the interstitial between scenes, and the wipe opening
// again. Lives for the whole run, from the intro scene on.
#pragma once

#include "framework/core/mono_singleton.hpp"
#include "shell/game/scenes.hpp"

#include <functional>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Image;
class Scene;
struct Sprite;
}  // namespace engine

class ScenesManagement : public MonoSingleton<ScenesManagement> {
public:
    struct MaskSceneSprites {
        Scenes scene = Scenes::Norvale_Intro;
        const engine::Sprite* sprite = nullptr;
    };

    static constexpr float FADE_OUT_DURATION = 0.5f;
    static constexpr float FADE_IN_DURATION = 0.5f;
    static constexpr float FADE_IN_MASK_SCALE = 7.0f;
    // The room's experience for a mini-game tutorial left before this step.
    static constexpr int TUTORIAL_REWARD_PROGRESS = 4;
    static constexpr int TUTORIAL_REWARD_XP = 50;
    // Room entries are reported on the first and every fifth.
    static constexpr int ENTER_TIMES_REPORT_EVERY = 5;

    engine::Ref<engine::Image> maskImage;
    engine::Ref<engine::Image> fadeImage;
    std::vector<MaskSceneSprites> maskSceneSprites;
    const engine::Sprite* defaultMaskSprite = nullptr;

    std::string previousSceneName;
    static inline std::string previousRoomName;
    std::string miniGamePetName;
    std::string miniGamePetSkin;

    void Awake() override;
    void Start() override;

    void LoadScene(Scenes _scene, bool _useFade);
    void LoadScene(const std::string& _sceneName);
    void LoadSceneIfIsNotActive(Scenes _scene, bool _useFade);
    void ReloadCurrentScene();
    void FadeInScreen(std::string_view _sceneName, bool _fadeOutSounds, std::function<void()> _onFinishAction);
    void FadeInScreen(const engine::Sprite* _maskSprite, bool _fadeOutSounds, std::function<void()> _onFinishAction);
    void FadeInSceneLoad(const std::string& _sceneName, bool _resetFade);
    void FadeOut(std::function<void()> _onFinishAction);

    static bool IsActiveScene(std::span<const Scenes> _scenes);
    static bool IsActiveScene(std::initializer_list<Scenes> _scenes) { return IsActiveScene(std::span(_scenes)); }
    static bool IsActiveScene(RoomsEnum _room) { return IsActiveScene({RoomScene(_room)}); }
    bool WasLastScene(std::span<const Scenes> _scenes) const;
    bool WasLastScene(std::initializer_list<Scenes> _scenes) const { return WasLastScene(std::span(_scenes)); }
    const std::string& GetPreviousSceneName() const { return previousSceneName; }
    static std::string GetActiveSceneName();
    std::string GetMiniGamePetName();
    std::string GetMiniGamePetSkin();
    static bool IsCurrentSceneMiniGame() { return IsActiveScene(scene_lists::MiniGames()); }
    const engine::Sprite* GetMaskSceneSprite(std::string_view _sceneName) const;
    static Scenes GetActiveSceneByName(std::string_view _name);

    void TrackTrafficEvents(Scenes _scene);
    void SendEnterTimesEvent(std::string_view _roomName, std::string_view _suffix, std::string_view _statName);

    // The wipe is moving.
    bool WipeMoving() const;

private:
    void OnSceneLoaded(engine::Scene& _scene);
    void StartWipe(float _from, float _to, bool _ignoreTimeScale, std::function<void()> _onDone);
    void AfterLoadInterstitial();
    // A mini-game tutorial left early still gives the room its experience.
    void GiveTutorialReward();
};
