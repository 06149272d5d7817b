/*
 * Feeds short rig texts to the parser and checks the data that comes out, or the file, line and
 * message of the RigError that is thrown. Most tests parse a string directly; those on RigFiles
 * write real files into a temporary folder, because includes and baking work on paths. There,
 * Gather collects the lines of a rig and its includes, Parse turns them into a rig, and Bake
 * writes a checked result that LoadBaked reads back. Expected line numbers depend on the exact
 * layout of the texts, so edits to a text and its numbers go together.
 */
#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "skeleton_fixture.hpp"

#include <gtest/gtest.h>

#include <fstream>

namespace {

using engine::rig::RigError;
using skeleton_testing::ParseRig;
using skeleton_testing::TestAssets;

constexpr const char* kSmallRig = R"(bone root
bone arm parent=root x=1 rot=90 len=2
slot hand bone=arm attach=open color=ff000080
skin default
  hand open sprite=hand-open x=0.5
  hand shut sprite=hand-shut
anim wave 1
  rotate arm 0:0 0.5:30~stepped 1:0
  attach hand 0.5:shut 0.9:open
  event 0.25 ping int=3 float=0.5 string="two words"
)";

TEST(RigFormat, ReadsAShortRig) {
    auto rig = ParseRig(kSmallRig);
    ASSERT_EQ(rig->bones.size(), 2u);
    EXPECT_EQ(rig->bones[1].parent, 0);
    EXPECT_FLOAT_EQ(rig->bones[1].rotation, 90);
    EXPECT_FLOAT_EQ(rig->bones[1].length, 2);
    // The last two digits of ff000080 are alpha: hex 80 is 128 of 255.
    EXPECT_FLOAT_EQ(rig->slots[0].color.a, 128.0f / 255.0f);
    const engine::Attachment* open = rig->defaultSkin()->GetAttachment(0, "open");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->spriteName, "hand-open");
    const engine::Animation* wave = rig->FindAnimation("wave");
    ASSERT_TRUE(wave);
    EXPECT_FLOAT_EQ(wave->duration, 1);
    // The rotate line comes first and so is timeline 0; "~stepped" stands on its second key, the
    // one at 0.5.
    EXPECT_EQ(wave->timelines[0].keys[1].curve.type, engine::Curve::Type::Stepped);
    ASSERT_EQ(wave->events.size(), 1u);
    EXPECT_EQ(wave->events[0].intValue, 3);
    EXPECT_EQ(wave->events[0].stringValue, "two words");
}

TEST(RigFormat, PalettesTintSharedShapesAndSkinsCompose) {
    auto rig = ParseRig(R"(bone root
slot body bone=root
slot hat bone=root
skin shape abstract
  body body sprite=$coat-body color=$fur
palette red coat=red fur=ff0000
palette blue coat=blue fur=0000ff
skin red from=shape palette=red
skin blue from=shape palette=blue
skin party
  hat cone sprite=cone
skin dressed add=blue,party
)");
    EXPECT_FALSE(rig->FindSkin("shape")) << "abstract skins are only templates";
    const engine::Attachment* red = rig->FindSkin("red")->GetAttachment(0, "body");
    const engine::Attachment* blue = rig->FindSkin("blue")->GetAttachment(0, "body");
    // With coat=red, "$coat-body" gives "red-body": the palette name stops at the hyphen and the
    // rest is kept.
    EXPECT_EQ(red->spriteName, "red-body");
    EXPECT_EQ(blue->spriteName, "blue-body");
    EXPECT_FLOAT_EQ(blue->color.b, 1);
    auto dressed = rig->FindSkin("dressed");
    EXPECT_TRUE(dressed->GetAttachment(0, "body"));
    EXPECT_TRUE(dressed->GetAttachment(1, "cone"));
}

TEST(RigFormat, DrawOrderKeysMoveSlots) {
    auto rig = ParseRig(R"(bone root
slot a bone=root
slot b bone=root
slot c bone=root
anim swap
  order 0:c-2 1:setup
)");
    const auto& keys = rig->FindAnimation("swap")->timelines[0].keys;
    // The setup order is 0, 1, 2; "c-2" moves slot 2 two places down, to the start of the list. An
    // empty list stands for the setup order.
    EXPECT_EQ(keys[0].drawOrder, (std::vector<int>{2, 0, 1}));
    EXPECT_TRUE(keys[1].drawOrder.empty());
}

TEST(RigFormat, AMarkedAnimationReplacesTheOneAboveInItsPlace) {
    auto rig = ParseRig(R"(bone root
anim walk 1
  rotate root 0:10
anim run
  rotate root 0:20
anim walk 2 replace
  move root 0:0,0 2:1,0
)");
    // The second walk takes index 0, the place of the first, with run still behind it. Its length
    // of 2 comes from its own line.
    ASSERT_EQ(rig->animations.size(), 2u);
    const engine::Animation& walk = rig->animations[0];
    EXPECT_EQ(walk.name, "walk");
    EXPECT_FLOAT_EQ(walk.duration, 2);
    ASSERT_EQ(walk.timelines.size(), 1u);
    EXPECT_EQ(walk.timelines[0].kind, engine::TimelineKind::Translate) << "none of the replaced keys is left";
    EXPECT_EQ(rig->animations[1].name, "run");
}

// A rig text with a fault, the line to be blamed, counted from 1, and a part of the message that
// must occur.
struct Broken {
    const char* text;
    int line;
    const char* message;
};

TEST(RigFormat, BrokenRigsNameTheLineAndTheFault) {
    const Broken cases[] = {
        {"bone root\nbone arm parent=leg", 2, "unknown bone 'leg'"},
        {"bone root x=1.2.3", 1, "bad number '1.2.3'"},
        {"bone root x=nan", 1, "bad number 'nan'"},
        {"bone root\nbone root", 2, "already defined"},
        {"bone root wobble=1", 1, "unknown setting 'wobble'"},
        {"bone root\nslot s bone=root color=red", 2, "bad colour 'red'"},
        {"bone root\nslot s bone=root attach=x", 2, "no skin has an attachment 'x' in slot 's'"},
        {"bone root\nslot s bone=root\nskin default\n  t a sprite=a", 4, "unknown slot 't'"},
        {"bone root\nslot s bone=root\nskin default\n  s a color=$fur", 4, "'$fur' needs a palette"},
        {"bone root\nanim a\n  rotate root 1:0 0.5:10", 3, "keys must come in order of time"},
        {"bone root\nanim a 1\n  rotate root 0:0 2:10", 3, "lies after the end"},
        {"bone root\nanim a\n  spin root 0:0", 3, "unknown timeline 'spin'"},
        {"bone root\nanim a\n  move root 0:1", 3, "expected X,Y"},
        {"bone root\nslot s bone=root\nskin default\n  s a\nanim a\n  attach s 0:b", 6,
         "no skin has an attachment 'b'"},
        {"bone root\nanim a\n  rotate root 0:0 curve=wiggle", 3, "unknown curve 'wiggle'"},
        {"bone root\n  rotate root 0:0", 2, "belongs under a skin or an animation"},
        {"bone root\nmix a b 0.2", 2, "unknown animation 'a'"},
        {"bone a\nbone b parent=a\nbone c\nik leg parent=a child=c target=b", 4, "must hang from the parent"},
        {"bone root\nanim a\n  rotate root 0:5\nanim a\n  rotate root 0:9", 4, "already defined"},
        {"bone root\nanim a replace\n  rotate root 0:5", 2, "'a' to replace is not defined"},
        {"bone root\nanim a\n  rotate root 0:5\nanim a 1 2 replace", 4, "'anim NAME [SECONDS] [replace]'"},
        {"bone root\nskin a\n  bone tail y=1", 3, "unknown bone 'tail'"},
        {"bone root\nskin a\n  bone root y=high", 3, "bad number 'high'"},
        {"bone root\npalette p lift=up\nskin shape abstract\n  bone root y=$lift\nskin a from=shape palette=p", 4,
         "bad number 'up'"},
        {"bone root\nskin a\n  bone root len=2", 3, "unknown setting 'len'"},
        {"bone root\nskin a\n  bone root", 3, "a skin's bone line is"},
        {"bone root\nslot bone bone=root", 2, "cannot name a slot"},
    };
    for (const Broken& broken : cases) {
        try {
            ParseRig(broken.text);
            // Reached only if nothing was thrown. ADD_FAILURE records it and lets the loop go on
            // to the other rigs, where FAIL would leave the test.
            ADD_FAILURE() << "accepted: " << broken.text;
        } catch (const RigError& error) {
            EXPECT_EQ(error.line(), broken.line) << broken.text;
            EXPECT_NE(error.message().find(broken.message), std::string::npos) << error.what();
            // A search with rfind from position 0 can match only at the very start, so the file
            // name must come first.
            EXPECT_EQ(std::string(error.what()).rfind("test.rig:", 0), 0u) << error.what();
        }
    }
}

class RigFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // A folder named after the running test keeps the tests apart. It is removed first in case
        // an earlier run ended before TearDown.
        folder_ = std::filesystem::temp_directory_path() /
                  ("rig-files-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }
    std::filesystem::path Write(const std::string& name, const std::string& text) {
        // The temporary stream closes at the end of the statement, so the text is written out
        // before the path is returned. An existing file of that name is overwritten.
        std::ofstream(folder_ / name) << text;
        return folder_ / name;
    }
    std::filesystem::path folder_;
};

TEST_F(RigFiles, IncludedFilesReportTheirOwnLines) {
    Write("moves.motion", "anim wave\n  rotate arm 0:0\n  rotate hand 0:0\n");
    auto rig = Write("one.rig", "bone root\nbone arm parent=root\ninclude moves.motion\n");
    try {
        engine::rig::Parse(engine::rig::Gather(rig), "one");
        FAIL() << "accepted a missing bone";
    } catch (const RigError& error) {
        EXPECT_EQ(std::filesystem::path(error.file()).filename(), "moves.motion");
        EXPECT_EQ(error.line(), 3);
    }
    // A file that includes itself must end in an error, as following it would never finish.
    Write("loop.rig", "include loop.rig\n");
    EXPECT_THROW(engine::rig::Gather(folder_ / "loop.rig"), RigError);
}

TEST_F(RigFiles, BakeChecksPicturesAndLoadsBack) {
    auto rig = Write("hand.rig", kSmallRig);
    auto output = folder_ / "out" / "hand.rig";
    try {
        engine::rig::Bake(rig, output, [](std::string_view name) { return name != "hand-shut"; });
        FAIL() << "baked a rig with a missing picture";
    } catch (const RigError& error) {
        EXPECT_EQ(error.line(), 6);
        EXPECT_NE(error.message().find("no picture named 'hand-shut'"), std::string::npos);
    }
    // A failed bake must leave no output behind. The test never creates the "out" folder, so the
    // next bake has to make it.
    EXPECT_FALSE(std::filesystem::exists(output));
    engine::rig::Bake(rig, output, [](std::string_view) { return true; });
    auto loaded = engine::rig::LoadBaked(output);
    EXPECT_EQ(loaded->name, "hand");
    EXPECT_TRUE(loaded->FindAnimation("wave"));
}

TEST_F(RigFiles, BakeRejectsAnimationsThatMoveNothing) {
    // A bone, and a half-transparent red slot showing "open", so that every kind of key can hold the setup pose.
    const std::string rig =
        "bone root\nbone arm parent=root rot=90\nslot hand bone=arm attach=open color=ff000080\n"
        "skin default\n  hand open sprite=a\n  hand shut sprite=a\n";
    // What counts is leaving the setup pose, not changing over time: 20 degrees held for a second
    // is movement. Rotation keys add to the setup, so 0 is still although the arm stands at 90,
    // and alpha 0.502 is close enough to 128/255.
    const struct {
        const char* animation;
        bool moves;
        int line = 9;
    } cases[] = {
        {"anim still 1\n  event 0.5 ping\n", false},
        {"anim still\n  rotate arm 0:0 1:0\n  move arm 0:0,0\n  scale arm 0:1 1:1,1\n", false},
        {"anim still\n  attach hand 0:open\n  alpha hand 0:0.502\n  color hand 0:ff000080\n  order 0:setup\n", false},
        {"anim still\n  order 0:hand+0\n", false},
        {"anim held 1\n  rotate arm 0:20 1:20\n", true},
        {"anim fades\n  alpha hand 0:0.502 1:0\n", true},
        {"anim shuts\n  attach hand 0.5:shut\n", true},
        {"anim hides\n  attach hand 0:-\n", true},
        // A replacement is checked on its own, and blamed on its own line.
        {"anim still 1\n  rotate arm 0:10\nanim still replace\n  rotate arm 0:0\n", false, 11},
        {"anim still 1\n  rotate arm 0:0\nanim still replace\n  rotate arm 0:10\n", true},
    };
    for (const auto& test : cases) {
        SCOPED_TRACE(test.animation);
        auto source = Write("hand.rig", rig + "anim real 1\n  rotate arm 0:0 1:10\n" + test.animation);
        // Every picture is accepted here, so a missing one cannot be what stops the bake.
        auto bake = [&] {
            engine::rig::Bake(source, folder_ / "out" / "hand.rig", [](std::string_view) { return true; });
        };
        if (test.moves) {
            EXPECT_NO_THROW(bake());
            continue;
        }
        try {
            bake();
            ADD_FAILURE() << "baked an animation that moves nothing";
        } catch (const RigError& error) {
            EXPECT_EQ(error.file(), source.string());
            EXPECT_EQ(error.line(), test.line);
            EXPECT_NE(error.message().find("animation 'still' moves nothing"), std::string::npos) << error.what();
        }
    }
}

TEST(RigFormat, TheTestFigureBakes) {
    skeleton_testing::UseFigure();
    // A fault in the figure's files throws here or in Parse and fails the test before the lookups.
    auto lines = engine::rig::Gather(TestAssets() / "rigs" / "figure.rig");
    auto figure = engine::rig::Parse(lines, "figure").rig;
    EXPECT_TRUE(figure->FindAnimation("idle"));
    EXPECT_TRUE(figure->FindAnimation("walk"));
    EXPECT_TRUE(figure->FindSkin("peach"));
    EXPECT_FLOAT_EQ(figure->Mix("idle", "walk"), 0.2f);
}

}  // namespace
