// The map's performance tester: pets it adds join the map's own list and walk, it removes from the front of that
// list, its sliders tune the map's house timings, and the map's logic grows no faster than the number of pets.
#include "diagnostics/perf/test_pets_performance.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "map/map_manager.hpp"
#include "map/room_handler.hpp"
#include "map_fixture.hpp"
#include "scenes/map/map_prefabs.hpp"

#include <gtest/gtest.h>

#include <time.h>

#include <algorithm>
#include <limits>

namespace {

class PetsPerformance : public map_testing::MapTest {
protected:
    void SetUp() override {
        MapTest::SetUp();
        Own(Pet::Breed::tigerCat);
        // The map looks through its camera, as every figure asks each frame.
        scene().Create("Main Camera").AddComponent<engine::Camera>();
        engine::Object& templates = scene().Create("Templates");
        templates.SetActive(false);
        MapPetBehaviour& pet = FigureUnstarted(Pet::Breed::tigerCat);
        pet.transform().SetParent(&templates.transform(), false);
        engine::Object& holder = scene().Create("Tester");
        tester = &holder.AddComponent<TestPetsPerformance>();
        tester->petTemplate = &pet.object();
        tester->boundsFrom = scene().Find("WalkFrom");
        tester->boundsTo = scene().Find("WalkTo");
        tester->petCountText = &holder.AddComponent<engine::Text>();
        Frames(1);
    }
    // Seconds of logic per frame with the pets walking, after they settled in: the quickest of a few runs, counted in
    // this thread's own processor time, so that other work on a busy machine neither adds to it nor takes turns away.
    double LogicSecondsPerFrame(int frames) {
        tester->StartWalk();
        Frames(5);
        double best = std::numeric_limits<double>::max();
        for (int run = 0; run < kRuns; ++run) {
            double start = ThreadSeconds();
            Frames(frames);
            best = std::min(best, ThreadSeconds() - start);
        }
        return best / frames;
    }
    static double ThreadSeconds() {
        timespec now{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
        return double(now.tv_sec) + double(now.tv_nsec) * 1e-9;
    }
    static constexpr int kRuns = 5;
    void AddUntil(int count) {
        while (tester->PetCount() < count)
            tester->AddAgent();
    }

    TestPetsPerformance* tester = nullptr;
};

TEST_F(PetsPerformance, AddedPetsJoinTheMapsListAndRemovalTakesTheFirst) {
    MapManager& map = *MapManager::instance();
    tester->RemoveAgent();
    EXPECT_EQ(tester->PetCount(), 0);
    AddUntil(3);
    EXPECT_EQ(map.pets.size(), 3u);
    EXPECT_EQ(tester->petCountText->text, "3");
    Frames(2);
    // Each copy started as a map pet of its own.
    EXPECT_EQ(map.GetActivePetsList().size(), 3u);
    engine::Ref<engine::Component> first = map.pets.front();
    tester->RemoveAgent();
    Frames(1);
    EXPECT_FALSE(first);
    EXPECT_EQ(tester->petCountText->text, "2");
}

TEST_F(PetsPerformance, TheThirdSliderSetsHowLongAnOpenedHouseWaitsBeforeItClosesByItself) {
    MapManager& map = *MapManager::instance();
    engine::Object& holder = scene().Create("Sliders");
    tester->sliderHouseCloseTimer = &holder.AddComponent<engine::Slider>();
    tester->sliderHouseCloseTimer->maxValue = 10.0f;
    tester->Start();
    tester->sliderHouseCloseTimer->SetValue(1.5f);
    EXPECT_FLOAT_EQ(map.closeHouseTimer, 1.5f);
    scenes::map::PlaceHouses(scene());
    engine().FlushWakes();
    Frames(2);
    RoomHandler* house = nullptr;
    for (RoomHandler* each : engine().FindAll<RoomHandler>(false))
        if (each->room == RoomsEnum::CatsRoom) house = each;
    ASSERT_NE(house, nullptr);
    // The map is already diving into another house: this one opens its curtain, and no dive takes the player away.
    map.isEnteringRoom = true;
    house->HouseClicked();
    EXPECT_TRUE(house->isSelected);
    Run(1.3);
    EXPECT_TRUE(house->isSelected);
    Run(0.4);
    EXPECT_FALSE(house->isSelected) << "the house closed by itself";
}

// Ten times the pets cost somewhat more than ten times the logic (each walker's crowd looks at its neighbours, and
// there are more of them), measured at 11 to 13 times; a cost that grew with the square of the count would be a
// hundred times.
TEST_F(PetsPerformance, TwoHundredPetsCostAtMostFifteenTimesTheLogicOfTwenty) {
    constexpr int kFrames = 40;
    AddUntil(20);
    double twenty = LogicSecondsPerFrame(kFrames);
    AddUntil(200);
    double two_hundred = LogicSecondsPerFrame(kFrames);
    RecordProperty("ratio", std::to_string(two_hundred / twenty));
    std::printf("map logic per frame: 20 pets %.3f ms, 200 pets %.3f ms, ratio %.2f\n", twenty * 1e3, two_hundred * 1e3,
                two_hundred / twenty);
    EXPECT_LE(two_hundred, 15 * twenty);
}

}  // namespace
