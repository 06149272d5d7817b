/*
 * Carries a scene change from request to arrival. LoadScene with a Scenes value does the work that
 * needs the old scene still active, then closes the wipe; the wipe's completion calls LoadScene
 * with a name, which records the scene being left, saves and loads. OnSceneLoaded, connected in
 * Start, picks up on the other side and opens the wipe again. The wipe is a scale tween on the
 * mask image, and WipeMoving keeps a second one from starting over it.
 */
#include "shell/scenes/scenes_management.hpp"

#include "ads/ad_location.hpp"
#include "ads/ad_services.hpp"
#include "economy/gifts/gift_box_progress_handler.hpp"
#include "economy/gifts/gift_status.hpp"
#include "economy/player_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/scene.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "framework/analytics/google_analytics.hpp"
#include "framework/logging/log.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/data_handler.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/game/room_hooks.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace {
bool Contains(std::span<const Scenes> scenes, std::string_view name) {
    return std::any_of(scenes.begin(), scenes.end(), [&](Scenes scene) { return SceneName(scene) == name; });
}
}  // namespace

void ScenesManagement::Awake() {
    MonoSingleton::Awake();
    if (!registered()) return;
    // Detached first, so that the object kept across loads does not hang under a parent belonging
    // to the scene.
    object().transform().SetParent(nullptr);
    engine::Engine::Current().DontDestroyOnLoad(object());
}

void ScenesManagement::Start() {
    if (!registered()) return;
    Norvale::GoogleAnalytics::TrackPageview(GetActiveSceneName());
    // The first scene gets its pageview and its opening wipe here, because OnSceneLoaded is
    // connected only on the next line.
    if (GetActiveSceneName() != SceneName(Scenes::Norvale_Intro)) FadeOut(nullptr);
    engine::Engine::Current().sceneLoaded.Connect(id(), [this](engine::Scene& scene) { OnSceneLoaded(scene); });
}

void ScenesManagement::LoadScene(Scenes _scene, bool _useFade) {
    std::string name(SceneName(_scene));
    // Some members name no scene of this game; asking for one leaves the player where they are.
    if (!engine::Engine::Current().HasScene(name)) {
        Log::Error("There is no scene " + name + " to load.", &object());
        return;
    }
    TrackTrafficEvents(_scene);
    // The pet is read while its room is still active. Leaving a scene that is not a room keeps the
    // earlier values, so going from one mini-game to another does not lose the pet.
    if (IsActiveScene(scene_lists::Rooms())) {
        auto [petName, petSkin] = RoomHooks::MiniGamePetNameAndSkin();
        miniGamePetName = petName;
        miniGamePetSkin = petSkin;
    }
    // A request that the moving wipe ignores changes nothing else.
    if (_useFade && WipeMoving()) return;
    // Comes before the load because the reward depends on which scene is active now.
    GiveTutorialReward();
    if (_useFade)
        FadeInSceneLoad(name, true);
    else
        LoadScene(name);
}

void ScenesManagement::GiveTutorialReward() {
    if (!IsActiveScene(scene_lists::TutorialRewardScenes())) return;
    // A stored progress of 4 still earns the 50 XP, 5 does not; a player with no stored value
    // counts as 0.
    if (SavedStats::GetStat("tutorial_progress", 0) > TUTORIAL_REWARD_PROGRESS) return;
    if (GiftBoxProgressHandler* progress = GiftBoxProgressHandler::instance()) progress->AddXp(TUTORIAL_REWARD_XP);
}

void ScenesManagement::LoadScene(const std::string& _sceneName) {
    // A scene left while paused would otherwise pass its time scale on, and the wipe that opens
    // the next scene follows scaled time: at 0 it would never open.
    engine::Time::SetScale(1);
    previousSceneName = GetActiveSceneName();
    // The name was updated just above, so this tests the scene being left. The last room is thus
    // remembered through the other scenes visited after it.
    if (WasLastScene(scene_lists::Rooms())) previousRoomName = previousSceneName;
    engine::tween::CancelAll();
    if (DataHandler::instance()) DataHandler::SaveAllData();
    engine::Engine::Current().LoadScene(_sceneName);
}

void ScenesManagement::LoadSceneIfIsNotActive(Scenes _scene, bool _useFade) {
    if (!IsActiveScene({_scene})) LoadScene(_scene, _useFade);
}

void ScenesManagement::ReloadCurrentScene() {
    engine::tween::CancelAll();
    if (DataHandler::instance()) DataHandler::SaveAllData();
    // Unlike LoadScene, this leaves previousSceneName as it was, so the scene visited before the
    // reloaded one stays the previous one.
    engine::Engine::Current().LoadScene(GetActiveSceneName());
}

bool ScenesManagement::WipeMoving() const {
    // The tween is looked up by the mask's object, so any tween on that object counts as a moving
    // wipe. With no mask the answer is false, in step with StartWipe, which then finishes at once.
    return maskImage && engine::tween::IsTweening(maskImage->object());
}

void ScenesManagement::FadeInScreen(std::string_view _sceneName, bool _fadeOutSounds,
                                    std::function<void()> _onFinishAction) {
    FadeInScreen(GetMaskSceneSprite(_sceneName), _fadeOutSounds, std::move(_onFinishAction));
}

void ScenesManagement::FadeInScreen(const engine::Sprite* _maskSprite, bool _fadeOutSounds,
                                    std::function<void()> _onFinishAction) {
    // A request made during a wipe is dropped together with its action, so a caller must not count
    // on the callback being run.
    if (WipeMoving()) return;
    if (fadeImage) fadeImage->object().SetActive(true);
    if (_fadeOutSounds)
        if (auto* sounds = Sounds::SoundsController::instance()) sounds->FadeOutAllSourcesIn(FADE_OUT_DURATION);
    if (maskImage) maskImage->sprite = _maskSprite;
    // Closes from the mask's present scale, so a partly closed mask does not jump open first.
    float from = maskImage ? maskImage->transform().localScale().x : 0.0f;
    StartWipe(from, 0.0f, true, [action = std::move(_onFinishAction)] {
        if (action) action();
    });
}

void ScenesManagement::FadeInSceneLoad(const std::string& _sceneName, bool _resetFade) {
    if (WipeMoving()) return;
    // With the reset the mask closes from fully open, 7 down to 0. Without it the mask goes on
    // from its present scale, so a screen that is already covered stays covered.
    if (_resetFade && maskImage) maskImage->transform().SetLocalScale(FADE_IN_MASK_SCALE);
    if (fadeImage) fadeImage->object().SetActive(true);
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->FadeOutAllSourcesIn(FADE_OUT_DURATION);
    if (maskImage) maskImage->sprite = GetMaskSceneSprite(_sceneName);
    float from = maskImage ? maskImage->transform().localScale().x : 0.0f;
    // The name is captured by value, since the wipe ends long after this call has returned and the
    // caller's string may be gone.
    StartWipe(from, 0.0f, true, [this, _sceneName] { LoadScene(_sceneName); });
}

void ScenesManagement::FadeOut(std::function<void()> _onFinishAction) {
    if (WipeMoving()) return;
    if (fadeImage) fadeImage->object().SetActive(true);
    // Opening follows game time, while the closing wipes ignore the time scale and so also work
    // from a paused game. The caller's action runs before the overlay is hidden.
    StartWipe(0.0f, FADE_IN_MASK_SCALE, false, [this, action = std::move(_onFinishAction)] {
        if (action) action();
        if (fadeImage) fadeImage->object().SetActive(false);
    });
}

void ScenesManagement::StartWipe(float _from, float _to, bool _ignoreTimeScale, std::function<void()> _onDone) {
    if (!maskImage) {
        // Without a wipe the change happens at once.
        if (_onDone) _onDone();
        return;
    }
    maskImage->transform().SetLocalScale(_from);
    // The direction picks the duration: growing from 0 to 7 opens the view and takes
    // FADE_IN_DURATION, shrinking to 0 takes FADE_OUT_DURATION. The methods are named the other
    // way round, after the cover: FadeIn closes the view and FadeOut opens it.
    engine::tween::Scale(maskImage->transform(), _to, _to > _from ? FADE_IN_DURATION : FADE_OUT_DURATION)
        .Ease(engine::Ease::InOutQuad)
        .IgnoreTimeScale(_ignoreTimeScale)
        .OnComplete(std::move(_onDone));
}

bool ScenesManagement::IsActiveScene(std::span<const Scenes> _scenes) {
    return Contains(_scenes, GetActiveSceneName());
}

bool ScenesManagement::WasLastScene(std::span<const Scenes> _scenes) const {
    return Contains(_scenes, previousSceneName);
}

std::string ScenesManagement::GetActiveSceneName() {
    return engine::Engine::Current().activeScene().name();
}

std::string ScenesManagement::GetMiniGamePetName() {
    return miniGamePetName;
}

std::string ScenesManagement::GetMiniGamePetSkin() {
    return miniGamePetSkin;
}

const engine::Sprite* ScenesManagement::GetMaskSceneSprite(std::string_view _sceneName) const {
    // A name that matches no scene is treated as the intro, so it gets the intro's sprite if one
    // is listed and the default otherwise. The first matching entry wins.
    Scenes scene = GetActiveSceneByName(_sceneName);
    for (const MaskSceneSprites& entry : maskSceneSprites)
        if (entry.scene == scene) return entry.sprite;
    return defaultMaskSprite;
}

Scenes ScenesManagement::GetActiveSceneByName(std::string_view _name) {
    return SceneByName(_name).value_or(Scenes::Norvale_Intro);
}

void ScenesManagement::OnSceneLoaded(engine::Scene& _scene) {
    CameraMovementController::canMove = true;
    // Loading the active scene again through LoadScene makes both names equal; that counts as no
    // new visit, so no pageview is sent and the room's gift count is kept.
    if (previousSceneName != _scene.name()) {
        Norvale::GoogleAnalytics::TrackPageview(_scene.name());
        GiftStatus::ResetRoomGiftGainedCount();
    }
    if (Contains(scene_lists::LastScenes(), _scene.name())) {
        SavedStats::SetStringStat("last_scene", _scene.name());
        AfterLoadInterstitial();
    }
    if (GameManager* manager = GameManager::instance()) manager->OnNewSceneLoad();
    FadeOut(nullptr);
}

void ScenesManagement::AfterLoadInterstitial() {
    const Norvale::AdLocationKeyword& location = Norvale::AdLocation::KEYWORD_BETWEEN_SCENES;
    if (!Norvale::AdServices::CanShowAd(location) || !GameManager::showInterstitials) return;
    // ShowAd can still refuse after the checks above, and the event is sent only for an ad it
    // accepted. Any previous scene other than the map is reported as after_room.
    if (!Norvale::AdServices::ShowAd(location, nullptr)) return;
    GoogleEventsManager::SendCustomEvent("Ads", "Interstitial",
                                         previousSceneName == SceneName(Scenes::MainMap) ? "after_map" : "after_room");
}

void ScenesManagement::TrackTrafficEvents(Scenes _scene) {
    if (WasLastScene({Scenes::SceneSelection})) return;
    int money = PlayerController::player.GetMoney();
    bool fromMap = WasLastScene({Scenes::MainMap});
    // Both counters are read before SendEnterTimesEvent raises them, so they hold the entries made
    // before this one.
    int horsesEntries = SavedStats::GetStat("horses_room_enter_times", 0);
    int bearsEntries = SavedStats::GetStat("bears_room_enter_times", 0);
    bool couldBuyBears = money >= GameManager::GetPriceOf(RoomsEnum::BearsRoom) && horsesEntries > 0;
    if (_scene == Scenes::CatsRoom) {
        if (fromMap) {
            if (money >= GameManager::GetPriceOf(RoomsEnum::HorsesRoom) && horsesEntries == 0)
                GoogleEventsManager::SendCustomEvent("Progress", "Misc", "did_not_buy_horses_when_could");
            if (couldBuyBears) GoogleEventsManager::SendCustomEvent("Progress", "Misc", "did_not_buy_bears_when_could");
        }
        // Horses take precedence: with 2 horse entries and 1 bear entry the suffix is
        // "_after_horses". The suffixed counter is kept beside the plain one, so such an entry
        // raises both.
        std::string_view suffix = horsesEntries > 0 ? "_after_horses" : bearsEntries > 0 ? "_after_bears" : "";
        if (!suffix.empty()) SendEnterTimesEvent("Cats Room", suffix, "cats_room_enter_times");
        SendEnterTimesEvent("Cats Room", "", "cats_room_enter_times");
    } else if (_scene == Scenes::BearsRoom) {
        SendEnterTimesEvent("Bears Room", "", "bears_room_enter_times");
    } else if (_scene == Scenes::HorsesRoom) {
        if (fromMap && couldBuyBears)
            GoogleEventsManager::SendCustomEvent("Progress", "Misc", "did_not_buy_bears_when_could");
        if (bearsEntries > 0) SendEnterTimesEvent("Horses Room", "_after_bears", "horses_room_enter_times");
        SendEnterTimesEvent("Horses Room", "", "horses_room_enter_times");
    }
}

void ScenesManagement::SendEnterTimesEvent(std::string_view _roomName, std::string_view _suffix,
                                           std::string_view _statName) {
    // The suffix is part of the key, so each variant counts on its own. With "_after_horses", a
    // stored 0 sends "first_enter_time_after_horses", a stored 4 makes next 5 and sends
    // "entered_5_times_after_horses", and the entries between are stored without an event.
    std::string stat = std::string(_statName) + std::string(_suffix);
    int count = SavedStats::GetStat(stat, 0);
    int next = count + 1;
    int playTime = GoogleEventsManager::PlayTimeSeconds();
    if (count == 0)
        GoogleEventsManager::SendCustomEvent("Enter Times", _roomName, "first_enter_time" + std::string(_suffix),
                                             playTime);
    else if (next % ENTER_TIMES_REPORT_EVERY == 0)
        GoogleEventsManager::SendCustomEvent("Enter Times", _roomName, fmt::format("entered_{}_times{}", next, _suffix),
                                             playTime);
    SavedStats::SetStat(stat, next);
}
