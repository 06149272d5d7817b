// The raccoon: whether it comes at all, the gait it shows for its heading, idle pets it sends out of its way, the
// trashcan's rattle and laugh, and its runs past the cats room's window with their growing waits.
#include "engine/core/object.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tween.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "map/raccoon/racoon_behaviour.hpp"
#include "map/raccoon/racoon_room_controller.hpp"
#include "map/raccoon/trashcan_controller.hpp"
#include "map_fixture.hpp"
#include "scenes/map/map_prefabs.hpp"
#include "shell/animation/animations_controller.hpp"

namespace map_testing {
namespace {

using Heading = RacoonBehaviour::WalkDirection;
using Gait = RacoonBehaviour::WalkTypeEnum;

class Racoon : public MapTest {
protected:
    // Wakes are flushed before the search, so the raccoon handed back has had its wake-up run. The
    // caller relies on the prefab holding at least one raccoon, since the front of an empty result
    // is not checked for.
    RacoonBehaviour& Place() {
        scenes::map::PlaceRaccoon(scene());
        engine().FlushWakes();
        auto racoons = engine().FindAll<RacoonBehaviour>(true);
        return *racoons.front();
    }
    TrashcanController& Trashcan() { return *engine().FindAll<TrashcanController>(true).front(); }
    // Taps the trashcan `count` times a second apart and counts the laughs heard.
    int LaughsOf(int count) {
        // The laugh is read from the can's second audio source straight after each tap, before
        // time moves on. A laugh still sounding from the tap before would count again, so the
        // second between taps also keeps the samples apart.
        int laughs = 0;
        for (int i = 0; i < count; ++i) {
            Trashcan().PlayClickAnim();
            engine::AudioSource* laugh = Trashcan().animControl->audioSources[1].get();
            if (laugh->isPlaying()) ++laughs;
            Run(1.0);
        }
        return laughs;
    }
};

TEST_F(Racoon, HeadingsAndGaitsNameTheWalkAnimation) {
    struct Case {
        glm::vec3 velocity;
        Heading heading;
    };
    // Positive z is back and negative z is front. Sideways movement wins before it is the larger
    // part: x of 0.7 against z of 1 already reads as side, while 0.5 against 1 still keeps the z
    // heading.
    for (Case c : {Case{{1, 0, 0}, Heading::side}, Case{{0, 0, 1}, Heading::back}, Case{{0, 0, -1}, Heading::front},
                   Case{{0.7f, 0, 1}, Heading::side}, Case{{0.5f, 0, -1}, Heading::front}})
        EXPECT_EQ(RacoonBehaviour::HeadingOf(c.velocity), c.heading) << c.velocity.x << "," << c.velocity.z;
    EXPECT_EQ(RacoonBehaviour::WalkAnimationName(Heading::side, Gait::Walk), "sideWalk");
    EXPECT_EQ(RacoonBehaviour::WalkAnimationName(Heading::back, Gait::Run), "backRun");
    EXPECT_EQ(RacoonBehaviour::WalkAnimationName(Heading::front, Gait::Crawl), "frontCrawl");
}

TEST_F(Racoon, StaysAwayUntilTheCatsRoomHasBeenEnteredAndTheCanStillRattles) {
    RacoonBehaviour& racoon = Place();
    Frames(2);
    EXPECT_FALSE(racoon.object().activeSelf());
    // Nine taps are enough to mean something: at one laugh in three, nine silent taps in a row
    // would happen by luck only about once in 38 tries.
    EXPECT_EQ(LaughsOf(9), 0) << "no raccoon, no laugh";
}

TEST_F(Racoon, JumpsInWhereTheCanIgnoresTapsAndThenLaughsAboutOneTapInThree) {
    SavedStats::SetStat("cats_room_enter_times", 1);
    RacoonBehaviour& racoon = Place();
    Frames(2);
    // Activated and reset by hand, so the test does not depend on whether the raccoon chose to
    // show itself in the first frames.
    racoon.object().SetActive(true);
    racoon.ResetBehaviour();
    racoon.StartTrashcanJumpSequence4();
    EXPECT_TRUE(Trashcan().jumpSequenceIsPlaying);
    Frames(1);
    engine::PointerEventData tap;
    // The tap goes through OnPointerClick because that is the path which refuses taps during the
    // jump. LaughsOf calls PlayClickAnim directly and so passes by that check.
    Trashcan().OnPointerClick(tap);
    EXPECT_FALSE(Trashcan().animControl->IsAnimationPlaying(1, "click")) << "taps wait for the lid";
    // Both conditions are needed before tapping again: the raccoon inside and the jump sequence
    // over. If they are not met within 3 seconds the test stops, as the checks below would mean
    // nothing.
    ASSERT_TRUE(RunUntil([&] { return racoon.IsInTrashcan() && !Trashcan().jumpSequenceIsPlaying; }, 3));
    Trashcan().OnPointerClick(tap);
    EXPECT_TRUE(Trashcan().animControl->IsAnimationPlaying(1, "click"));
    int laughs = LaughsOf(60);
    // Sixty taps at one in three give about 20 laughs with a standard deviation of about 3.7, so
    // the passing range of 9 to 34 reaches roughly three deviations or more to each side and a
    // chance failure is rare.
    EXPECT_GT(laughs, 8);
    EXPECT_LT(laughs, 35);
}

TEST_F(Racoon, SendsIdlePetsCloserThanItsReachRoaming) {
    SavedStats::SetStat("cats_room_enter_times", 1);
    Own(Pet::Breed::tigerCat);
    Own(Pet::Breed::lynxCat);
    Own(Pet::Breed::leopardCat);
    RacoonBehaviour& racoon = Place();
    // The two idle pets bracket the reach: 1.6 away must react and 1.7 away must not. The third
    // stands well inside it but is already roaming.
    MapPetBehaviour& near = Figure(Pet::Breed::tigerCat, {1.6f, 0, 0});
    MapPetBehaviour& far = Figure(Pet::Breed::lynxCat, {-1.7f, 0, 0});
    MapPetBehaviour& roaming = Figure(Pet::Breed::leopardCat, {0, 0, 1.0f});
    Frames(2);
    racoon.object().SetActive(true);
    racoon.ResetBehaviour();
    for (MapPetBehaviour* pet : {&near, &far, &roaming}) {
        Hold(*pet);
        MapPetBehaviourTest::Idle(*pet);
        pet->performingSpecialAction = false;
    }
    // The pets have been live for two frames, so they are put back on their exact distances; only
    // a tenth of a unit separates a pet in reach from one out of it.
    near.transform().SetPosition({1.6f, 0, 0});
    far.transform().SetPosition({-1.7f, 0, 0});
    roaming.transform().SetPosition({0, 0, 1.0f});
    roaming.currentState = MapPetBehaviour::MapPetState::Roaming;
    racoon.transform().SetPosition({0, 0, 0});
    racoon.WalkToTarget({8, 0, 0}, Gait::Walk, true, nullptr);
    ASSERT_TRUE(RunUntil([&] { return racoon.isWalking; }, 1));
    // While the test waited for the walk to begin, the raccoon may have moved towards x = 8,
    // nearer to one pet and farther from the other. Back at the origin the distances are 1.6 and
    // 1.7 again, and a single frame follows so that little of that is lost.
    racoon.transform().SetPosition({0, 0, 0});
    Frames(1);
    EXPECT_EQ(near.currentState, MapPetBehaviour::MapPetState::Roaming);
    EXPECT_EQ(far.currentState, MapPetBehaviour::MapPetState::Idling);
    EXPECT_EQ(roaming.currentState, MapPetBehaviour::MapPetState::Roaming);
}

class RacoonWindow : public MapTest {
protected:
    RacoonRoomController& Window() {
        engine::Object& holder = scene().Create("RacoonOutside");
        engine::Object& figure = scene().Create("Figure", &holder.transform());
        figure.AddComponent<engine::SkeletonAnimation>("raccoon").initialSkin = "walker";
        auto& window = holder.AddComponent<RacoonRoomController>();
        window.animControl = &figure.AddComponent<AnimationsController>();
        window.visualTransform = &figure;
        window.sequenceDelayRange = {10, 20};
        window.walkDuration = 0.5f;
        // Wakes are flushed only after the figure, delays and walk time are filled in, so the
        // controller wakes with its fields set.
        engine().FlushWakes();
        return window;
    }
};

TEST_F(RacoonWindow, NeverOnTheFirstVisitAndEachLaterWaitLonger) {
    SavedStats::SetStat("cats_room_enter_times", 1);
    for (int visit = 0; visit < 8; ++visit) {
        RacoonRoomController& window = Window();
        Frames(1);
        EXPECT_FALSE(window.IsInvoking()) << "the first visit is the raccoon's to watch";
        EXPECT_FALSE(window.visualTransform->activeSelf());
    }
    SavedStats::SetStat("cats_room_enter_times", 2);
    RacoonRoomController& window = Window();
    Frames(1);
    // Drops whatever the controller scheduled for itself on starting, so that only the runs begun
    // below can show the figure.
    window.CancelInvoke();
    // Each run waits the number of runs so far, plus one, times a fresh wait of 10 to 20 s.
    for (int run = 0; run < 3; ++run) {
        window.sequencesPlayed = run;
        window.StartSequence();
        double least = 10.0 * (run + 1);
        // Run 2 has a least wait of 10 * 3 = 30 s, so the figure must still be hidden at 29.9 s.
        // The longest wait is twice the least, 60 s, and the further 30.3 s allowed below end at
        // 60.2 s, just past it.
        Run(least - 0.1);
        EXPECT_FALSE(window.visualTransform->activeSelf()) << "run " << run << " came too early";
        EXPECT_TRUE(RunUntil([&] { return window.visualTransform->activeSelf(); }, least + 0.3))
            << "run " << run << " came too late";
        window.CancelInvoke();
        // The walk may still be under way when the figure is first seen. Its calls and tweens are
        // stopped and the figure hidden, or they could reach into the next run's early check.
        engine::tween::Cancel(window.object());
        window.visualTransform->SetActive(false);
    }
}

}  // namespace
}  // namespace map_testing
