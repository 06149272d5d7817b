// A second bake of unchanged sources does nothing; a changed, added or removed source redoes only its own result.
#include "bake/steps/atlas_step.hpp"
#include "bake/steps/sound_step.hpp"
#include "tools/bake_folder.hpp"

#include <fstream>

using namespace bake;
using testing_support::ErrorOf;

namespace {

namespace fs = std::filesystem;

// Bakes the same folder again and again with one small change between bakes, and reads how much
// was redone from the count that BakeAtlases or BakeSounds returns. Write times show that an
// output was left alone, and existence checks show that the outputs of removed sources went too.
// Each test is one running sequence: an expected count holds only for the state that the previous
// bake left, so steps cannot be moved or dropped singly.
class Incremental : public testing_support::BakeFolder {};

constexpr const char* kSquare =
    "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'><rect width='8' height='8' fill='red'/></svg>";
constexpr const char* kPop = "layer sine\n  length 0.02\n  envelope 0.001 0.01 0.5 0.02\n";

TEST_F(Incremental, PicturesAreRebakedOnlyWhenTheirFolderChanged) {
    Write("art/toys/ball.svg", kSquare);
    Write("art/toys/box.svg", kSquare);
    Write("art/rooms/bed.svg", kSquare);
    EXPECT_EQ(BakeAtlases(Sources(), Outputs()), 2);
    auto baked_at = fs::last_write_time(Outputs() / "atlases/toys.png");
    EXPECT_EQ(BakeAtlases(Sources(), Outputs()), 0);
    EXPECT_EQ(fs::last_write_time(Outputs() / "atlases/toys.png"), baked_at);

    // Settings count as a source of the folder: no picture changed, yet toys is baked again while
    // rooms is not, which gives 1.
    Write("art/toys/atlas.json", R"({"sprites": {"box": {"pivot": [0, 0]}}})");
    EXPECT_EQ(BakeAtlases(Sources(), Outputs()), 1);
    // Removal touches none of the files that remain, so the bake has to notice that the set of
    // files differs.
    fs::remove(Sources() / "art/toys/ball.svg");
    EXPECT_EQ(BakeAtlases(Sources(), Outputs()), 1);
    std::ifstream description(Outputs() / "atlases/toys.json");
    std::string text((std::istreambuf_iterator<char>(description)), {});
    EXPECT_EQ(text.find("\"ball\""), std::string::npos);

    // An atlas whose folder is gone leaves nothing behind.
    fs::remove_all(Sources() / "art/rooms");
    // The count covers atlases baked, not outputs deleted, so clearing away rooms still returns 0.
    EXPECT_EQ(BakeAtlases(Sources(), Outputs()), 0);
    EXPECT_FALSE(fs::exists(Outputs() / "atlases/rooms.png"));
    EXPECT_FALSE(fs::exists(Outputs() / "atlases/rooms.json"));
    EXPECT_TRUE(fs::exists(Outputs() / "atlases/toys.png"));
}

TEST_F(Incremental, AFolderInsideAnotherBakesAnAtlasNamedByItsPath) {
    Write("art/games/common/ring.svg", kSquare);
    Write("art/games/tiles/leaf.svg", kSquare);
    EXPECT_EQ(BakeAtlases(Sources(), Outputs()), 2);
    // The folders below art are joined with an underscore: games/common becomes games_common.
    EXPECT_TRUE(fs::exists(Outputs() / "atlases/games_common.png"));
    EXPECT_TRUE(fs::exists(Outputs() / "atlases/games_tiles.json"));
    EXPECT_FALSE(fs::exists(Outputs() / "atlases/games.png")) << "a folder of folders holds no pictures of its own";
    EXPECT_EQ(BakeAtlases(Sources(), Outputs()), 0);
    // Names stay unique across nested atlases too.
    Write("art/rooms/ring.svg", kSquare);
    EXPECT_NE(ErrorOf([&] { BakeAtlases(Sources(), Outputs()); }), "");
}

TEST_F(Incremental, ABrokenSourceFailsEveryBakeUntilMended) {
    Write("art/toys/ball.svg", kSquare);
    EXPECT_EQ(BakeAtlases(Sources(), Outputs()), 1);
    Write("art/toys/ball.svg", "<svg");
    EXPECT_NE(ErrorOf([&] { BakeAtlases(Sources(), Outputs()); }), "");
    // A failed bake must not be remembered as done, or this second run would pass over the broken
    // picture in silence.
    EXPECT_NE(ErrorOf([&] { BakeAtlases(Sources(), Outputs()); }), "");
    Write("art/toys/ball.svg", kSquare);
    // The mended text equals the one baked first, and a bake is still due after the failure.
    EXPECT_EQ(BakeAtlases(Sources(), Outputs()), 1);
}

TEST_F(Incremental, ClipsAreRebakedOnlyWhenTheirSourceChanged) {
    Write("sounds/effects/Pop.recipe", kPop);
    Write("sounds/effects/Tap.recipe", kPop);
    EXPECT_EQ(BakeSounds(Sources(), Outputs()), 2);
    auto baked_at = fs::last_write_time(Outputs() / "sounds/Pop.ogg");
    EXPECT_EQ(BakeSounds(Sources(), Outputs()), 0);
    EXPECT_EQ(fs::last_write_time(Outputs() / "sounds/Pop.ogg"), baked_at);

    // The text is the same as before; writing the file anew is enough to make its clip due, and
    // only that clip.
    Write("sounds/effects/Tap.recipe", kPop);
    EXPECT_EQ(BakeSounds(Sources(), Outputs()), 1);
    EXPECT_EQ(fs::last_write_time(Outputs() / "sounds/Pop.ogg"), baked_at);
    fs::remove(Sources() / "sounds/effects/Tap.recipe");
    EXPECT_EQ(BakeSounds(Sources(), Outputs()), 0);
    EXPECT_FALSE(fs::exists(Outputs() / "sounds/Tap.ogg"));
    EXPECT_TRUE(fs::exists(Outputs() / "sounds/Pop.ogg"));
}

}  // namespace
