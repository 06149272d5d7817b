/*
 * Loads the search scene at a chosen saved level and gives the tests short ways to reach its
 * singletons and to find cats by playing time forward.
 */
#include "find_cats_fixture.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "scenes/minigames/findcats/find_cats_scene.hpp"

#include <gtest/gtest.h>

namespace findcats_testing {
namespace fc = MiniGames::FindCats;

void FindCatsTest::Enter(int savedLevel) {
    // The stat is stored before the scene loads, so the level starts from it.
    SavedStats::SetStat(fc::LevelManager::LEVEL_STAT, savedLevel);
    std::string name(SceneName(Scenes::FindCats));
    engine().RegisterScene(name, int(Scenes::FindCats), scenes::findcats::BuildFindCatsScene);
    engine().LoadScene(name);
    Frames(2);
}

fc::LevelManager& FindCatsTest::Manager() const {
    return *fc::LevelManager::instance();
}

fc::CameraMovementController& FindCatsTest::Camera() const {
    return *fc::CameraMovementController::instance();
}

MagicianBunnyController& FindCatsTest::Magician() const {
    return *MagicianBunnyController::instance();
}

fc::Cat& FindCatsTest::CatNamed(const std::string& name) {
    for (fc::Cat* cat : engine().FindAll<fc::Cat>(true))
        if (cat->object().name() == name) return *cat;
    throw std::runtime_error("no cat " + name);
}

void FindCatsTest::Find(fc::Cat& cat) {
    cat.Tapped();
    Run(kToTheHat);
}

void FindCatsTest::FindAll() {
    // Works on a copy of the list, so changes to the manager's own list while cats land do not
    // disturb the loop, and references that have become empty are skipped.
    auto cats = Manager().bunniesInLevel;
    for (auto& cat : cats)
        if (cat) Find(*cat);
}

}  // namespace findcats_testing
