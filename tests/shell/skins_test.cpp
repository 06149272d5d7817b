// The UI animation controller, the mini-game skin controller, clothes items and the skeleton decorations, on the
// baked pets and on a tiny rig made here.
#include "economy/gifts/gift_progress_handler_controller.hpp"
#include "engine/core/engine.hpp"
#include "engine/render/sprite.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/rigs.hpp"
#include "engine/ui/canvas.hpp"
#include "engine/ui/ui_objects.hpp"
#include "shell/animation/animations_controller_ui.hpp"
#include "shell/animation/skeleton_controls.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/skins/animations_looper.hpp"
#include "shell/skins/base_pets_skin_controller.hpp"
#include "shell/skins/blink.hpp"
#include "shell/skins/skeleton_decorations.hpp"
#include "shell/skins/skeleton_slot_attachment.hpp"
#include "shell_fixture.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Bones and slots without pictures: a tinted slot that "idle1" keys red, and numbered animations of 0.5 s.
constexpr const char* kTinyRig = R"(
bone root
bone arm parent=root len=0.2
slot tint bone=arm
skin tigerCatAdult
skin lionCatChild
anim idle1 0.5
  rotate arm 0:0 0.5:10
  color tint 0:ff0000ff 0.5:ff0000ff
anim idle2 0.5
  rotate arm 0:0 0.5:-10
  color tint 0:ff0000ff 0.5:ff0000ff
anim base1 0.5
  rotate arm 0:0 0.5:10
anim base2 0.5
  rotate arm 0:0 0.5:20
anim base3 0.5
  rotate arm 0:0 0.5:30
anim 06age 1
  scale root 0:1 1:1.2
)";

// Adds the tiny rig to the shared rigs under the name "tiny", so a test can ask for it just as it
// asks for the baked "cat". It has one adult and one child skin and short animations, which keeps
// the expected times easy to work out.
class SkinsTest : public shell_testing::ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        auto rig = engine::rig::Parse(engine::rig::Split(kTinyRig, "tiny.rig"), "tiny").rig;
        rig->name = "tiny";
        // Registered before any skeleton is made, since skeletons look their rig up by name.
        engine::Rigs::Add(rig);
    }
    void TearDown() override {
        ShellTest::TearDown();
        // The rigs are shared by the whole program, so they are forgotten only after the engine
        // and its skeletons are gone. The name of the previous room is static too and would carry
        // over into the next test.
        engine::Rigs::Forget();
        ScenesManagement::previousRoomName.clear();
    }

    // The scene changer that tells which pet was brought.
    ScenesManagement& Scenes() {
        // Made once per scene and then reused, so the cases of one test share a single changer and
        // merely set its fields anew.
        if (!ScenesManagement::instance()) scene().Create("ScenesManagement").AddComponent<ScenesManagement>();
        // The instance is dereferenced on the next line, so a changer that was just added has to
        // wake first.
        engine().FlushWakes();
        return *ScenesManagement::instance();
    }

    // With `active` false the skeleton stays asleep, which lets a test swap its rig before it is
    // set up. The skin is given before the wake in either case.
    engine::SkeletonAnimation& World(const std::string& rig, const std::string& skin, bool active = true) {
        engine::Object& holder = scene().Create(rig);
        holder.SetActive(active);
        auto& skeleton = holder.AddComponent<engine::SkeletonAnimation>(rig);
        skeleton.initialSkin = skin;
        return skeleton;
    }

    // Puts the controller on the same element as its skeleton graphic, where it finds it by
    // itself. The voice source is added before the wake, and one test reads it back as the first
    // of the list.
    AnimationsControllerUI& UiCat() {
        engine::Canvas& canvas = engine::CreateCanvas(scene(), "Canvas");
        engine::RectTransform& element = engine::CreateElement(canvas, "Preview", {200, 200});
        auto& graphic = element.object().AddComponent<engine::SkeletonGraphic>("cat");
        graphic.initialSkin = "tigerCatAdult";
        auto& controller = element.object().AddComponent<AnimationsControllerUI>();
        controller.audioSources.emplace_back(Source("Preview voice"));
        engine().FlushWakes();
        return controller;
    }
};

TEST_F(SkinsTest, UiControllerSetsUpLazilyAndKeepsARunningRequest) {
    AnimationsControllerUI& cat = UiCat();
    EXPECT_FLOAT_EQ(cat.GetTimeScale(), 1.0f) << "a first call finds the skeleton";
    cat.SetTimeScale(3.0f);
    EXPECT_FLOAT_EQ(cat.GetTimeScale(), 1.0f);
    // Back to normal speed, so the waits below are plain seconds whatever the request for 3 did.
    cat.SetTimeScale(1.0f);

    int first = 0;
    int second = 0;
    cat.SetAnimation("adult00idle1", 0).SetOnComplete([&](engine::TrackEntry&) { ++first; });
    // The address is kept to tell an entry that goes on running from a new one with the same name.
    engine::TrackEntry* entry = cat.currentAnimation.get();
    cat.SetAnimation("adult00idle1", 0).SetOnComplete([&](engine::TrackEntry&) { ++second; });
    EXPECT_EQ(cat.currentAnimation.get(), entry) << "a running request is not restarted";
    // The wait takes in the end of the idle once. Both callbacks sit on the one entry, so each
    // counter stands at exactly 1: the second request neither replaced the first callback nor
    // played the animation again.
    Run(3.1);
    EXPECT_EQ(first, 1) << "callbacks add up on the UI controller";
    EXPECT_EQ(second, 1);

    // Track 3 is used while track 0 was the last to play, so the name returned shows that the
    // query follows the newest request and not a fixed track.
    cat.SetAnimation("adult00idle2", 3, true).SetLoop();
    EXPECT_TRUE(cat.currentAnimation->loop);
    EXPECT_EQ(cat.GetCurrentAnimationName(), "adult00idle2") << "names the latest request's track";
    EXPECT_TRUE(cat.IsAnimationPlaying(3, "adult00idle2"));

    EXPECT_TRUE(cat.HasSkin("lionCatAdult"));
    // A horse's skin, asked of the cat rig, serves as the name that is not there.
    EXPECT_FALSE(cat.HasSkin("zebraHorseAdult"));
    cat.SetSkin("lionCatAdult");
    EXPECT_EQ(cat.GetCurrentSkinName(), "lionCatAdult");

    cat.PauseAnimations();
    // The time on the track is compared across the pause: it must stand still for the first half
    // second and move on in the second.
    float before = cat.currentAnimation->trackTime();
    Run(0.5);
    EXPECT_FLOAT_EQ(cat.currentAnimation->trackTime(), before);
    cat.UnpauseAnimations();
    Run(0.5);
    EXPECT_GT(cat.currentAnimation->trackTime(), before);
}

TEST_F(SkinsTest, UiControllerHearsEventsAndStaysQuietWithoutItsOwnSound) {
    Sounds({"JQV-transition"});
    AnimationsControllerUI& cat = UiCat();
    engine::AudioSource& voice = *cat.audioSources[0];
    voice.SetClip(engine::Audio::Current().Load("JQV-transition"));
    // The voice is set playing beforehand, so that the request for a sound that does not exist has
    // something to stop.
    voice.Play();
    cat.SetAnimation("adult00teleportOut", 0).PlaySound(true);
    EXPECT_FALSE(voice.isPlaying()) << "no \"QV-adult00teleportOut\": the source stops, nothing is reported";
    Run(0.6);
    EXPECT_TRUE(engine::Audio::Current().WasHeard("JQV-transition")) << "the animation's event sound";
}

// The controller looks for its skeleton when first asked for something, but stopping a track is
// not such a request. The first stop therefore has nothing to act on, the question for the name
// finds the skeleton, and the very same stop then works.
TEST_F(SkinsTest, UiStopBeforeTheSkeletonWasFoundLeavesItPlaying) {
    engine::Canvas& canvas = engine::CreateCanvas(scene(), "Canvas");
    engine::RectTransform& element = engine::CreateElement(canvas, "Preview", {200, 200});
    auto& graphic = element.object().AddComponent<engine::SkeletonGraphic>("cat");
    graphic.initialAnimation = "adult00idle1";
    auto& controller = element.object().AddComponent<AnimationsControllerUI>();
    engine().FlushWakes();
    controller.StopAnimationOnTrack(0);
    EXPECT_NE(graphic.state().GetCurrent(0), nullptr);
    EXPECT_EQ(controller.GetCurrentAnimationName(), "adult00idle1");
    controller.StopAnimationOnTrack(0);
    EXPECT_EQ(controller.GetCurrentAnimationName(), "");
}

// Opens the protected skin check to the tests and changes nothing else.
class SkinControllerProbe : public BasePetsSkinController {
public:
    bool Exists(std::string_view skin) { return SkinExists(skin); }
};

// One row of the table below: the room its progress bar belongs to, the skin set on the
// controller, the skin brought along, and what the pet should end up wearing. An empty room stands
// for a scene without a progress bar, and `childBlend` tells whether the age track should be in
// use.
struct SkinCase {
    const char* what;
    const char* progressRoom;
    const char* petSkin;
    const char* broughtSkin;
    const char* expected;
    bool childBlend;
};

// The brought skin wins only if the player came from the room of this mini-game and the pets have
// that skin. Otherwise the controller's own `petSkin` is used if set, and failing that the
// default. The choice is written back to `petSkin`.
TEST_F(SkinsTest, MiniGamePetsWearTheBroughtSkinOrTheDefault) {
    const SkinCase cases[] = {
        {"came from the mini-game's room", "CatsRoom", "", "lionCatChild", "lionCatChild", true},
        {"came from another room, nothing set", "HorsesRoom", "", "lionCatChild", "tigerCatAdult", false},
        {"came from another room, a skin set", "HorsesRoom", "lionCatChild", "tigerCatAdult", "lionCatChild", true},
        {"brought a skin these pets lack", "CatsRoom", "", "zebraHorseAdult", "tigerCatAdult", false},
        {"no progress bar in the scene", "", "", "lionCatChild", "tigerCatAdult", false},
    };
    for (const SkinCase& c : cases) {
        std::string room = c.progressRoom;
        std::string brought = c.broughtSkin;
        engine::Object* progress = nullptr;
        if (!room.empty()) {
            progress = &scene().Create("GiftProgress");
            // The scene is looked up by name and dereferenced at once, so a room in the table has
            // to be one that `SceneByName` knows.
            progress->AddComponent<GiftProgressHandlerController>().correspondingScene = *SceneByName(room);
        }
        // The previous room is the same in every case and `progressRoom` is what varies. It
        // matches in the first and fourth rows; the fourth still falls back, because the tiny rig
        // has no "zebraHorseAdult".
        ScenesManagement::previousRoomName = "CatsRoom";
        Scenes().miniGamePetSkin = brought;
        engine::SkeletonAnimation& pet = World("tiny", "");
        engine::Object& holder = scene().Create("Skins");
        // The controller makes its choice when it wakes, so lists and skins are filled in while
        // the holder is off.
        holder.SetActive(false);
        auto& skins = holder.AddComponent<BasePetsSkinController>();
        skins.skeletonAnimationList = {pet};
        skins.defaultPetSkin = "tigerCatAdult";
        skins.petSkin = c.petSkin;
        holder.SetActive(true);
        engine().FlushWakes();
        EXPECT_EQ(skins.petSkin, c.expected) << c.what;
        EXPECT_EQ(pet.skeleton().skin()->name(), c.expected) << c.what;
        // A child's skin puts an animation on this track at half strength, and an adult's leaves
        // the track empty.
        engine::TrackEntry* age = pet.state().GetCurrent(BasePetsSkinController::AGE_TRACK);
        EXPECT_EQ(age != nullptr, c.childBlend) << c.what;
        if (age) {
            EXPECT_FLOAT_EQ(age->alpha, 0.5f) << c.what;
        }
        // Destroyed at once and not at the end of a frame, because the next case must not find
        // this bar. The last case depends on there being none at all.
        if (progress) engine().DestroyImmediate(*progress);
    }
}

TEST_F(SkinsTest, ASkeletonLackingTheChildSkinGetsTheDefaultAndStillTheBlend) {
    // Both skeletons start switched off, so the one that is active afterwards must have been
    // switched on by the controller.
    engine::SkeletonAnimation& cat = World("tiny", "", false);
    engine::SkeletonAnimation& other = World("tiny", "", false);
    // The copy has its own list of skins, so taking the child's skin out of it leaves the rig
    // "tiny" whole for the other two skeletons.
    auto lean = std::make_shared<engine::SkeletonData>(cat.data());
    std::erase_if(lean->skins, [](const auto& skin) { return skin->name() == "lionCatChild"; });
    lean->name = "lean";
    engine::Rigs::Add(lean);
    // Possible because the skeleton is still asleep: it looks up its rig by this name later, and
    // "lean" is already registered.
    other.rigName = "lean";
    engine::SkeletonGraphic& preview =
        engine::CreateElement(engine::CreateCanvas(scene(), "Canvas"), "Preview", {100, 100})
            .object()
            .AddComponent<engine::SkeletonGraphic>("tiny");
    engine::Object& holder = scene().Create("Skins");
    holder.SetActive(false);
    auto& skins = holder.AddComponent<SkinControllerProbe>();
    skins.skeletonAnimationList = {cat, other};
    skins.skeletonGraphicList = {preview};
    skins.defaultPetSkin = "tigerCatAdult";
    skins.petSkin = "lionCatChild";
    holder.SetActive(true);
    engine().FlushWakes();

    EXPECT_TRUE(cat.object().activeSelf()) << "a skeleton wearing the pet's skin is shown";
    EXPECT_FALSE(other.object().activeSelf()) << "one that lacks it keeps its state";
    EXPECT_EQ(other.skeleton().skin()->name(), "tigerCatAdult");
    EXPECT_EQ(other.initialSkin, "tigerCatAdult");
    // World skeletons and the canvas preview are different classes, so they are gathered by their
    // common base. The age blend follows the pet's skin, so even the skeleton that had to take the
    // default gets it.
    const std::vector<engine::SkeletonPlayer*> everyone{&cat, &other, &preview};
    for (engine::SkeletonPlayer* player : everyone)
        EXPECT_NE(player->state().GetCurrent(BasePetsSkinController::AGE_TRACK), nullptr);
    EXPECT_EQ(preview.skeleton().skin()->name(), "lionCatChild");

    // With both lists empty there is no skeleton left to lack the skin, so the answer is yes for
    // any name.
    skins.skeletonAnimationList.clear();
    skins.skeletonGraphicList.clear();
    EXPECT_TRUE(skins.Exists("anything")) << "with no skeletons every skin exists";
}

// Adds the baked atlases to the rigs, together with a made-up picture whose size and density are
// known, so that its scale on the pet can be worked out by hand.
class ClothesTest : public SkinsTest {
protected:
    engine::Sprite crown;
    void SetUp() override {
        SkinsTest::SetUp();
        engine::Sprites::LoadAtlasFolder(engine::Rigs::folder().parent_path() / "atlases");
        crown.name = "crown";
        // Borrows the texture of a baked picture, which can be found only after the atlases above
        // are loaded.
        crown.texture = engine::Rigs::FindSprite("cat-hat")->texture;
        crown.pixelSize = {60, 40};
        crown.pixelsPerUnit = 200;
    }
    void TearDown() override {
        SkinsTest::TearDown();
        engine::Sprites::Clear();
    }
};

TEST_F(ClothesTest, AnItemDressesOnlyItsOwnPlacesInTheStandInsPlacement) {
    auto cat = engine::Rigs::Find("cat");
    SkeletonSlotAttachment item;
    item.skinTemplateName = "clothes";
    // Names one place, the hat, although the "clothes" template has several. That is what lets the
    // test see that unnamed places are left alone.
    item.attachments.push_back({&crown, "", "hat", cat});
    std::shared_ptr<engine::Skin> skin = item.GetAttachedSkin(*cat);
    EXPECT_EQ(skin->name(), "AttachedSkin");
    ASSERT_EQ(skin->attachments().size(), 1u) << "the other stand-ins stay off the pet";
    int hatSlot = cat->FindSlot("hat")->index;
    const engine::Attachment* worn = skin->GetAttachment(hatSlot, "hat");
    ASSERT_NE(worn, nullptr);
    // The same address, not an equal picture: the item's sprite must be used directly and has to
    // outlive the skin.
    EXPECT_EQ(worn->sprite(), &crown);
    EXPECT_FLOAT_EQ(worn->rotation, -12.0f) << "the stand-in's placement";
    EXPECT_FLOAT_EQ(worn->scaleX, 2.0f) << "0.01 units per pixel for a picture of 200 pixels per unit";
    // The rig is shared by every cat, so dressing one has to work on copies of the template's
    // attachments.
    EXPECT_EQ(cat->FindSkin("clothes")->GetAttachment(hatSlot, "hat")->spriteName, "cat-hat") << "rig untouched";

    engine::Skeleton dressed(cat);
    // A full look is the pet's own skin with the item's laid over it. The slot then shows the very
    // attachment found above, while the glasses, which the item did not name, stay empty.
    auto look = std::make_shared<engine::Skin>("look");
    look->AddSkin(*cat->FindSkin("tigerCatAdult"));
    look->AddSkin(*skin);
    dressed.SetSkin(look);
    dressed.SetToSetupPose();
    EXPECT_EQ(dressed.FindSlot("hat")->attachment(), worn);
    EXPECT_EQ(dressed.FindSlot("glasses")->attachment(), nullptr);

    // Copied before the unknown place is added below. Stripping gives a skin with four attachments
    // where dressing gave one, so it deals with every place of the template and not just with
    // those the item names.
    SkeletonSlotAttachment stripped = item;
    EXPECT_EQ(stripped.RemoveAllAttachments(*cat)->attachments().size(), 4u);

    item.attachments.push_back({&crown, "", "scarf", cat});
    // Has to come before the call that reports the error, or the report would count as a failure.
    // The hat from the first entry is still put on.
    ExpectErrors(1);
    EXPECT_EQ(item.GetAttachedSkin(*cat)->attachments().size(), 1u) << "a place the template lacks is left out";
}

// A name that stands for no choice, such as "<None>", gives way to "hat", while "glasses" was
// already chosen and stays.
TEST_F(ClothesTest, TheFirstRealSlotChoiceSticks) {
    const std::pair<const char*, const char*> cases[] = {{"", "hat"}, {"<None>", "hat"}, {"glasses", "glasses"}};
    for (const auto& [present, expected] : cases) {
        SkeletonAttachmentInfo info;
        info.skinSlotName = present;
        info.SetSkinSlotName("hat");
        EXPECT_EQ(info.SkinSlotName(), expected) << present;
    }
}

TEST_F(SkinsTest, ColorSetterIdlesAndHoldsItsTintOverTheAnimation) {
    engine::SkeletonAnimation& skeleton = World("tiny", "tigerCatAdult");
    auto& setter = skeleton.object().AddComponent<SkeletonColorSetter>();
    setter.slotName = "tint";
    // The rig's idles key this slot red at both their ends, so the blue can hold only if the
    // setter writes its colour after the animation has been applied.
    setter.color = engine::Color::Hex(0x40c0ff);
    engine().FlushWakes();
    Run(0.3);
    // Either idle is accepted, since the test does not fix which of the two is picked.
    std::string idle = skeleton.state().GetCurrent(0)->animationName();
    EXPECT_TRUE(idle == "idle1" || idle == "idle2") << idle;
    EXPECT_TRUE(skeleton.state().GetCurrent(0)->loop);
    EXPECT_EQ(skeleton.skeleton().FindSlot("tint")->color, setter.color);
    // The rig has no slot of this name. Nothing is expected after the run: getting through it is
    // the check.
    setter.slotName = "none";
    Run(0.1);
}

// The range counts both ends, so {1, 3} plays 1, 2, 3 and then begins again at 1, while {2, 2}
// repeats a single animation.
TEST_F(SkinsTest, LooperPlaysTheNumberedSeriesRoundAndRound) {
    struct LoopCase {
        glm::vec2 range;
        std::vector<std::string> expected;
    };
    const LoopCase cases[] = {
        {{1, 3}, {"base1", "base2", "base3", "base1", "base2"}},
        {{2, 2}, {"base2", "base2", "base2"}},
    };
    for (const LoopCase& c : cases) {
        engine::SkeletonAnimation& skeleton = World("tiny", "tigerCatAdult");
        auto& controller = skeleton.object().AddComponent<AnimationsController>();
        auto& looper = skeleton.object().AddComponent<AnimationsLooper>();
        looper.animationName = "base";
        looper.range = c.range;
        looper.animationsController = controller;
        std::vector<std::string> played;
        // Connected before the looper wakes, or the first start would be missed. The callback
        // writes to a local list, and the skeleton is destroyed before the next case gets a new
        // one.
        skeleton.state().start.Connect(skeleton.id(),
                                       [&](engine::TrackEntry& entry) { played.push_back(entry.animationName()); });
        engine().FlushWakes();
        // Stops half-way through the last animation expected. Five of 0.5 s give 2.25 s: the fifth
        // began at 2.0 s and a sixth would begin at 2.5 s. Ending on a boundary would make the
        // count depend on rounding.
        Run(0.5 * double(c.expected.size()) - 0.25);
        EXPECT_EQ(played, c.expected);
        engine::Destroy(skeleton.object());
        Frames(1);
    }
}

TEST_F(SkinsTest, BlinkTogglesEverySecondAndATapStopsIt) {
    engine::Object& light = scene().Create("Light");
    auto& sprite = light.AddComponent<engine::SpriteRenderer>();
    auto& blink = light.AddComponent<Blink>();
    engine().FlushWakes();
    std::vector<bool> seen;
    engine::PointerEventData tap;
    // Looked at half-way between switches.
    Run(0.5);
    // The looks fall at 1.5, 2.5 and so on up to 6.5 s, away from the switches on the full
    // seconds. The taps come at 2.5 and 4.5 s, just after a look: the first puts the light out and
    // keeps it out for two looks, and the second sets it blinking again.
    for (int second = 0; second < 6; ++second) {
        if (second == 2 || second == 4) blink.OnPointerDown(tap);
        Run(1.0);
        seen.push_back(sprite.enabled());
    }
    // On, off; a tap: off and off; another tap: on, off.
    EXPECT_EQ(seen, (std::vector<bool>{false, true, false, false, true, false}));
}

}  // namespace

// "pet" in a sound's name is replaced by the pet's own voice when a clip for that voice is loaded,
// and otherwise the name comes back unchanged. The names asked for carry no number, while the
// clips that answer to them end in one, such as "-01".
TEST_F(SkinsTest, APetsOwnVoiceTakesThePlaceOfThePlainSoundThatAnEventNames) {
    // Both yawns are loaded, so the wrong one could really be heard. The step has a plain version
    // alone, which is why a cat's step keeps its name.
    Sounds({"JQV-cat-yawn-01", "JQV-pet-yawn-01", "JQV-pet-step-01"});
    EXPECT_EQ(skeleton_controls::VoicedSoundName("JQV-pet-yawn", "cat"), "JQV-cat-yawn");
    EXPECT_EQ(skeleton_controls::VoicedSoundName("JQV-pet-yawn", "horse"), "JQV-pet-yawn") << "no horse yawn yet";
    EXPECT_EQ(skeleton_controls::VoicedSoundName("JQV-pet-step", "cat"), "JQV-pet-step") << "steps are not voiced";
    EXPECT_EQ(skeleton_controls::VoicedSoundName("JQV-pet-yawn", ""), "JQV-pet-yawn");
    EXPECT_EQ(skeleton_controls::VoicedSoundName("JQV-transition", "cat"), "JQV-transition") << "not a pet sound";

    AnimationsControllerUI& cat = UiCat();
    // Set before the animation starts, because the yawn event comes within its first tenth of a
    // second.
    cat.voice = "cat";
    cat.SetAnimation("adult01sleepyYawning", 1);
    Run(0.1);
    EXPECT_TRUE(engine::Audio::Current().WasHeard("JQV-cat-yawn-01"));
    EXPECT_FALSE(engine::Audio::Current().WasHeard("JQV-pet-yawn-01"));
}
