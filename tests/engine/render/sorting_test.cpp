// The order in which overlapping pictures land: layers, orders, depth and sorting groups.
#include "engine/render/sorting_group.hpp"
#include "render_fixture.hpp"

using namespace engine;
using testing_support::Near;

namespace {
constexpr glm::u8vec4 kRed{255, 0, 0, 255};
constexpr glm::u8vec4 kBlue{0, 0, 255, 255};

class SortingTest : public testing_support::RenderTest {
protected:
    void SetUp() override {
        RenderTest::SetUp();
        SortingLayers::Define({"Back", "Default", "Front"});
        camera = &OrthoCamera();
        red = &Solid("red", Color::Hex(0xff0000));
        blue = &Solid("blue", Color::Hex(0x0000ff));
    }
    void TearDown() override {
        RenderTest::TearDown();
        SortingLayers::Define({});
    }
    glm::u8vec4 Centre() { return Pixel(kSize / 2, kSize / 2); }

    Camera* camera = nullptr;
    const Sprite* red = nullptr;
    const Sprite* blue = nullptr;
};

struct SortCase {
    const char* what;
    const char* red_layer;
    int red_order;
    float red_z;
    const char* blue_layer;
    int blue_order;
    float blue_z;
    glm::u8vec4 on_top;
};

TEST_F(SortingTest, LayerThenOrderThenDepthDecideWhatIsOnTop) {
    const SortCase cases[] = {
        {"higher layer wins over order", "Front", -5, 0, "Default", 50, 0, kRed},
        {"layer below Default stays under it", "Back", 9, 0, "Default", 0, 0, kBlue},
        {"higher order wins", "Default", 2, 0, "Default", 1, 0, kRed},
        {"nearer wins at equal order", "Default", 0, 3, "Default", 0, 1, kBlue},
        {"order wins over depth", "Default", 1, 5, "Default", 0, -5, kRed},
        {"made later wins when all is equal", "Default", 0, 0, "Default", 0, 0, kBlue},
    };
    for (const SortCase& c : cases) {
        SCOPED_TRACE(c.what);
        SpriteRenderer& r = AddSprite("r", *red, {0, 0, c.red_z}, c.red_order);
        r.sortingLayerName = c.red_layer;
        SpriteRenderer& b = AddSprite("b", *blue, {0, 0, c.blue_z}, c.blue_order);
        b.sortingLayerName = c.blue_layer;
        DrawNow();
        EXPECT_TRUE(Near(Centre(), c.on_top));
        engine().DestroyImmediate(r.object());
        engine().DestroyImmediate(b.object());
    }
}

TEST_F(SortingTest, SortingGroupSortsItsMembersAsOne) {
    // The group sits at order 0, so its member of order 100 stays below a sprite of order 5 outside.
    Object& group = scene().Create("Pet");
    group.AddComponent<SortingGroup>();
    SpriteRenderer& inside = AddSprite("Body", *red, {}, 100);
    inside.transform().SetParent(&group.transform());
    AddSprite("Outside", *blue, {}, 5);
    DrawNow();
    EXPECT_TRUE(Near(Centre(), kBlue));

    // Switched off, the member sorts by its own order again.
    group.GetComponent<SortingGroup>()->SetEnabled(false);
    DrawNow();
    EXPECT_TRUE(Near(Centre(), kRed));
}

TEST_F(SortingTest, GroupsFollowTheHierarchyAsItChangesBetweenFrames) {
    // The groups around a renderer are kept from frame to frame; each change of the hierarchy must reach them.
    SpriteRenderer& inside = AddSprite("Body", *red, {}, 100);
    AddSprite("Outside", *blue, {}, 5);
    DrawNow();
    EXPECT_TRUE(Near(Centre(), kRed)) << "no group yet: order 100 is on top";

    Object& pet = scene().Create("Pet");
    inside.transform().SetParent(&pet.transform());
    DrawNow();
    EXPECT_TRUE(Near(Centre(), kRed)) << "a parent without a group changes nothing";
    pet.AddComponent<SortingGroup>();
    DrawNow();
    EXPECT_TRUE(Near(Centre(), kBlue)) << "a group added to the parent sorts the body at the group's order 0";

    inside.transform().SetParent(nullptr);
    DrawNow();
    EXPECT_TRUE(Near(Centre(), kRed)) << "taken out of the group, the body sorts alone again";
    inside.transform().SetParent(&pet.transform());
    pet.SetActive(false);
    pet.SetActive(true);
    DrawNow();
    EXPECT_TRUE(Near(Centre(), kBlue)) << "back inside";
    engine().Destroy(*pet.GetComponent<SortingGroup>());
    DrawNow();
    EXPECT_TRUE(Near(Centre(), kRed)) << "the group destroyed";
}

TEST_F(SortingTest, NestedGroupsKeepTheirMembersTogether) {
    // Outer group (order 1) holds a red sprite of order 3 and an inner group of order 2 with a blue sprite of
    // order 50: inside the outer group the inner group sorts at 2, under the red sprite.
    Object& outer = scene().Create("Outer");
    outer.AddComponent<SortingGroup>().sortingOrder = 1;
    Object& inner = outer.CreateChild("Inner");
    inner.AddComponent<SortingGroup>().sortingOrder = 2;
    SpriteRenderer& top = AddSprite("Top", *red, {}, 3);
    top.transform().SetParent(&outer.transform());
    SpriteRenderer& deep = AddSprite("Deep", *blue, {}, 50);
    deep.transform().SetParent(&inner.transform());
    DrawNow();
    EXPECT_TRUE(Near(Centre(), kRed));

    inner.GetComponent<SortingGroup>()->sortingOrder = 4;
    DrawNow();
    EXPECT_TRUE(Near(Centre(), kBlue));
}

TEST_F(SortingTest, UnknownSortingLayerIsReportedOnce) {
    ExpectErrors(1);
    log::SetQuiet(true);
    SpriteRenderer& sprite = AddSprite("Lost", *red);
    sprite.sortingLayerName = "Nowhere";
    DrawNow();
    DrawNow();
    log::SetQuiet(false);
    EXPECT_EQ(sprite.sortingLayer(), 0);
    EXPECT_TRUE(Near(Centre(), kRed));
}

}  // namespace
