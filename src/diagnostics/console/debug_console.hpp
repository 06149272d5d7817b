// The hidden developer console. Seven taps in a row on an invisible corner of the screen bring up a code field for
// 15 seconds; the right code opens the console, whose header shows game and frame facts above a tab bar of pages,
// and whose field then takes typed commands. The open state is kept in the framework store, so the console opens
// again by itself on the next launch until it is closed. The scene places it; one instance serves the whole run.
#pragma once

#include "engine/core/component.hpp"

#include <functional>
#include <map>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace engine {
class InputField;
class Object;
class RectTransform;
class Text;
enum class LogType;
}  // namespace engine

namespace Norvale::Utils::Debug::Console {

class Console;
struct PackageVersion;

// The holder of the code field; shown and hidden as a whole.
class Input : public engine::Component {
public:
    void SetActive(bool state);
};

// An invisible rectangle that counts presses of the primary pointer that land inside it, in a row.
class ActionButton : public engine::Component {
public:
    static inline int actions_couted = 0;
    engine::Ref<engine::RectTransform> rect_transform;

    void Start() override;
    void Update() override;
    static void Reset() { actions_couted = 0; }
};

struct DebugConsoleCommand {
    // Receives the whole entered text.
    using CommandCallback = std::function<void(const std::string& _entered_text)>;
    std::string command;
    std::string description;
    CommandCallback commandCallback;
};

// Commands in the order they were first registered; a name registered again keeps its place.
class CommandList {
public:
    void Put(DebugConsoleCommand _command);
    const DebugConsoleCommand* Find(std::string_view _name) const;
    const std::vector<DebugConsoleCommand>& entries() const { return entries_; }

private:
    std::vector<DebugConsoleCommand> entries_;
};

class DebugConsole : public engine::Component {
public:
    static constexpr const char* KEY_SAVED_STATE = "debug_console_enabled";
    static constexpr int CLICK_THRESHOLD = 7;
    static constexpr double INPUT_ACTIVATION_LIMIT = 15;
    // The setting holding the unlock digest: the SHA-512 of the unlock code as 128 lower-case hex digits.
    static constexpr const char* KEY_SETTING = "console.unlock_key";

    static engine::Ref<DebugConsole> instance;
    // Registered by the game: reads its records again and reloads the scene without saving, so that data put back
    // or cleared under it is what the game goes on with. Run after a snapshot was loaded or the data was reset.
    static inline std::function<void()> reloadGame;
    // Registered by the game: writes its records now, so that a snapshot holds the state the tester sees.
    static inline std::function<void()> saveGame;
    // Registered by the game for resources that are made on request (the own ad network's page): the template, under
    // an inactive holder of its own that the console destroys once it has copied the template.
    static inline std::function<engine::Object*(const std::string& _resource)> loadResource;

    engine::Ref<Input> input;
    engine::Ref<Console> console;
    engine::Ref<engine::InputField> input_field;
    engine::Ref<engine::Object> consoleContainer;
    engine::Ref<engine::Text> txtGameInfo;
    engine::Ref<engine::Object> content_ads_template;
    engine::Ref<engine::Object> content_versions_template;
    engine::Ref<engine::Object> content_logs_template;
    engine::Ref<engine::Object> content_stats_template;
    engine::Ref<engine::Object> content_sdk_debugging_template;
    engine::Ref<engine::Object> content_sdk_debugging_logs_template;
    engine::Ref<engine::Object> content_integration_tests_template;
    engine::Ref<engine::Object> content_saved_data_template;
    CommandList command_list;
    CommandList locked_command_list;

    bool console_active() const { return console_active_; }
    bool input_active() const { return input_active_; }
    double input_timeout() const { return input_timeout_; }

    static engine::Object* AddTab(const std::string& _name, const engine::Object& _tab);
    static void RemoveTab(const std::string& _name);
    // A null list adds nothing; otherwise one row of every record's text followed by a line break.
    static void AddSDKVersion(const std::vector<PackageVersion>* _package_versions);
    static void AddCommand(const std::string& _name, const std::string& _description,
                           DebugConsoleCommand::CommandCallback _callback, bool _enable_on_locked_console);
    // Runs the game's reload when one is registered; true when it ran.
    static bool ReloadGame();
    // Writes the game's records when it registered how, then the framework store, and waits for both.
    static void SaveGame();

    void UpdateLastAdInfo(const std::string& _ad_network, const std::string& _ad_type, bool _reward_given);
    // What the field's end of edit does; public so that a test can enter text as the field does.
    void onInputFieldChange(const std::string& _text);

    static std::string computeHash(std::string_view _data);
    // The header line for these facts.
    static std::string FormatGameInfo(std::string_view _bundle, std::string_view _version, std::string_view _scene,
                                      std::string_view _time, int _fps);

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    void Show();
    void Close(const std::string& _command = {});
    void ShowUnlockField();
    void TryShow();
    void InitDefaultTabs();
    void InitializeCommands();
    void ListAllCommands(const std::string& _entered_text);
    void UpdateGameInfo();
    void PlugIn();
    void Unplug();
    void OnLog(const std::string& _message, const std::string& _stack, engine::LogType _type);
    void DrainLogs();

    bool console_active_ = false;
    bool input_active_ = false;
    double input_timeout_ = 0;
    std::string key_;
    std::uint64_t log_listener_ = 0;
    bool handling_log_ = false;
    std::thread::id main_thread_;
    struct QueuedLog {
        std::string message;
        std::string stack;
        engine::LogType type;
    };
    std::mutex queued_mutex_;
    std::vector<QueuedLog> queued_logs_;
};

}  // namespace Norvale::Utils::Debug::Console
