// Scene singletons: the first object registers, later copies remove themselves, and only the registered object's
// destruction clears the instance.
#include "framework/core/mono_singleton.hpp"

#include "support/engine_test.hpp"

namespace {
// Checks which object holds a singleton's instance when several copies are created. FlushWakes
// runs the pending Awakes, where the first object registers, and a frame later a copy is gone from
// its scene. ShopController ends with its scene, while GameManager also asks the engine to keep
// its object across loads.
class ShopController : public MonoSingleton<ShopController> {};
class GameManager : public MonoSingleton<GameManager> {
public:
    void Awake() override {
        MonoSingleton::Awake();
        // The base's Awake decides registered(), so it runs first. Without this return a copy
        // would be kept across loads too.
        if (!registered()) return;
        engine::Engine::Current().DontDestroyOnLoad(object());
    }
};

class Singletons : public testing_support::EngineTest {};
}  // namespace

TEST_F(Singletons, SecondCopyInTheSceneRemovesItselfAndLeavesTheFirst) {
    auto& first = scene().Create("Shop").AddComponent<ShopController>();
    scene().Create("Shop copy").AddComponent<ShopController>();
    engine().FlushWakes();
    Frames(1);
    EXPECT_EQ(ShopController::instance(), &first);
    EXPECT_EQ(scene().Find("Shop copy"), nullptr);
    // The scene unloading takes the registered one with it.
    engine().RegisterScene("Map", 1, [](engine::Scene&) {});
    engine().LoadScene("Map");
    EXPECT_EQ(ShopController::instance(), nullptr);
}

TEST_F(Singletons, KeptAcrossLoadsSurvivesTheCopyOfEveryLaterScene) {
    engine().RegisterScene("Intro", 0,
                           [](engine::Scene& intro) { intro.Create("GameManager").AddComponent<GameManager>(); });
    engine().LoadScene("Intro");
    engine().FlushWakes();
    GameManager* first = GameManager::instance();
    ASSERT_NE(first, nullptr);
    for (int i = 0; i < 2; ++i) {
        engine().LoadScene("Intro");
        engine().FlushWakes();
        Frames(1);
        EXPECT_EQ(GameManager::instance(), first);
    }
    // The search covers the active scene, where the copy was created; the kept object is no longer
    // part of it.
    EXPECT_EQ(engine().activeScene().Find("GameManager"), nullptr);
}
