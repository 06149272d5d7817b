// The map's performance tester: pets it adds join the map's own list and walk, it removes from the front of that
// list, its sliders tune the map's house timings, and the crowd's work grows no faster than the number of pets.
#include "diagnostics/perf/test_pets_performance.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/navigation/nav_world.hpp"
#include "engine/render/camera.hpp"
#include "engine/ui/slider.hpp"
#include "engine/ui/text.hpp"
#include "map/map_manager.hpp"
#include "map/room_handler.hpp"
#include "map_fixture.hpp"
#include "scenes/map/map_prefabs.hpp"
#include "support/baked_rig.hpp"

#include <gtest/gtest.h>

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
    // The navigation's work per frame with the pets walking, after they settled in: how many pets the crowd moved and
    // how many neighbours they steered round. Counted, not timed, it is the same on any machine, however busy.
    double CrowdWorkPerFrame(int frames) {
        tester->StartWalk();
        Frames(5);
        long work = 0;
        for (int frame = 0; frame < frames; ++frame) {
            Frames(1);
            for (const engine::Ref<engine::Component>& listed : MapManager::instance()->pets)
                if (auto* pet = dynamic_cast<MapPetBehaviour*>(listed.get()); pet && pet->agent) {
                    if (const dtCrowdAgent* crowd = engine::NavWorld::Get().CrowdAgent(*pet->agent))
                        work += 1 + crowd->nneis;
                    else if (pet->agent->isActiveAndEnabled())
                        ++stranded;
                }
        }
        return double(work) / frames;
    }
    // Frames in which a pet that means to walk found no place in the crowd.
    int stranded = 0;
    // Each new pet stands on a place of its own on the walkable floor, in rows across the walk bounds.
    void AddUntil(int count) {
        while (tester->PetCount() < count) {
            int place = tester->PetCount();
            tester->petTemplate->transform().SetPosition(
                {kLeft + kAcross * float(place % kPerRow), 0, kBack + kDeep * float(place / kPerRow)});
            tester->AddAgent();
        }
    }
    static constexpr int kPerRow = 20;
    static constexpr float kLeft = -14.25f, kAcross = 1.5f, kBack = -2.7f, kDeep = 0.6f;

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

// Ten times the pets cost somewhat more than ten times the work (each walker steers round its neighbours, and there
// are more of them close by); a cost that grew with the square of the count would be a hundred times. Every pet
// stands on the walkable floor and joins the crowd.
TEST_F(PetsPerformance, TwoHundredPetsCostAtMostFifteenTimesTheCrowdWorkOfTwenty) {
    constexpr int kFrames = 40;
    AddUntil(20);
    double twenty = CrowdWorkPerFrame(kFrames);
    AddUntil(200);
    double two_hundred = CrowdWorkPerFrame(kFrames);
    EXPECT_EQ(stranded, 0) << "every pet that walks has its place in the crowd";
    RecordProperty("ratio", std::to_string(two_hundred / twenty));
    EXPECT_LE(two_hundred, 15 * twenty) << twenty << " and " << two_hundred;
}

// The Animate button picks among these for any pet on the map, so every species' rig has each of them.
TEST(PetsPerformanceAnimations, EveryAnimationTheTesterPicksIsInEveryPetsRig) {
    for (const char* rig : {"cat", "horse", "bear"}) {
        std::shared_ptr<engine::SkeletonData> data = testing_support::BakedRig(rig);
        ASSERT_TRUE(data) << rig;
        for (const char* animation : TestPetsPerformance::animations)
            EXPECT_NE(data->FindAnimation(animation), nullptr) << rig << " " << animation;
    }
}

}  // namespace
