/*
 * Checks the town picture and those who act in it: how sprites are given depth, names and
 * colliders, how pieces react to a press, how the camera follows a finger, and how the magician
 * idles, scales and dresses. Some tests build small hierarchies of their own inside the loaded
 * scene and call the setters by hand, while others drive the scene's camera and magician. Depths
 * are compared in world space, and sounds are counted from a noted moment on, so earlier ones do
 * not interfere.
 */
#include "Scripts/MiniGames/FindCats/clickable.hpp"
#include "Scripts/MiniGames/FindCats/find_cats_pets_skin_controller.hpp"
#include "Scripts/MiniGames/FindCats/picture_setters.hpp"
#include "engine/audio/audio.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/input/input.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "find_cats_fixture.hpp"
#include "scenes/minigames/findcats/find_cats_scene.hpp"
#include "scenes/prefabs/pet_rig.hpp"
#include "shell/animation/animations_controller.hpp"

#include <cmath>
#include <set>

namespace {
namespace fc = MiniGames::FindCats;
using findcats_testing::FindCatsTest;

class FindCatsPictureTest : public FindCatsTest {
protected:
    // How many clips whose names start with `prefix` started at or after `since`.
    int HeardStarting(std::string_view prefix, double since) {
        int count = 0;
        for (const auto& heard : engine().Get<engine::Audio>().heard())
            if (heard.time >= since && heard.clip.starts_with(prefix)) ++count;
        return count;
    }
};

TEST_F(FindCatsPictureTest, ThePictureSetterPreparesEverySpriteOnceAndLeavesTheRestAlone) {
    Enter(0);
    engine::Object& root = scene().Create("Root");
    auto& setter = root.AddComponent<fc::SpritePositionSetter>();
    engine::Object& group = root.CreateChild("Group");
    // A parent away from the origin shows that the depth given to the piece is its world position,
    // not an offset from the group.
    group.transform().SetPosition({1.0f, 2.0f, 3.0f});
    engine::Object& house = group.CreateChild("Piece");
    auto& picture = house.AddComponent<engine::SpriteRenderer>();
    picture.sprite = engine::Sprites::Find("fc-house-1");
    picture.sortingOrder = 200;
    house.transform().SetLocalScale({0.8f, 0.8f, 5.0f});
    engine::Object& ground = root.CreateChild("Ground");
    ground.AddComponent<engine::SpriteRenderer>().sortingOrder = 0;
    engine::Object& blank = root.CreateChild("Blank");
    blank.AddComponent<engine::SpriteRenderer>();
    engine().FlushWakes();
    setter.Prepare();
    // The second call must find the piece already prepared. Without that check it would gain a
    // second collider and a second Clickable.
    setter.Prepare();
    EXPECT_EQ(house.name(), "fc-house-1");
    // Depth follows the sorting order in steps of 0.00001 towards the negative side: 200 gives
    // -0.002, and the ground's order of 0 gives 0.
    EXPECT_NEAR(house.transform().position().z, -0.002f, 1e-6f);
    EXPECT_FLOAT_EQ(house.transform().localScale().z, 1.0f);
    EXPECT_FLOAT_EQ(house.transform().localScale().x, 0.8f);
    EXPECT_EQ(picture.maskInteraction, engine::MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(house.GetComponents<engine::PolygonCollider2D>().size(), 1u);
    EXPECT_EQ(house.GetComponents<fc::Clickable>().size(), 1u);
    EXPECT_FLOAT_EQ(ground.transform().position().z, 0.0f);
    // The group has no sprite: it keeps its place and name, and what lies below it is still prepared.
    EXPECT_EQ(group.name(), "Group");
    EXPECT_FLOAT_EQ(group.transform().position().z, 3.0f);
    EXPECT_FALSE(group.GetComponent<fc::Clickable>());
    // A renderer without a sprite keeps its name.
    EXPECT_EQ(blank.name(), "Blank");
}

TEST_F(FindCatsPictureTest, TheBackdropLiesInDepthByHierarchyOrderAndIsNamedAfterItsPictures) {
    Enter(0);
    engine::Object& root = scene().Create("Layer");
    root.transform().SetLocalScale({2.0f, 2.0f, 7.0f});
    auto& setter = root.AddComponent<fc::ChildPositionSetter>();
    engine::Object& first = root.CreateChild("First");
    engine::Object& inner = first.CreateChild("Inner");
    engine::Object& second = root.CreateChild("Second");
    second.transform().SetPosition({3.0f, 4.0f, 9.0f});
    auto& picture = second.AddComponent<engine::SpriteRenderer>();
    picture.sprite = engine::Sprites::Find("fc-sun");
    auto& names = second.AddComponent<fc::NameSetter>();
    engine().FlushWakes();
    // Both setters are called directly, so the result does not depend on a frame being played.
    setter.Update();
    names.Update();
    // The object first, then depth first: root 0, First 1, Inner 2, Second 3.
    EXPECT_NEAR(root.transform().position().z, 0.0f, 1e-7f);
    // Inner is number 2 in the walk, hence 2 times -0.00001. The value is its world depth, so
    // neither the parent's own depth nor the root's scale may add to it.
    EXPECT_NEAR(inner.transform().position().z, -0.00002f, 1e-7f);
    EXPECT_NEAR(second.transform().position().z, -0.00003f, 1e-7f);
    EXPECT_FLOAT_EQ(second.transform().position().x, 3.0f);
    EXPECT_FLOAT_EQ(root.transform().localScale().z, 1.0f);
    EXPECT_FLOAT_EQ(root.transform().localScale().x, 2.0f);
    EXPECT_EQ(second.name(), "fc-sun");
    // First has neither a picture nor a NameSetter, so its name stays.
    EXPECT_EQ(first.name(), "First");
}

TEST_F(FindCatsPictureTest, APieceBouncesAndSoundsOncePerBounceAndNotWhileTheCameraMovesItself) {
    Enter(0);
    engine::Object& piece = scene().Create("Bush");
    auto& clickable = piece.AddComponent<fc::Clickable>();
    clickable.soundName = "leaves";
    engine::Object& plain = scene().Create("Grass");
    auto& quiet = plain.AddComponent<fc::Clickable>();
    engine().FlushWakes();
    Frames(1);
    engine::PointerEventData event;
    // Taken just before the press, so that HeardStarting() leaves out what was played earlier.
    double since = engine::Time::unscaledTime();
    clickable.OnPointerDown(event);
    // The press is held long enough for the piece to shrink to 0.9 of its size; it returns to 1
    // after the release.
    Run(0.3);
    EXPECT_NEAR(piece.transform().localScale().x, 0.9f, 0.01f);
    clickable.OnPointerUp(event);
    EXPECT_EQ(HeardStarting("JQV-findCats-leaves-0", since), 1);
    // Pressed again before the bounce is over: no second sound.
    Frames(1);
    since = engine::Time::unscaledTime();
    clickable.OnPointerDown(event);
    clickable.OnPointerUp(event);
    EXPECT_EQ(HeardStarting("JQV-findCats", since), 0);
    // Lets the bounce finish, after which the piece is back at full size.
    Run(0.3);
    EXPECT_NEAR(piece.transform().localScale().x, 1.0f, 0.01f);
    since = engine::Time::unscaledTime();
    quiet.OnPointerDown(event);
    quiet.OnPointerUp(event);
    EXPECT_EQ(HeardStarting("Click", since), 1) << "a plain piece plays a variant of the click";
    Run(0.3);
    // The same press that sounded before must now stay silent, because the camera is holding
    // input.
    Camera().blockInput = true;
    since = engine::Time::unscaledTime();
    clickable.OnPointerDown(event);
    clickable.OnPointerUp(event);
    EXPECT_EQ(HeardStarting("JQV-findCats", since), 0);
}

TEST_F(FindCatsPictureTest, AFingerDragsTheTownAndTheCameraStaysInsideTheUncoveredPart) {
    Enter(0);
    Run(0.5);
    float start = Camera().transform().position().x;
    glm::vec2 at{640.0f, 360.0f};
    engine::Input::FeedPointer(0, at, true);
    // The finger needs a frame at its starting point, so that the moves below are measured from
    // there.
    Frames(1);
    for (int i = 0; i < 10; ++i) {
        at.x -= 20.0f;
        engine::Input::FeedPointer(0, at, true);
        Frames(1);
    }
    float dragged = Camera().transform().position().x - start;
    // Ten moves of 20 pixels to the left make 200 pixels, and the camera travels the other way, to
    // the right, by that distance times the sensitivity.
    EXPECT_NEAR(dragged, 200.0f * Camera().cameraSensitivityAndroid, 0.05f) << "the picture follows the finger";
    engine::Input::FeedPointer(0, at, false);
    Run(1.0);
    EXPECT_GT(Camera().transform().position().x, start + dragged) << "it glides on";
    // A long drag stops at the edge of the mask.
    for (int i = 0; i < 80; ++i) {
        // Eighty moves of 30 pixels make 2400, twelve times the first drag. The pointer leaves the
        // screen on the way, with x falling below zero.
        at.x -= 30.0f;
        engine::Input::FeedPointer(0, at, true);
        Frames(1);
    }
    engine::Input::FeedPointer(0, at, false);
    Run(2.0);
    // The right limit is the uncovered part's position plus its width and padding. It is met by
    // the camera's position plus GetCamOffset(), not by the camera's position itself.
    float edge = Manager().GetCameraPosX() + Manager().GetBackgroundWidth() + Camera().rightBackgroundWidthPadding;
    EXPECT_NEAR(Camera().transform().position().x + Camera().GetCamOffset(), edge, 0.01f);
    // At the right edge there is nothing further to scroll to on that side, so just the left arrow
    // remains.
    EXPECT_FALSE(Camera().rightArrow->activeSelf());
    EXPECT_TRUE(Camera().leftArrow->activeSelf());
}

TEST_F(FindCatsPictureTest, TheMagicianNeverIdlesTheSameWayTwiceInARowAndShrinksOnWiderScreens) {
    Enter(0);
    Run(10.0);
    std::string playing = Magician().animationsController->GetCurrentAnimationName(0);
    EXPECT_EQ(playing.rfind("adult00minigameFinderIdle", 0), 0u) << playing;
    std::set<int> kinds;
    int last = Magician().previousIndex;
    // Idles are drawn directly, without playing frames. In 200 draws a kind that can be picked is
    // all but certain to appear, so the set must hold exactly 1, 2 and 3.
    for (int i = 0; i < 200; ++i) {
        Magician().LoopIdleAnimations();
        EXPECT_NE(Magician().previousIndex, last);
        last = Magician().previousIndex;
        kinds.insert(last);
    }
    EXPECT_EQ(kinds, (std::set<int>{1, 2, 3}));
    // A performance holds the idles back until it is over.
    Magician().PlayAnimation("Magic", false);
    int held = Magician().previousIndex;
    // While the performance runs this call picks nothing, so previousIndex keeps its value.
    Magician().LoopIdleAnimations();
    EXPECT_EQ(Magician().previousIndex, held);
    Run(1.5);
    EXPECT_FALSE(Magician().doNotIdle);
    for (float aspect : {4.0f / 3.0f, 16.0f / 9.0f, 22.0f / 9.0f}) {
        Magician().AdjustScaleToAspect(aspect);
        // The scale shrinks with the root of the aspect: at 16:9 the root is 4/3, so the magician
        // stands at three quarters of baseScale.
        EXPECT_FLOAT_EQ(Magician().transform().localScale().x, Magician().baseScale / std::sqrt(aspect));
    }
}

TEST_F(FindCatsPictureTest, TheMagicianIsThePetInItsOwnLookWearingTheMagiciansOutfit) {
    Enter(0);
    struct Case {
        const char* skin;
        const char* rig;
    } cases[] = {{"lynxCatAdult", "cat"}, {"zebraHorseAdult", "horse"}, {"brownBearAdult", "bear"}};
    for (const Case& c : cases) {
        EXPECT_EQ(scenes::prefabs::PetRigForSkin(c.skin), c.rig);
        engine::Object& pet = scene().Create(c.skin);
        // The pet stays inactive until its skin name and skeleton list are filled in. The outfit
        // is checked straight after activation, without a frame in between.
        pet.SetActive(false);
        auto& skeleton = pet.AddComponent<engine::SkeletonAnimation>(c.rig);
        auto& dress = pet.AddComponent<FindCatsPetsSkinController>();
        dress.defaultPetSkin = c.skin;
        dress.skeletonAnimationList.emplace_back(&skeleton);
        pet.SetActive(true);
        const engine::Skin* worn = skeleton.skeleton().skin();
        ASSERT_TRUE(worn) << c.skin;
        EXPECT_EQ(worn->name(), "Magician");
        const engine::SlotData* hat = skeleton.data().FindSlot("hat");
        ASSERT_TRUE(hat);
        // An attachment is looked up by slot index and name together, so the slot has to be found
        // first.
        const engine::Attachment* top = worn->GetAttachment(hat->index, "hat");
        ASSERT_TRUE(top) << c.skin;
        EXPECT_EQ(top->spriteName, "fc-magician-hat");
        // The pet's own look is kept under the outfit.
        auto own = skeleton.data().FindSkin(c.skin);
        ASSERT_TRUE(own);
        const engine::SlotData* head = skeleton.data().FindSlot("head");
        ASSERT_TRUE(head);
        const engine::Attachment* mine = own->GetAttachment(head->index, "head");
        const engine::Attachment* shown = worn->GetAttachment(head->index, "head");
        ASSERT_TRUE(mine && shown);
        // The worn skin combines two looks: the hat comes from the outfit, while the head must
        // show the same sprite as the pet's own skin.
        EXPECT_EQ(shown->spriteName, mine->spriteName) << c.skin;
        // Each rig needs its own copy of these clips, since an animation is looked up in the data
        // of the skeleton that plays it. Idle1 to Idle3 match the indices the idle test expects.
        for (const char* name : {"Idle1", "Idle2", "Idle3", "Hint", "Magic", "Happy1"})
            EXPECT_TRUE(skeleton.data().FindAnimation(std::string("adult00minigameFinder") + name)) << c.rig << name;
    }
}

}  // namespace
