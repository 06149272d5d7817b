/*
 * Gives each test a run with the game's static state reset and a data folder of its own, and reads
 * back what the run left behind. Setup registers the scenes with a builder that looks up the
 * test's furniture on each load, so a scene can be furnished at any time before it is loaded.
 * Analytics hits stay in the client's queue, where the event list is parsed from their URLs and
 * the label list is filtered from the event list. Teardown ends the shell fixture first, then
 * resets the same state and deletes the folder.
 */
#include "game_fixture.hpp"

#include "economy/player_controller.hpp"
#include "engine/io/files.hpp"
#include "engine/io/uri.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/analytics/google_analytics.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/game/room_hooks.hpp"

#include <unistd.h>

#include <map>

namespace game_testing {
namespace {
// The value of a URL's query parameter, decoded.
std::optional<std::string> Parameter(const std::string& url, std::string_view name) {
    // The leading "&" keeps a short name from matching the tail of a longer one; it also means
    // that a parameter right after the "?" is not found.
    std::string key = "&" + std::string(name) + "=";
    std::size_t at = url.find(key);
    if (at == std::string::npos) return std::nullopt;
    std::size_t start = at + key.size();
    // In "&ev=42&z=1" the key "&ev=" is at 0, so start is 4, end is 6 and the value is "42". The
    // last parameter has no "&" behind it and runs to the end of the URL. Decoding comes after the
    // cut, so an escaped "&" inside a value does not end it.
    std::size_t end = url.find('&', start);
    return engine::io::Unescape(url.substr(start, end == std::string::npos ? std::string::npos : end - start));
}

// Runs before and after each test, because this state is static and outlives the fixture object.
void ResetRun() {
    GameManager::ResetForNewRun();
    GoogleEventsManager::ResetForNewRun();
    RoomHooks::Clear();
    ScenesManagement::previousRoomName.clear();
    PlayerController::player = Player{};
    Norvale::GoogleAnalytics::ResetForTests();
}
}  // namespace

void GameTest::SetUp() {
    ShellTest::SetUp();
    static int folders = 0;
    // The process id keeps test processes that run side by side apart, and the counter keeps the
    // tests of one process apart.
    dataFolder = std::filesystem::temp_directory_path() /
                 ("norvale-game-" + std::to_string(::getpid()) + "-" + std::to_string(++folders));
    std::filesystem::remove_all(dataFolder);
    std::filesystem::create_directories(dataFolder);
    engine::io::SetDataFolder(dataFolder);
    ResetRun();
    // Hits wait in the client's queue, where the test reads them.
    Norvale::GoogleAnalytics::state = Norvale::GoogleAnalytics::STATE_INITIALIZING;
    for (Scenes scene : AllScenes()) {
        // Some members name no scene of the game.
        if (scene == Scenes::OddOneOut || scene == Scenes::MainMapOld) continue;
        engine().RegisterScene(std::string(SceneName(scene)), int(scene), [this, scene](engine::Scene& built) {
            if (auto found = furniture_.find(scene); found != furniture_.end()) found->second(built);
        });
    }
}

void GameTest::TearDown() {
    ShellTest::TearDown();
    ResetRun();
    std::filesystem::remove_all(dataFolder);
}

ScenesManagement& GameTest::Changer() {
    engine::Canvas& canvas = engine::CreateCanvas(scene(), "ScenesManagement");
    // The canvas stays inactive while the changer is put together, so that it wakes with its fade
    // and mask already set.
    canvas.object().SetActive(false);
    auto& changer = canvas.object().AddComponent<ScenesManagement>();
    engine::RectTransform& fade = engine::CreateElement(canvas, "Fade", glm::vec2(0.0f));
    fade.object().SetActive(false);
    changer.fadeImage = fade.object().AddComponent<engine::Image>();
    engine::RectTransform& mask = engine::CreateElement(canvas, "Mask", glm::vec2(100.0f));
    mask.transform().SetLocalScale(ScenesManagement::FADE_IN_MASK_SCALE);
    changer.maskImage = mask.object().AddComponent<engine::Image>();
    canvas.object().SetActive(true);
    // It starts listening for loads in its first frame.
    Frames(1);
    return changer;
}

void GameTest::Open(Scenes scene) {
    engine().LoadScene(SceneName(scene));
}

void GameTest::Furnish(Scenes scene, std::function<void(engine::Scene&)> build) {
    furniture_[scene] = std::move(build);
}

std::vector<SentEvent> GameTest::Events() const {
    std::vector<SentEvent> events;
    if (!Norvale::GoogleAnalytics::url_stack) return events;
    for (const Norvale::URLStackItem& hit : *Norvale::GoogleAnalytics::url_stack) {
        if (hit.url.find("&t=event") == std::string::npos) continue;
        SentEvent event{Parameter(hit.url, "ec").value_or(""), Parameter(hit.url, "ea").value_or(""),
                        Parameter(hit.url, "el").value_or(""), std::nullopt};
        // A missing value stays empty, unlike the three texts above, which fall back to an empty
        // string.
        if (auto value = Parameter(hit.url, "ev")) event.value = std::stoi(*value);
        events.push_back(std::move(event));
    }
    return events;
}

std::vector<std::string> GameTest::Labels(std::string_view category) const {
    std::vector<std::string> labels;
    for (const SentEvent& event : Events())
        if (event.category == category) labels.push_back(event.label);
    return labels;
}

bool GameTest::Saved(std::string_view type, std::string_view key) const {
    // Tells only that the file exists; its content is not read.
    return std::filesystem::exists(dataFolder / "Data" / type / (std::string(key) + ".data"));
}

}  // namespace game_testing
