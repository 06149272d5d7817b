/*
 * Drives SkeletonAnimation through engine frames and checks what comes out: bone positions,
 * callbacks, submitted draw items, skins and links between bones and objects. The fixture points
 * the rig library at the test figure and hands out figures that are already awake, so a test can
 * use the skeleton and the state at once. Drawing is checked without a window, by a draw context
 * that only records. The last part destroys a figure from inside its own animation callbacks and
 * counts what still runs afterwards.
 */
#include "engine/skeleton/skeleton_animation.hpp"

#include "engine/core/log.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite.hpp"
#include "engine/skeleton/bone_follower.hpp"
#include "engine/skeleton/rigs.hpp"
#include "skeleton_fixture.hpp"
#include "support/engine_test.hpp"

namespace {

using engine::Object;
using engine::Ref;
using engine::SkeletonAnimation;
using engine::TrackEntry;

// Absolute slack in skeleton units; it also absorbs the small drift left by IK, which starts from
// its previous answer.
constexpr float kNear = 1e-3f;

class SkeletonAnimationTest : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        skeleton_testing::UseFigure();
    }

    // The animation name has to be set between AddComponent and FlushWakes, so that the wake
    // already finds it. The reference is good only while the object lives.
    SkeletonAnimation& Figure(const std::string& name = "figure", const std::string& animation = "walk") {
        Object& object = scene().Create(name);
        auto& figure = object.AddComponent<SkeletonAnimation>("figure");
        figure.initialAnimation = animation;
        engine().FlushWakes();
        return figure;
    }
};

TEST_F(SkeletonAnimationTest, WalksInTheSkeletonPhaseAndStepsItsFeet) {
    SkeletonAnimation& figure = Figure();
    int steps = 0;
    figure.state().event.Connect(figure.id(), [&](TrackEntry&, const engine::Event& event) {
        if (event.name == "step") ++steps;
    });
    engine::Bone* foot = figure.skeleton().FindBone("footF");
    engine::Bone* hip = figure.skeleton().FindBone("hip");
    // The seeds lie the wrong way round so that the first frame replaces both: a foot at 0.2 makes
    // lowest and highest 0.2. This holds only for values between -1 and 1; a hip at 1.4 would
    // leave hip_low at 1 and look like movement.
    float lowest = 1;
    float highest = -1;
    float hip_low = 1;
    float hip_high = -1;
    for (int frame = 0; frame < 50; ++frame) {
        Frames(1);
        lowest = std::min(lowest, foot->worldPosition().x);
        highest = std::max(highest, foot->worldPosition().x);
        hip_low = std::min(hip_low, hip->worldPosition().y);
        hip_high = std::max(hip_high, hip->worldPosition().y);
    }
    EXPECT_GT(highest - lowest, 0.2f) << "the front foot strides";
    EXPECT_GT(hip_high - hip_low, 0.03f) << "the body bobs";
    // Three steps mean that the fifty frames cover the events at 0, 0.4 and 0.8 s, the last from
    // the second pass, and stop short of the one at 1.2 s.
    EXPECT_EQ(steps, 3) << "steps at 0 and 0.4 s of each 0.8 s pass";
    // The shin reaches the foot target through IK.
    engine::Bone* shin = figure.skeleton().FindBone("shinF");
    // A bone runs along its own x axis, so its length on x is the tip. It meets the foot only if
    // the target is within the leg's reach.
    glm::vec2 ankle = shin->LocalToWorld({shin->data().length, 0});
    EXPECT_NEAR(glm::distance(ankle, foot->worldPosition()), 0, kNear);

    // A copy of the object plays on its own skeleton.
    Object& copy = engine().Instantiate(figure.object());
    // The copy has a wake of its own to run before its state can be used.
    engine().FlushWakes();
    auto* copied = copy.GetComponent<SkeletonAnimation>();
    copied->state().SetAnimation(0, "idle", true);
    // Changing the copy to idle must leave the original on walk, which shows that the two do not
    // share a playback state.
    EXPECT_EQ(figure.state().GetCurrent(0)->animationName(), "walk");
    EXPECT_NE(&copied->skeleton(), &figure.skeleton());
}

TEST_F(SkeletonAnimationTest, ManyFiguresTakeTheirPosesSideBySideAsTheyWouldOneByOne) {
    // Skeletons that no game code drives take their poses on several threads; each must come out as its own state
    // poses it alone.
    std::vector<SkeletonAnimation*> figures;
    for (int i = 0; i < 12; ++i) {
        SkeletonAnimation& figure = Figure("figure" + std::to_string(i), i % 3 == 0 ? "idle" : "walk");
        // Speeds run from 0.5 to 1.6 and figures 0, 3, 6 and 9 idle, so the figures are in
        // different states and a pose worked out from the wrong one would show.
        figure.timeScale = 0.5f + 0.1f * float(i);
        figure.transform().SetPosition({float(i), 0, 0});
        figures.push_back(&figure);
    }
    Frames(20);
    for (SkeletonAnimation* figure : figures) {
        // The positions are copied out first because Pose overwrites the bones they are compared
        // with.
        std::vector<glm::vec2> posed;
        for (const engine::Bone& bone : figure->skeleton().bones())
            posed.push_back(bone.worldPosition());
        // Posing again from the same state lands on the same pose; the legs' IK starts from its last answer, so
        // only to within a hair.
        figure->Pose();
        for (std::size_t b = 0; b < posed.size(); ++b)
            ASSERT_LT(glm::distance(figure->skeleton().bones()[b].worldPosition(), posed[b]), kNear)
                << figure->object().name() << " bone " << figure->skeleton().bones()[b].name();
    }
}

// Records what a figure submits instead of drawing it. The camera is kept by reference and has to
// outlive the collector.
class CollectItems : public engine::DrawContext {
public:
    explicit CollectItems(const engine::Camera& camera) : camera_(camera) {}
    const engine::Camera& camera() const override { return camera_; }
    // Vertices of successive items run on in one array, in the order of submission, and the stored
    // item's own vertices are emptied. Read them from the collector, not from the item; the
    // indices stay with the item.
    void Submit(const engine::DrawItem& item) override {
        items.push_back(item);
        vertices.insert(vertices.end(), item.vertices.begin(), item.vertices.end());
        items.back().vertices = {};
    }
    std::vector<engine::DrawItem> items;
    std::vector<engine::Vertex> vertices;

private:
    const engine::Camera& camera_;
};

TEST_F(SkeletonAnimationTest, DrawsOneBatchTintedAndSorted) {
    SkeletonAnimation& figure = Figure();
    figure.transform().SetPosition({3, 0, 0});
    engine::Bounds bounds = figure.bounds();
    EXPECT_GT(bounds.size().y, 0.5f) << "bounds are valid before any frame";
    // The centre follows the object to x = 3, so the bounds are in scene space and not in the
    // skeleton's. The wide slack allows for a pose that is not symmetric.
    EXPECT_NEAR(bounds.center().x, 3, 0.5f);

    // Each setting surfaces somewhere else: the colour in the vertices, the sorting order in the
    // item's key, the mask and the material on the item itself.
    figure.color = engine::Color::White().WithAlpha(0.5f);
    figure.sortingOrder = 7;
    figure.maskInteraction = engine::MaskInteraction::VisibleInsideMask;
    figure.material.kind = engine::MaterialKind::Outline;
    auto& camera = scene().Create("camera").AddComponent<engine::Camera>();
    CollectItems collect(camera);
    figure.Draw(collect);
    ASSERT_EQ(collect.items.size(), 1u) << "every part is on one texture";
    const engine::DrawItem& item = collect.items[0];
    // Twelve parts are drawn as quads of 4 vertices and 6 indices (two triangles), which gives 48
    // and 72.
    EXPECT_EQ(collect.vertices.size(), 12u * 4u);
    EXPECT_EQ(item.indices.size(), 12u * 6u);
    EXPECT_EQ(item.key.order, 7);
    EXPECT_EQ(item.mask, engine::MaskInteraction::VisibleInsideMask);
    EXPECT_EQ(item.material.kind, engine::MaterialKind::Outline);
    // The eyes are not tinted by the coat: white at half alpha, premultiplied.
    std::size_t eyes = 10 * 4;
    // The eyes are the eleventh quad, so their first vertex is number 40. Half of 255 is 127.5,
    // rounded to 128, and premultiplying brings white down to the same value in every channel.
    EXPECT_EQ(collect.vertices[eyes].color, glm::u8vec4(128, 128, 128, 128));

    // Hiding a slot's attachment removes its quad.
    figure.skeleton().SetAttachment("eyes", "");
    // A fresh collector is needed because the first still holds its 48 vertices; without the eyes
    // 44 are expected.
    CollectItems again(camera);
    figure.Draw(again);
    EXPECT_EQ(again.vertices.size(), 11u * 4u);
}

TEST_F(SkeletonAnimationTest, SkinsComposeAndTemplatesTakeNewPictures) {
    SkeletonAnimation& figure = Figure();
    engine::Skeleton& skeleton = figure.skeleton();
    ASSERT_TRUE(skeleton.SetSkin("peach"));
    const engine::Attachment* head = skeleton.FindSlot("head")->attachment();
    EXPECT_NEAR(head->color.r, 1.0f, kNear);

    // A clothes item: a copy of the template with one picture replaced, added over the pet's current skin.
    engine::Sprite hat;
    // The worn attachment points at this very object, as the check on worn->sprite() shows, so the
    // sprite must stay alive while that picture is read.
    hat.name = "hat";
    hat.pixelSize = {10, 10};
    auto item = std::make_shared<engine::Skin>("AttachedSkin");
    item->AddSkin(*skeleton.data().FindSkin("default"));
    // A skin finds an attachment by slot index together with name, so the index comes from the
    // slot's data.
    int slot = skeleton.FindSlot("head")->data().index;
    item->SetAttachment(slot, "head", item->GetAttachment(slot, "head")->RemappedTo(hat));
    // Copying the current skin keeps the rig's own peach skin unchanged for other users. The item
    // is added second so that its head replaces the one already there.
    auto look = std::make_shared<engine::Skin>(*skeleton.skin());
    look->AddSkin(*item);
    skeleton.SetSkin(look);
    const engine::Attachment* worn = skeleton.FindSlot("head")->attachment();
    EXPECT_EQ(worn->sprite(), &hat);
    EXPECT_FLOAT_EQ(worn->y, head->y) << "the placement stays";
    EXPECT_EQ(skeleton.FindSlot("body")->attachment()->spriteName, "figure-body");
}

// Covers both directions at once: BoneFollower moves an object to a bone, and BoneDriver moves a
// bone to an object.
TEST_F(SkeletonAnimationTest, BonesLeadObjectsAndObjectsLeadBones) {
    SkeletonAnimation& figure = Figure();
    figure.transform().SetPosition({2, 1, 0});
    Object& follower_object = scene().Create("follower");
    auto& follower = follower_object.AddComponent<engine::BoneFollower>();
    follower.skeletonRenderer = figure;
    follower.followRotation = true;
    ASSERT_TRUE(follower.SetBone("armF"));
    Object& goal = scene().Create("goal");
    goal.transform().SetPosition({2.15f, 1.2f, 0});
    auto& driver = goal.AddComponent<engine::BoneDriver>();
    driver.skeletonRenderer = figure;
    driver.boneName = "footF";
    engine().FlushWakes();
    Frames(3);

    engine::Bone& arm = *figure.skeleton().FindBone("armF");
    glm::vec3 expected = figure.transform().TransformPoint(glm::vec3(arm.worldPosition(), 0));
    EXPECT_NEAR(glm::distance(follower_object.transform().position(), expected), 0, kNear);
    // Both angles are normalised because the same direction can come out a full turn apart, such
    // as 350 and -10. They can be compared directly because the figure itself is not rotated.
    EXPECT_NEAR(engine::NormalizeDegrees(follower_object.transform().eulerAngles().z),
                engine::NormalizeDegrees(arm.worldRotation()), 0.05f);

    engine::Bone& foot = *figure.skeleton().FindBone("footF");
    // A bone's world position is in skeleton space, so the figure's place is taken off the goal's:
    // (2.15, 1.2) less (2, 1) gives (0.15, 0.2).
    EXPECT_NEAR(foot.worldPosition().x, 0.15f, kNear);
    EXPECT_NEAR(foot.worldPosition().y, 0.2f, kNear);
}

TEST_F(SkeletonAnimationTest, MissingNamesAreReported) {
    // The count equals the unknown names used below: tail, fly, zebra and no-such-rig.
    ExpectErrors(4);
    engine::log::SetQuiet(true);
    SkeletonAnimation& figure = Figure();
    EXPECT_EQ(figure.skeleton().FindBone("tail"), nullptr);
    EXPECT_EQ(figure.state().SetAnimation(0, "fly", true), nullptr);
    EXPECT_FALSE(figure.skeleton().SetSkin("zebra"));
    Object& lost = scene().Create("lost");
    auto& unrigged = lost.AddComponent<SkeletonAnimation>("no-such-rig");
    // Initialize is called directly to see its result; the frames that follow then run with a
    // component that has no rig.
    EXPECT_FALSE(unrigged.Initialize());
    Frames(3);
}

// The callback from which the figure is destroyed.
enum class Kind { Start, Interrupt, End, Complete, Event };

// The bool chooses between DestroyImmediate, inside the callback, and Destroy.
class DestroyFromCallback : public SkeletonAnimationTest,
                            public ::testing::WithParamInterface<std::tuple<Kind, bool>> {};

TEST_P(DestroyFromCallback, NothingRunsAfterTheOwnerIsGone) {
    auto [kind, immediate] = GetParam();
    SkeletonAnimation& figure = Figure("doomed");
    Ref<Object> object(figure.object());
    engine::AnimationState& state = figure.state();
    // The single walk handing over to the queued idle brings completes, interrupts, ends and
    // starts within the run. The looping walk on track 1 keeps step events and completes due, so
    // there is something left to run wrongly once the owner is gone.
    state.SetAnimation(0, "walk", false);
    state.AddAnimation(0, "idle", true, 0);
    state.SetAnimation(1, "walk", true);
    bool destroyed = false;
    int after = 0;
    auto count = [&](TrackEntry&) { after += destroyed ? 1 : 0; };
    state.start.Connect(count);
    state.interrupt.Connect(count);
    state.end.Connect(count);
    state.complete.Connect(count);
    state.event.Connect([&](TrackEntry&, const engine::Event&) { after += destroyed ? 1 : 0; });
    // The flag is set before the destroying call, so callbacks raised during the destruction
    // itself count as too late. It also stops a second attempt, when the Ref may no longer lead to
    // an object. The binding immediate is copied by name because C++17 lambdas cannot capture a
    // structured binding directly.
    auto destroy = [&, immediate = immediate](TrackEntry&) {
        if (destroyed) return;
        destroyed = true;
        if (immediate)
            engine().DestroyImmediate(*object);
        else
            engine::Destroy(*object);
    };
    switch (kind) {
        case Kind::Start:
            state.start.Connect(destroy);
            break;
        case Kind::Interrupt:
            state.interrupt.Connect(destroy);
            break;
        case Kind::End:
            state.end.Connect(destroy);
            break;
        case Kind::Complete:
            state.complete.Connect(destroy);
            break;
        case Kind::Event:
            // The event signal passes a second argument, so destroy needs a wrapper here.
            state.event.Connect([&](TrackEntry& entry, const engine::Event&) { destroy(entry); });
            break;
    }
    Run(3.0);
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(after, 0);
    // The Ref turns false once the object is gone, which must hold for both ways of destroying.
    EXPECT_FALSE(object);
}

// Five kinds times two ways of destroying make ten cases.
INSTANTIATE_TEST_SUITE_P(EachKind, DestroyFromCallback,
                         ::testing::Combine(::testing::Values(Kind::Start, Kind::Interrupt, Kind::End, Kind::Complete,
                                                              Kind::Event),
                                            ::testing::Bool()));

}  // namespace
