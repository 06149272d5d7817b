// Asset bundles: the platform's folder inside the assets, a bundle awaited by a routine, and the ways a load ends
// with none.
#include "framework/bundles/asset_bundles_wrapper.hpp"

#include "engine/io/files.hpp"
#include "framework/support/framework_fixture.hpp"

#include <gtest/gtest.h>

using namespace framework_testing;
using Norvale::AssetBundlesWrapper;

namespace {
// Loads bundles from a routine, as a component in a scene would. Start launches the routine, which
// awaits the wrapper, stores the result and then sets finished, so a null bundle with finished set
// means that the load ended with none. The fixture writes the bundle files into its own assets
// folder, and tests add a loader and run frames until it is done.
struct Loader : engine::Component {
    std::string name;
    std::string platform = "Android";
    bool finished = false;
    std::shared_ptr<platform::AssetBundle> bundle;
    void Start() override { StartRoutine(Load()); }
    engine::Routine Load() {
        bundle = co_await AssetBundlesWrapper::LoadAssetBundle(name, platform);
        finished = true;
    }
};

class BundlesTest : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        // Comes before the writes, which go to whatever folder AssetsFolder() names at that
        // moment.
        UseOwnAssets(std::nullopt);
        engine::io::AtomicWrite(engine::io::AssetsFolder() / "AssetBundles" / "CustomPlatform" / "rooms",
                                R"({"assets": [{"name": "sofa", "text": "soft"}]})");
        // Cut-off JSON: the file exists but cannot be parsed.
        engine::io::AtomicWrite(engine::io::AssetsFolder() / "AssetBundles" / "CustomPlatform" / "broken", "[1,");
    }
    Loader& Load(const std::string& name, const std::string& platform = "Android") {
        auto& loader = scene().Create("loader").AddComponent<Loader>();
        // Set after the component is added, which is in time because Start reads them once frames
        // run.
        loader.name = name;
        loader.platform = platform;
        return loader;
    }
};

TEST_F(BundlesTest, ARoutineAwaitsTheBundleOfTheRunningPlatform) {
    Loader& loader = Load("rooms");
    ASSERT_TRUE(FramesUntil([&] { return loader.finished; }));
    ASSERT_NE(loader.bundle, nullptr);
    ASSERT_NE(loader.bundle->Find("sofa"), nullptr);
    EXPECT_EQ(*loader.bundle->Find("sofa"), "soft");
}

TEST_F(BundlesTest, MissingBrokenOrUnsupportedGiveNone) {
    // "rooms" loads for Android in the test above, so in the last case the platform alone is the
    // reason for the null.
    for (auto [name, platform] : {std::pair{"absent", "Android"}, {"broken", "Android"}, {"rooms", "WebGLPlayer"}}) {
        SCOPED_TRACE(std::string(name) + " on " + platform);
        Loader& loader = Load(name, platform);
        ASSERT_TRUE(FramesUntil([&] { return loader.finished; }));
        EXPECT_EQ(loader.bundle, nullptr);
    }
    EXPECT_EQ(AssetBundlesWrapper::FolderFor("IPhonePlayer"), "iOS");
    EXPECT_EQ(AssetBundlesWrapper::FolderFor("OSXEditor"), "Editor");
}

TEST_F(BundlesTest, TheResultArrivesAtTheFirstLookAfterTheLoad) {
    // A bundle big enough that its reading cannot end before the routine's first look at the start.
    constexpr int kAssets = 20000;
    std::string assets;
    // Doubled braces are fmt's escape for single ones, and the comma precedes all entries but the
    // first.
    for (int i = 0; i < kAssets; ++i)
        assets += (i ? "," : "") + fmt::format(R"({{"name": "item{}", "text": "a cushion for the sofa"}})", i);
    engine::io::AtomicWrite(engine::io::AssetsFolder() / "AssetBundles" / "CustomPlatform" / "big",
                            R"({"assets": [)" + assets + "]}");
    Loader& loader = Load("big");
    Frames(1);
    // The reading is over now, but no frame has run since, so the routine has not had its next
    // look.
    engine::io::Tasks::WaitIdle();
    EXPECT_FALSE(loader.finished) << "the next look is 100 ms after the start";
    Run(0.12);
    EXPECT_TRUE(loader.finished);
}

}  // namespace
