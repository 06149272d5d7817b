// Every reader of outside or saved input fed mutated copies of real samples: saved records, the saved-data store's
// file, the app configuration, messages from the native tools library, links, and the mini-games' level files. Each
// must refuse what it cannot read and go on: no crash, no hang, no exception past its callers' handling. A couple of
// seconds each here; NORVALE_FUZZ_SECONDS and NORVALE_FUZZ_SEED make the long runs.
#include "fuzz/mutator.hpp"

#include "Scripts/MiniGames/FindMissingObjects/level_file.hpp"
#include "Scripts/MiniGames/Match2/level_data.hpp"
#include "Scripts/MiniGames/Match2/level_presets.hpp"
#include "economy/player.hpp"
#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "engine/io/json.hpp"
#include "framework/config/app_config.hpp"
#include "framework/config/app_config_records.hpp"
#include "framework/core/system_utils.hpp"
#include "framework/deeplinks/deep_linking_manager.hpp"
#include "framework/native/norva_tools.hpp"
#include "framework/persistence/data_manager.hpp"
#include "framework/persistence/record_file.hpp"
#include "framework/persistence/saved_data_files.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "pets/pet_data.hpp"
#include "platform/app_links.hpp"
#include "support/engine_test.hpp"

#include <filesystem>
#include <fstream>
#include <sstream>

#include <unistd.h>

namespace fs = std::filesystem;
using namespace Norvale::DeepLinking;

namespace {
// Pieces of JSON with the field names the readers look up. Most are unbalanced by themselves, so
// dropping one in tends to break the nesting near a name that matters.
const std::vector<std::string> kJsonTokens = {"{\"k\":",    "\"v\":\"",     "[{",          "}]",
                                              "\"pairs\":", "\"intData\":", "\"levels\":", "\"stages\":",
                                              "\"info\":",  "\"settings\":"};

// A file that cannot be opened gives an empty string, not an error; the tests that need a packaged
// file check for that before they fuzz.
std::string Slurp(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The parent folder is made first because a record's path lies in subfolders. The temporary stream
// is closed at the end of its statement, so the reader that runs next sees all the bytes, and
// truncation leaves no tail of a longer earlier input.
void Spit(const fs::path& path, const std::string& bytes) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// Every file under the saved game of the late-game fixture with the extension, when that save is there.
std::vector<std::string> SavedSamples(std::string_view extension) {
    std::vector<std::string> samples;
    fs::path saves = NORVALE_SAVES_DIR;
    std::error_code error;
    // With the error_code overloads a missing saves folder ends the loop at once instead of
    // throwing, and the tests then run on their built-in samples alone.
    for (auto it = fs::recursive_directory_iterator(saves, error); !error && it != fs::recursive_directory_iterator();
         it.increment(error))
        if (it->is_regular_file() && it->path().extension() == extension) samples.push_back(Slurp(it->path()));
    return samples;
}

class ReaderFuzz : public testing_support::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // Test name and process id together keep tests that run side by side out of each other's
        // files.
        folder = fs::temp_directory_path() /
                 fmt::format("norvale-fuzz-{}-{}", ::testing::UnitTest::GetInstance()->current_test_info()->name(),
                             ::getpid());
        fs::remove_all(folder);
        fs::create_directories(folder);
        engine::io::SetDataFolder(folder);
        budget = fuzz::BudgetFromEnvironment();
    }
    void TearDown() override {
        // The readers log what they refuse; that is their job here, not a failure.
        engine::ResetCountedErrors();
        EngineTest::TearDown();
        fs::remove_all(folder);
    }
    fs::path folder;
    fuzz::Budget budget;
};

// Loads the bytes as the saved record of type T, as the game's data handlers do at start.
template <class T>
void LoadAs(const fs::path& data, const std::string& bytes, std::string_view key) {
    // The bytes go to the very path that LoadData works out for the same type and key. The loaded
    // value is dropped, because what is tested is that the call comes back without throwing.
    Spit(DataManager::RecordPath(DataManager::TypeName<T>(), key), bytes);
    (void)DataManager::LoadData<T>(key);
    // A damaged file is kept aside; clear them so the folder stays small.
    for (auto& entry : fs::directory_iterator(data / DataManager::DATA_LOCATION / DataManager::TypeName<T>()))
        if (entry.path().extension() != ".data") fs::remove(entry.path());
    // Refused records are expected here, so the error count starts again from zero after each
    // load.
    engine::ResetCountedErrors();
}

TEST_F(ReaderFuzz, Records) {
    std::vector<std::string> samples = SavedSamples(".data");
    // Encode gives the samples their stored form, so mutations strike the record file's own layout
    // as well as the JSON it carries.
    samples.push_back(Norvale::RecordFile::Encode(engine::io::ToJson(SavedStats{})));
    samples.push_back(Norvale::RecordFile::Encode(engine::io::ToJson(Player{})));
    samples.push_back(Norvale::RecordFile::Encode(engine::io::ToJson(PetData{})));
    samples.push_back(Norvale::RecordFile::Encode(engine::io::ToJson(MiniGames::Match2::LevelData{})));
    // The paired lists differ in length on purpose of the sample: one name stands against two
    // counts in the first pair, and no name against one entry in the second. The loaders meet
    // uneven lists even before any mutation.
    samples.push_back(Norvale::RecordFile::Encode(
        R"({"stringData":[{"k":"last","v":"CatsRoom"}],"intData":[{"k":"coins","v":12}],"statNames":["a"],)"
        R"("statOccurrences":[1,2],"stringStatNames":[],"stringStatOccurrences":["x"]})"));
    // Each input is loaded as all four types, so a Player record is also read as a PetData.
    // Nothing is caught here: an exception that leaves LoadData fails the run.
    fuzz::Outcome outcome = fuzz::Run(
        "records", samples, kJsonTokens,
        [&](const std::string& bytes) {
            LoadAs<SavedStats>(folder, bytes, SavedStats::SAVE_KEY);
            LoadAs<Player>(folder, bytes, "player_data");
            LoadAs<PetData>(folder, bytes, "fuzz_pet");
            LoadAs<MiniGames::Match2::LevelData>(folder, bytes, "match2_level_data");
        },
        budget);
    // Run feeds the samples first, so a count above their number shows that at least one mutation
    // was read too.
    EXPECT_GT(outcome.inputs, samples.size());
}

TEST_F(ReaderFuzz, SavedData) {
    namespace files = Norvale::saved_data_files;
    std::vector<std::string> samples = SavedSamples(".json");
    // The timestamp has a decimal comma, which the number reader has to cope with. In the raw
    // string the backslashes belong to the value, so the config entry itself holds quotes and
    // backslashes that BuildText must carry.
    samples.push_back(files::BuildText({{"player_id", "123ABCDEFGHIJKLM"},
                                        {"session_num", "3"},
                                        {"first_launch_timestamp", "1700000000,25"},
                                        {"config", R"({\"a\":1})"}}));
    // One sample is padded and the other is not, so mutations start from both forms.
    samples.push_back(files::Pad(files::BuildText({{"total_play_time", "77"}})));
    fs::path file = folder / "saved_data.json";
    fuzz::Outcome outcome = fuzz::Run(
        "saved-data", samples, kJsonTokens,
        [&](const std::string& bytes) {
            Spit(file, bytes);
            // Run counts any escaping std::exception as a failure, so a refusal by ReadFile has to
            // end here.
            try {
                // The store reads numbers out of the entries with the tolerant readers.
                for (const auto& [key, value] : files::ReadFile(file)) {
                    (void)Norvale::MathUtils::ParseDouble(value, 0);
                    (void)key;
                }
            } catch (const std::exception&) {
                // Refused: the store tries its next file.
            }
        },
        budget);
    EXPECT_GT(outcome.inputs, samples.size());
}

TEST_F(ReaderFuzz, AppConfiguration) {
    std::vector<std::string> samples = {Slurp(Norvale::AppConfig::PackagedPath())};
    // An empty sample would still be mutated and the test could pass without ever touching a real
    // configuration, so it stops here instead.
    ASSERT_FALSE(samples[0].empty()) << "the packaged configuration is missing";
    fuzz::Outcome outcome = fuzz::Run(
        "config", samples, kJsonTokens,
        [](const std::string& text) {
            // A new object for each input keeps fields filled by an earlier one from hiding what
            // this one lacks.
            Norvale::AppConfigData data;
            try {
                // Only text that parses goes on to the XML step. That step takes the raw text
                // again and stands outside the try, so an exception from it fails the run.
                engine::io::FromJson(text, data);
            } catch (const std::exception&) {
                return;  // Refused: the next source is tried.
            }
            (void)Norvale::AppConfig::GenerateAppConfigXML(text);
        },
        budget);
    EXPECT_GT(outcome.inputs, samples.size());
}

TEST_F(ReaderFuzz, BridgeMessages) {
    Norvale::NorvaTools::ResetForTests();
    auto& tools = scene().Create("NorvaTools").AddComponent<Norvale::NorvaTools>();
    // The first message carries JSON inside a JSON string, which is why an escaped quote is among
    // the tokens: it can break the inner layer while the outer one still parses. The others cover
    // a plain value, an unknown key and a message with no key.
    std::vector<std::string> samples = {
        R"({"key":"receivedAsyncValue","value":"{\"operation\":\"get\",\"key\":\"a2V5\",\"value\":\"dmFs\"}"})",
        R"({"key":"receivedDeviceAppSetId","value":"0f3c-11"})", R"({"key":"surprise","value":"7"})",
        R"({"value":"no key"})"};
    fuzz::Outcome outcome = fuzz::Run(
        "bridge", samples, {"receivedAsyncValue", "operation", "\\\""},
        [&](const std::string& text) {
            tools.OnReceiveNativeEvent(text);
            // This collection is static and the same component takes every input, so without
            // clearing it could grow through the whole run.
            Norvale::NorvaTools::receivedAsyncValues.clear();
        },
        budget);
    EXPECT_GT(outcome.inputs, samples.size());
}

// A handler of every kind of parameter, as a game's link handler would declare.
class LinkTarget : public DeepLinkController {
public:
    // The scheme and authority match the link set up in the Links test; the two have to change
    // together.
    std::optional<DLControllerAttribute> controllerAttribute() const override {
        return DLControllerAttribute{"norvale", "pets"};
    }
    std::string typeName() const override { return "LinkTarget"; }
    // One route takes all five kinds of parameter, so a single link can reach each conversion. The
    // handler captures this, so the component must live as long as its routes are in use.
    std::vector<RouteMethod> routes() override {
        return {{"Open",
                 {"open/room"},
                 {{"id", ParameterType::Integer},
                  {"on", ParameterType::Bool},
                  {"room", ParameterType::Enum, {"Cats", "Horses", "Bears"}},
                  {"names", ParameterType::TextArray},
                  {"counts", ParameterType::IntegerArray}},
                 [this](const Arguments&) { ++calls; }}};
    }
    int calls = 0;
};

TEST_F(ReaderFuzz, Links) {
    platform::AppLinks::SetLaunchUrl("");
    // The static instance outlives a test, so it is emptied before a new manager is added.
    DeepLinkingManager::instance = {};
    auto& object = scene().Create("DeepLinkingManager");
    auto& target = object.AddComponent<LinkTarget>();
    auto& manager = object.AddComponent<DeepLinkingManager>();
    manager.deep_link_config = DeepLinkConfigObject::FromJson(R"({"platform_deep_link_data": [
        {"enabled": true, "platform": "android", "deep_links": [
            {"enabled": true, "scheme": "norvale", "authority": "pets", "route": "open/room"}]}]})");
    manager.controllers = {engine::Ref<DeepLinkController>(target)};
    // Configuration and controllers are set before the pending wakes run, so the manager finds
    // them in place when it wakes.
    engine().FlushWakes();
    // The first link fills all five parameters. The second has a slash before the query and an id
    // of -2^63, far below the 32-bit range; the third has no route, and the last has a foreign
    // scheme and a fragment.
    std::vector<std::string> samples = {"norvale://pets/open/room?id=5&on=true&room=Horses&names=a;b%20c&counts=1;2",
                                        "norvale://pets/open/room/?id=-9223372036854775808", "norvale://pets/",
                                        "https://example.invalid/open/room?id=1#frag"};
    fuzz::Outcome outcome = fuzz::Run(
        "links", samples, {"norvale://", "pets", "/open/room", "?id=", "&room=", "%", "%2", "+", ";;", "@", ":80"},
        [&](const std::string& url) { manager.OnDeepLinkActivated(url); }, budget);
    EXPECT_GT(outcome.inputs, samples.size());
    // Without this the test could pass on links that were all turned away before any parameter was
    // converted.
    EXPECT_GT(target.calls, 0) << "the samples reach the handler";
}

TEST_F(ReaderFuzz, LevelFiles) {
    fs::path match2 = engine::io::AssetsFolder() / "data" / MiniGames::Match2::LevelPresets::FILE_NAME;
    fs::path findMissing = MiniGames::FindMissingObjects::SavedLevels::PackagedPath();
    // Both files feed both readers, so each reader also meets the other game's format.
    std::vector<std::string> samples = {Slurp(match2), Slurp(findMissing)};
    ASSERT_FALSE(samples[0].empty() || samples[1].empty()) << "the packaged level files are missing";
    fs::path file = folder / "levels.json";
    fuzz::Outcome outcome = fuzz::Run(
        "levels", samples, kJsonTokens,
        [&](const std::string& text) {
            Spit(file, text);
            // Both readers refuse a bad file by an error that names it.
            try {
                (void)MiniGames::Match2::LevelPresets::Load(file);
            } catch (const std::runtime_error&) {
            }
            // A separate try lets the second reader run even when the first refused the file. Only
            // std::runtime_error counts as a refusal; another kind of exception goes on to Run and
            // fails the test.
            try {
                (void)MiniGames::FindMissingObjects::SavedLevels::Load(file, {.spriteCount = 14, .hintSlots = 4});
            } catch (const std::runtime_error&) {
            }
        },
        budget);
    EXPECT_GT(outcome.inputs, samples.size());
}
}  // namespace
