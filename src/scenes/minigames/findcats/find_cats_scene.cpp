/*
 * Builds the whole hidden-cat search in one pass and wires its parts together. The packaged data
 * drives the picture, the magician, the levels and the camera; the placing functions return
 * handles, and the level manager's fields are filled from these. Levels name their cats by text,
 * and the names are resolved against the cats already placed, so the picture has to come before
 * the levels. The frame and the level manager share one object, and the button callbacks reach the
 * manager through a reference that they test first.
 */
#include "scenes/minigames/findcats/find_cats_scene.hpp"
#include "scenes/prefabs/cheats.hpp"

#include "Scripts/MiniGames/Common/mini_game_frame.hpp"
#include "Scripts/MiniGames/FindCats/camera_movement_controller.hpp"
#include "Scripts/MiniGames/FindCats/cat.hpp"
#include "Scripts/MiniGames/FindCats/clickable.hpp"
#include "Scripts/MiniGames/FindCats/find_cats_data.hpp"
#include "Scripts/MiniGames/FindCats/level_manager.hpp"
#include "Scripts/MiniGames/FindCats/magician_bunny_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "scenes/minigames/common/frame_popups.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <map>

namespace scenes::findcats {
namespace {
namespace fc = MiniGames::FindCats;
constexpr const char* kMusic = "music-find-cats";

void PlaceSound(engine::Scene& scene) {
    std::vector<std::string> names = {"Click",
                                      "Click-01",
                                      "Click-02",
                                      "JQV-findCats-cat-found",
                                      "JQV-findCats-cat-collect",
                                      "QV-findMissing-click-item-correct",
                                      "JQV-bubbleShooter-win"};
    // Seven bases with two variants each add 14 names to the seven above. The prefix is taken from
    // Clickable, so the names loaded here stay in step with that class.
    for (const char* base : {"leaves", "door", "bell", "splash", "flower", "wood", "chirp"})
        for (const char* variant : {"-01", "-02"})
            names.push_back(std::string(fc::Clickable::SOUNDS_PREFIX) + base + variant);
    prefabs::PlaceSceneSounds(scene, std::move(names), kMusic);
}

// Turns the data's records into levels that refer to the placed cats. The order of the records is
// kept, and each level's mask position and scale are copied with it.
std::vector<fc::Level> MakeLevels(const fc::FindCatsData& data, const Picture& picture) {
    std::map<std::string, fc::Cat*> byName;
    // If two cats had the same name, the later one would take the entry and the earlier could not
    // be reached by any level.
    for (fc::Cat* cat : picture.cats)
        byName[cat->object().name()] = cat;
    std::vector<fc::Level> levels;
    for (const fc::LevelRecord& record : data.levels) {
        fc::Level level;
        level.maskPos = {record.maskX, record.maskY, 0.0f};
        level.maskScale = {record.maskWidth, record.maskHeight, 1.0f};
        level.difficulty = fc::Level::Difficulty(record.difficulty);
        // A name without a placed cat makes at() throw std::out_of_range, so a mistake in the data
        // stops the build here instead of leaving an empty entry in a level.
        for (const std::string& name : record.cats)
            level.hiddenBunnies.emplace_back(byName.at(name));
        levels.push_back(std::move(level));
    }
    return levels;
}

engine::AnimationCurve FlyCurve(const std::vector<float>& heights) {
    engine::AnimationCurve curve;
    float last = float(heights.size() - 1);
    for (std::size_t i = 0; i < heights.size(); ++i)
        curve.AddKey({float(i) / last, heights[i]});
    curve.SmoothTangents();
    return curve;
}
}  // namespace

void BuildFindCatsScene(engine::Scene& scene) {
    const fc::FindCatsData& data = fc::FindCatsData::Packaged();
    PlaceSound(scene);
    scene.Create("GameManager").AddComponent<GameManager>();
    scene.Create("GoogleEventsManager").AddComponent<GoogleEventsManager>();

    engine::Object& holder = scene.Create("FindCatsManager");
    auto& frame = holder.AddComponent<MiniGames::MiniGameFrame>();
    frame.info = MiniGames::MiniGameInfoOf(Scenes::FindCats);
    // The frame's info is set before this call, which receives the frame. The returned pop-ups are
    // used further down for the win text, the gift bar and the home button.
    minigames::FramePopups popups = minigames::PlaceMiniGameFrame(scene, frame, {});
    // The search has no double-coins offer: its bar only shows the reward.
    frame.doubleCoins = nullptr;

    Picture picture = PlacePicture(scene, data);
    Hud hud = PlaceHud(scene);
    MagicianBunnyController& magician = PlaceMagician(scene, data);

    auto& manager = holder.AddComponent<fc::LevelManager>();
    manager.frame = frame;
    manager.giftGainController = *popups.gifts.bar;
    manager.levels = MakeLevels(data, picture);
    // The level's number can appear in two places: always on the HUD, and on the win pop-up when
    // that has such a text.
    manager.levelTexts.emplace_back(*hud.levelText->GetComponent<engine::Text>());
    if (popups.winLevel) manager.levelTexts.emplace_back(popups.winLevel);
    manager.goalText = *hud.goalText->GetComponent<engine::Text>();
    // Cats fly to the first hat position, so PlaceMagician has to keep its target at the front of
    // that list.
    manager.bunnyTarget = magician.hatPositions.front().transform;
    manager.bunniesFlyParticles = *picture.trail;
    manager.maskBackground = *picture.mask->GetComponent<engine::SpriteMask>();
    manager.mainBackground = *picture.mainBackground;
    manager.hintButton = *hud.hintButton;
    manager.adTag = *hud.adTag;
    manager.hintHand = *hud.hintHand;
    manager.bunnyFlyCurve = FlyCurve(data.tuning.bunnyFlyCurve);
    // Only the frame's own pointer was cleared above. The pop-ups still hold the bar, so the
    // manager can use it for the reward.
    if (popups.doubleCoins) manager.rewardBar = *popups.doubleCoins;
    // The callbacks belong to buttons and may outlast the manager, so they capture this reference
    // and do nothing once it is empty.
    engine::Ref<fc::LevelManager> bound(&manager);
    hud.hintButton->onClick.Connect(bound, [bound] {
        if (bound) bound->GiveHintForAd();
    });
    // Home from the win pop-up keeps the won level; the next level's button saves it too.
    popups.gifts.homeButton->onClick.Connect(bound, [bound] {
        if (bound) bound->SaveCurrentLevel();
    });
    // The camera comes after the manager, whose start places the mask that the camera measures.
    PlaceCamera(scene, data, hud);
    scenes::prefabs::PlaceMiniGameCheats(scene, scenes::prefabs::MiniGameCheats::FindCats);
}

}  // namespace scenes::findcats
