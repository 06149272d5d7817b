// The tools bridge against the desktop's tools library: the enciphered storage in both styles, replies matched to
// their operations, keys kept in turn, time-outs, native events and the production app id.
#include "framework/native/norva_tools.hpp"
#include "engine/io/preferences.hpp"
#include "framework/config/app_config.hpp"
#include "framework/debug_service/sdk_debug.hpp"
#include "framework/native/aes.hpp"
#include "framework/persistence/saved_data.hpp"
#include "framework/settings.hpp"

#include "platform/tools/tools_library.hpp"

#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "support/engine_test.hpp"

#include <filesystem>
#include <thread>

using Norvale::NorvaTools;

namespace {
// Runs the bridge against the library on the desktop, giving each test its own data folder and
// known cipher settings. Direct calls return at once, while asynchronous ones go through a worker,
// a queue per key and a reply picked up during frames, so those tests advance frames until a
// callback has run. Queues, received replies, the instance and the library's state are static, and
// the fixture therefore resets them on both sides of a test. The log is recorded to check what the
// bridge reports.
class Tools : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The process id and the test's name keep runs at the same time out of each other's files.
        folder_ =
            std::filesystem::temp_directory_path() / ("norva_tools_" + std::to_string(::getpid()) + "_" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
        // The library keeps its storage in this folder, so the folder is set before the library
        // restarts below.
        engine::io::SetDataFolder(folder_);
        Norvale::Settings::LoadText(
            R"({"native": {"cipher_password": "pass phrase", "cipher_salt": "salty salt", "cipher_init_vector": "Abcdefgh12345678"}})");
        platform::java::ResetPackage();
        platform::tools::Restart();
        NorvaTools::ResetForTests();
        engine::io::Preferences::Reload();
        Norvale::SavedData::Init();
        // Keeps the production app id back until a test marks the configuration as loaded.
        Norvale::AppConfig::state = Norvale::AppConfig::STATE_LOADING;
        listener_ = engine::log::Listen(
            [this](const std::string& line, const std::string&, engine::LogType) { lines_.push_back(line); });
    }
    void TearDown() override {
        engine::log::Unlisten(listener_);
        // A save still being written would otherwise meet the folder while it is being deleted.
        Norvale::SavedData::WaitForPendingSaves();
        NorvaTools::ResetForTests();
        platform::tools::Restart();
        EngineTest::TearDown();
        std::filesystem::remove_all(folder_);
    }
    // Creates the bridge and lets it wake at once, so a test can use it without running a frame.
    NorvaTools& Place(const std::string& name = "NorvaTools") {
        auto& tools = scene().Create(name).AddComponent<NorvaTools>();
        engine().FlushWakes();
        return tools;
    }
    // Frames until `done`, with a little real time for the library's worker.
    void Until(const std::function<bool()>& done) {
        // The limit of 600 rounds turns a missing reply into a failure instead of an endless wait.
        for (int i = 0; i < 600 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            Frames(1);
        }
        // A fatal assertion leaves only this helper; the calling test is marked as failed but goes
        // on.
        ASSERT_TRUE(done());
    }
    bool Logged(std::string_view part) const {
        return std::any_of(lines_.begin(), lines_.end(), [&](auto& l) { return l.find(part) != std::string::npos; });
    }

    std::filesystem::path folder_;
    std::uint64_t listener_ = 0;
    std::vector<std::string> lines_;
};
}  // namespace

TEST_F(Tools, DirectStorageKeepsOnlyCipherTextAndRemovesWhatItStored) {
    auto& tools = Place();
    tools.SetValue("coins", "120");
    EXPECT_EQ(tools.GetValue("coins", "0"), "120");
    EXPECT_EQ(tools.GetValue("never stored", "fallback"), "fallback");
    auto keys = platform::tools::StoredKeys();
    ASSERT_EQ(keys.size(), 1u);
    // The same text always gives the same cipher text, and a key can be found again only because
    // of that.
    EXPECT_EQ(keys[0], Norvale::Cryptography::AES::Encrypt("coins"));
    EXPECT_NE(*platform::tools::StoredValue(keys[0]), "120");
    // The storage lives in the data folder and survives a restart of the library.
    platform::tools::Restart();
    EXPECT_EQ(tools.GetValue("coins", "0"), "120");
    tools.RemoveValue("coins");
    EXPECT_TRUE(platform::tools::StoredKeys().empty());
    EXPECT_EQ(tools.GetValue("coins", "0"), "0");
}

TEST_F(Tools, AsynchronousCallsOnOneKeyRunInTurnWhileOtherKeysGoOn) {
    auto& tools = Place();
    std::vector<std::string> order;
    tools.SetValueAsync("pet", "cat", [&](bool ok) { order.push_back(ok ? "set cat" : "failed"); });
    tools.SetValueAsync("pet", "horse", [&](bool ok) { order.push_back(ok ? "set horse" : "failed"); });
    tools.GetValueAsync(
        "pet", [&](const std::string& value) { order.push_back("got " + value); }, "none");
    tools.GetValueAsync(
        "other", [&](const std::string& value) { order.push_back("other " + value); }, "none");
    // All three are queued by the calls themselves, before any frame has run, and the one in
    // progress keeps its place until it is done.
    EXPECT_EQ(NorvaTools::pending_operations.at("pet").size(), 3u);
    // The other key has a turn of its own at once rather than a place behind the three on "pet".
    EXPECT_EQ(NorvaTools::pending_operations.at("other").size(), 1u);
    Until([&] { return order.size() == 4; });
    // The three on "pet" kept their order.
    auto other = std::find(order.begin(), order.end(), "other none");
    ASSERT_NE(other, order.end());
    // When the other key finishes is not fixed, so its entry is taken out before the order is
    // compared.
    order.erase(other);
    EXPECT_EQ(order, (std::vector<std::string>{"set cat", "set horse", "got horse"}));
    // A key's entry is removed with its last operation, so the map does not fill up with empty
    // queues.
    EXPECT_TRUE(NorvaTools::pending_operations.empty());
    EXPECT_EQ(tools.GetValue("pet", ""), "horse");
}

TEST_F(Tools, ARepliesForAnotherKeyWaitsForItsOwnOperation) {
    auto& tools = Place();
    // A reply nobody here is waiting for, placed first so that taking the front of the list would
    // pick the wrong one.
    NorvaTools::receivedAsyncValues.push_back({"get", "someone else's key", "x"});
    std::string got;
    tools.GetValueAsync(
        "pet", [&](const std::string& value) { got = value; }, "none");
    // The key was never stored, so the default "none" arrives; as it is not empty, it also marks
    // the callback as having run.
    Until([&] { return !got.empty(); });
    // The foreign reply is still there, so replies are matched by key and the others are left for
    // their own operations.
    ASSERT_EQ(NorvaTools::receivedAsyncValues.size(), 1u);
    EXPECT_EQ(NorvaTools::receivedAsyncValues[0].key, "someone else's key");
}

TEST_F(Tools, ALibraryThatNeverRepliesTimesOutAndFreesTheKey) {
    auto& tools = Place();
    platform::tools::SetSilent(true);
    // Empty means that the callback has not run yet, which a plain bool could not tell from a
    // reported failure.
    std::optional<bool> stored;
    std::optional<std::string> read;
    tools.SetValueAsync("pet", "cat", [&](bool ok) { stored = ok; });
    tools.GetValueAsync(
        "pet", [&](const std::string& value) { read = value; }, "none");
    // Let the cipher's worker finish, so that the wait for the reply has begun.
    Frames(1);
    engine::io::Tasks::WaitIdle();
    // Stops one second short of the limit, where the operation must still be waiting.
    Run(NorvaTools::ASYNC_REPLY_TIMEOUT - 1, 0.25);
    EXPECT_FALSE(stored);
    Run(2, 0.25);
    ASSERT_TRUE(stored);
    EXPECT_FALSE(*stored);
    // The read shares the key and starts only now that the write has given up. It needs its own
    // cipher step and then a full time-out.
    Frames(1);
    engine::io::Tasks::WaitIdle();
    Run(NorvaTools::ASYNC_REPLY_TIMEOUT + 1, 0.25);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, "none");
    EXPECT_TRUE(NorvaTools::pending_operations.empty());
    EXPECT_TRUE(Logged("no reply"));
}

TEST_F(Tools, AFailingCipherSendsNothing) {
    auto& tools = Place();
    // A vector of the wrong length makes every encipher fail.
    Norvale::Settings::LoadText(
        R"({"native": {"cipher_password": "p", "cipher_salt": "s", "cipher_init_vector": "short"}})");
    // The settings changed after the bridge was placed and still take effect, so the cipher's
    // material is not fixed when the bridge wakes.
    std::optional<bool> stored;
    std::optional<std::string> read;
    tools.SetValueAsync("pet", "cat", [&](bool ok) { stored = ok; });
    tools.GetValueAsync(
        "pet", [&](const std::string& value) { read = value; }, "none");
    // Both callbacks must run although nothing was sent; otherwise the key would stay blocked and
    // its caller would wait forever.
    Until([&] { return stored.has_value() && read.has_value(); });
    EXPECT_FALSE(*stored);
    EXPECT_EQ(*read, "none");
    // The direct call meets the same failing cipher and must not fall back to storing plain text.
    tools.SetValue("pet", "cat");
    EXPECT_TRUE(platform::tools::StoredKeys().empty());
}

TEST_F(Tools, NativeEventsAreDispatchedByKey) {
    auto& tools = Place();
    std::string device;
    NorvaTools::onReceivedDeviceAppSetId.Connect([&](const std::string& id) { device = id; });
    tools.RequestDeviceId();
    Until([&] { return !device.empty(); });
    // The length of a UUID in text form: 32 hexadecimal digits and 4 hyphens.
    EXPECT_EQ(device.size(), 36u);

    lines_.clear();
    // Empty text and an event without a key are dropped without a word, unlike the unknown key
    // below, which is logged with its value.
    tools.OnReceiveNativeEvent("");
    tools.OnReceiveNativeEvent(R"({"value": "no key"})");
    EXPECT_TRUE(lines_.empty());
    tools.OnReceiveNativeEvent(R"({"key": "surprise", "value": "7"})");
    EXPECT_TRUE(Logged("Event not registered. Received Key = surprise, Values = 7."));
    tools.OnReceiveNativeEvent("not json at all");
    // The malformed text neither threw nor left a reply behind that a waiting operation might pick
    // up.
    EXPECT_TRUE(NorvaTools::receivedAsyncValues.empty());
    EXPECT_TRUE(tools.ContainsDataInPackage("com.google.android.gms.permission.AD_ID"));
    EXPECT_FALSE(tools.ContainsDataInPackage("android.permission.CAMERA"));
}

TEST_F(Tools, TheProductionAppIdIsPassedOnceTheConfigurationHasLoaded) {
    Norvale::AppConfig::production_app_id = "4242";
    Place();
    Frames(3);
    // The id is already known here, but it is held back while the state is still loading; the
    // platform name does not wait for it.
    EXPECT_EQ(platform::tools::ProductionAppId(), "");
    EXPECT_EQ(platform::tools::PlatformName(), "android");
    Norvale::AppConfig::state = Norvale::AppConfig::STATE_LOADED;
    Frames(2);
    EXPECT_EQ(platform::tools::ProductionAppId(), "4242");
}

TEST_F(Tools, ASecondObjectDestroysItselfAndTheFirstKeepsWorking) {
    auto& first = Place("NorvaTools");
    Place("NorvaTools copy");
    // The copy is destroyed in the course of this frame, so it cannot be looked for earlier.
    Frames(1);
    EXPECT_EQ(engine().Find("NorvaTools copy"), nullptr);
    EXPECT_EQ(NorvaTools::instance.get(), &first);
    first.SetValue("a", "b");
    EXPECT_EQ(first.GetValue("a", ""), "b");
}

TEST_F(Tools, WithoutTheLibraryEveryCallFallsBack) {
    // Removed before the bridge is placed, so the bridge wakes without its Java class.
    platform::java::Uninstall(platform::tools::kToolsBridgeClass);
    ExpectErrors(0);
    auto& tools = Place();
    tools.SetValue("a", "b");
    EXPECT_EQ(tools.GetValue("a", "default"), "default");
    EXPECT_FALSE(tools.ContainsDataInPackage("android.permission.INTERNET"));
    EXPECT_TRUE(platform::tools::StoredKeys().empty());
}

TEST_F(Tools, TestModeTurnsOnTheLibrarysDebugOutput) {
    using SDKDebug = Norvale::Utils::Debug::SDKDebug;
    Norvale::SavedData::SetInt(SDKDebug::TestModeKey(SDKDebug::ServiceName::NorvaTools), 1);
    Place();
    // Waking alone does not pass the switch on; the first frame does.
    EXPECT_FALSE(platform::tools::DebugMode());
    Frames(1);
    EXPECT_TRUE(platform::tools::DebugMode());
}
