// A broken picture, atlas description, score or recipe stops the bake with the file and the place of the fault.
#include "bake/steps/atlas_step.hpp"
#include "bake/steps/sound_step.hpp"
#include "tools/bake_folder.hpp"

using namespace bake;
using testing_support::ErrorOf;

namespace {

// Writes faulty sources into the fixture's source folder, bakes them with BakeAtlases or
// BakeSounds, and checks the message that ErrorOf hands back. A message must begin with the very
// path that Write returned, followed at once by the place, and must contain some words of the
// reason. The tables run all their cases inside one fixture, so each round empties the source
// folder first; a fault left from an earlier case could otherwise be the one reported.
class BrokenSources : public testing_support::BakeFolder {};

// The place is matched directly after the path, so it carries its own colons and closing space:
// ":4:1: " is a line and column, ":1: " a line alone, and ": " a fault of the file as a whole.
struct Broken {
    const char* file;
    const char* text;
    const char* place;  // what follows the file name in the message
    const char* words;  // some words of the message
};

// Has a size but draws nothing, which is enough for a valid picture. The last picture case uses it
// unchanged, because there the fault is the repeated name and not the content.
constexpr const char* kGoodSvg = "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'/>";

TEST_F(BrokenSources, PicturesNameTheirFileAndPlace) {
    // Lines and columns count from 1. In the case at 2:43 the trailing comma stands in column 42
    // and the brace that should not follow it in column 43. Faults in well-formed JSON point at
    // the key: 2:11 is the quote that opens "pivot", not the short list after it.
    const Broken cases[] = {
        {"art/a/cut.svg", "<svg xmlns='http://www.w3.org/2000/svg' width='8' height='8'>\n<rect width='4'>\n</svg>\n",
         ":4:1: ", "Premature end of data"},
        {"art/a/text.svg", "hello", ":1:1: ", "Start tag expected"},
        {"art/a/sizeless.svg", "<svg xmlns='http://www.w3.org/2000/svg'/>",
         ":1: ", "neither a pixel size nor a viewBox"},
        {"art/a/atlas.json", "{\"scale\": 2,\n \"sprites\": {\"good\": {\"pivot\": [0.5, 0.5],}}}",
         ":2:43: ", "unexpected '}'"},
        {"art/a/atlas.json", "{\"sprites\": {\"good\": {\"pivot\": [1, 0]},\n  \"cut\": {\"pivot\": [0.5]}}}",
         ":2:11: ", "list of 2 numbers"},
        {"art/a/atlas.json", "{\"sprites\": {\n  \"missing\": {}}}", ":2:3: ", "no missing.svg"},
        {"art/a/atlas.json", "{\"scale\": 1,\n\n \"pivot\": [0, 0]}", ":3:2: ", "unknown key \"pivot\""},
        {"art/b/good.svg", kGoodSvg, ": ", "also drawn by"},
    };
    for (const Broken& test : cases) {
        SCOPED_TRACE(test.file);
        std::filesystem::remove_all(Sources());
        // Both pictures must exist before the broken file is written, since the atlas.json cases
        // name them and a missing picture would be a different fault. The order also lets the
        // cut.svg case overwrite its valid namesake.
        Write("art/a/good.svg", kGoodSvg);
        Write("art/a/cut.svg", kGoodSvg);
        auto file = Write(test.file, test.text);
        std::string message = ErrorOf([&] { BakeAtlases(Sources(), Outputs()); });
        // Searching backwards from position 0 can match only at the very start, so a result of 0
        // means that the message starts with the path and place.
        EXPECT_EQ(message.rfind(file.string() + test.place, 0), 0u) << message;
        EXPECT_NE(message.find(test.words), std::string::npos) << message;
    }
}

TEST_F(BrokenSources, ScoresAndRecipesNameTheirFileAndLine) {
    const Broken cases[] = {
        {"sounds/music/a.score", "tempo 90\ntime 4/4\ntrack t program 13\n  c4:4 d4 e4 f4 | f4:2 |\n",
         ":4: ", "this bar holds 2 quarter notes where 4/4 wants 4"},
        {"sounds/music/b.score", "tempo fast\n", ":1: ", "the tempo must be a number"},
        {"sounds/music/c.score", "track t program 200\n", ":1: ", "the program must be within 1..128"},
        {"sounds/music/d.score", "track t program 1\n c4:4\n\n h4:4\n", ":4: ", "\"h4\" is not a note"},
        {"sounds/music/e.score", "track t program 1\n c4:3\n", ":2: ", "1, 2, 4, 8, 16 or 32"},
        {"sounds/music/f.score", "track t program 1\nrepeat 2\n c4\n", ":2: ", "repeat without end"},
        {"sounds/music/g.score", "tempo 90\n", ":1: ", "no track"},
        {"sounds/music/h.score", "swing 60\ntrack t program 1\n", ":1: ", "\"swing 60\" is not"},
        {"sounds/effects/a.recipe", "layer sine\n  pitch 440 -> \n", ":2: ", "-> needs a value"},
        {"sounds/effects/b.recipe", "layer hum\n", ":1: ", "\"hum\" is not a wave"},
        {"sounds/effects/c.recipe", "reverb 0.2\nlayer noise\n  envelope 0.1 0.1 0.5\n", ":3: ", "takes 4 values"},
        {"sounds/effects/d.recipe", "\n# nothing yet\nlength 0.2\n", ":3: ", "before the first layer"},
        {"sounds/effects/e.recipe", "layer saw\n  filter notch 300\n", ":2: ", "not lowpass, highpass or bandpass"},
        {"sounds/effects/f.recipe", "layer saw\n  wobble 3\n", ":2: ", "unknown setting \"wobble\""},
    };
    for (const Broken& test : cases) {
        SCOPED_TRACE(test.file);
        std::filesystem::remove_all(Sources());
        auto file = Write(test.file, test.text);
        std::string message = ErrorOf([&] { BakeSounds(Sources(), Outputs()); });
        EXPECT_EQ(message.rfind(file.string() + test.place, 0), 0u) << message;
        EXPECT_NE(message.find(test.words), std::string::npos) << message;
    }
}

// Levelling would quietly turn a near-silent mistake into loud noise, and cannot mend a top that was cut flat; a source
// merely louder than full scale is normal and levelled down.
TEST_F(BrokenSources, SilentAndClippedClipsStopTheBake) {
    const Broken cases[] = {
        {"sounds/effects/whisper.recipe", "layer sine\n  length 0.3\n  pitch 440\n  gain -70\n", ": ",
         "the clip is silent"},
        {"sounds/effects/nothing.recipe", "layer noise\n  length 0.2\n  gain -96\n", ": ", "the clip is silent"},
        {"sounds/music/rests.score", "track t program 13\n  r:1 | r:1 |\n", ": ", "the clip is silent"},
        {"sounds/effects/flat.recipe",
         "layer square\n  length 0.3\n  pitch 220\n  envelope 0.001 0.01 1 0.05\n  gain 6\n", ": ", "the clip clips"},
        {"sounds/effects/loud.recipe", "layer saw\n  length 0.3\n  pitch 220\n  gain 12\n", "", ""},
    };
    for (const Broken& test : cases) {
        SCOPED_TRACE(test.file);
        std::filesystem::remove_all(Sources());
        auto file = Write(test.file, test.text);
        std::string message = ErrorOf([&] { BakeSounds(Sources(), Outputs()); });
        // Empty words mark a clip that must bake without complaint. The prefix check below would
        // fail on its empty message, hence the early continue.
        if (std::string(test.words).empty()) {
            EXPECT_EQ(message, "");
            continue;
        }
        EXPECT_EQ(message.rfind(file.string() + test.place, 0), 0u) << message;
        EXPECT_NE(message.find(test.words), std::string::npos) << message;
    }
}

// A clip is named by its file name without folder or extension, so a score under music and a
// recipe under effects can both claim "Pop". The message has to blame the recipe.
TEST_F(BrokenSources, ClipNamesAreUnique) {
    Write("sounds/music/Pop.score", "track t program 1\n c4:4\n");
    auto second = Write("sounds/effects/Pop.recipe", "layer sine\n");
    std::string message = ErrorOf([&] { BakeSounds(Sources(), Outputs()); });
    EXPECT_EQ(message.rfind(second.string() + ": clip \"Pop\" is also made by", 0), 0u) << message;
}

}  // namespace
