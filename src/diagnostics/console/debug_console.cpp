/*
 * Takes a hidden console from locked to open and back, and feeds its pages. Each frame delivers
 * log messages queued by other threads, refreshes the header while the console is open, checks the
 * count of corner taps and runs the code field's countdown. Entered text is hashed and compared
 * with a configured digest while locked, and looked up as a command once open. Opening and closing
 * both write a saved flag, which Start reads to open the console again. Awake has to come first,
 * since adding tabs, versions or commands goes through `instance` and does nothing while it is
 * unset.
 */
#include "diagnostics/console/debug_console.hpp"

#include "ads/ad_services.hpp"
#include "diagnostics/console/console_tabs.hpp"
#include "diagnostics/console/content_ads.hpp"
#include "diagnostics/console/content_integration_test.hpp"
#include "diagnostics/console/content_saved_data.hpp"
#include "diagnostics/console/content_sdk_debugging.hpp"
#include "diagnostics/console/content_text.hpp"
#include "diagnostics/console/package_versions.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/io/crypto.hpp"
#include "engine/io/format.hpp"
#include "engine/ui/input_field.hpp"
#include "engine/ui/text.hpp"
#include "framework/core/system_utils.hpp"
#include "framework/persistence/saved_data.hpp"
#include "framework/settings.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace Norvale::Utils::Debug::Console {
namespace {
constexpr int LOG_COLOR_CONSOLE = 3;
// SHA-512 gives 64 bytes, written as two hex digits each.
constexpr std::size_t DIGEST_LENGTH = 128;

// Upper-case digits are refused, because the hash of an entered code is later compared with the
// setting as plain text, letter case included.
bool IsDigest(std::string_view _key) {
    return _key.size() == DIGEST_LENGTH && std::all_of(_key.begin(), _key.end(), [](char c) {
               // The cast matters: isdigit is undefined for a negative value, which a plain char
               // above 127 can be.
               return std::isdigit(static_cast<unsigned char>(c)) || (c >= 'a' && c <= 'f');
           });
}

// Without a space, find returns npos and substr yields the whole text. "help now" gives "help"; a
// text that starts with a space gives an empty word.
std::string FirstWord(const std::string& _text) {
    return _text.substr(0, _text.find(' '));
}
}  // namespace

engine::Ref<DebugConsole> DebugConsole::instance;

void Input::SetActive(bool state) {
    object().SetActive(state);
}

// Overwrites an entry of the same name, so a name is held once and Find has a single answer. Names
// are compared exactly, letter case included.
void CommandList::Put(DebugConsoleCommand _command) {
    for (DebugConsoleCommand& entry : entries_)
        if (entry.command == _command.command) {
            entry = std::move(_command);
            return;
        }
    entries_.push_back(std::move(_command));
}

// The pointer leads into the vector, so a later Put that appends may leave it dangling. Copy what
// is needed before running code that could register a command.
const DebugConsoleCommand* CommandList::Find(std::string_view _name) const {
    for (const DebugConsoleCommand& entry : entries_)
        if (entry.command == _name) return &entry;
    return nullptr;
}

// Null means that no console is awake or that it has no tab bar, so the result needs a check
// before use.
engine::Object* DebugConsole::AddTab(const std::string& _name, const engine::Object& _tab) {
    if (!instance || !instance->console) return nullptr;
    return &instance->console->AddTab(_name, _tab);
}

void DebugConsole::RemoveTab(const std::string& _name) {
    if (instance && instance->console) instance->console->RemoveTab(_name);
}

void DebugConsole::AddSDKVersion(const std::vector<PackageVersion>* _package_versions) {
    if (!_package_versions || !instance || !instance->console) return;
    std::string text;
    for (const PackageVersion& version : *_package_versions)
        text += fmt::format("{}\n", version.ToString());
    instance->console->LogVersion(text);
}

void DebugConsole::AddCommand(const std::string& _name, const std::string& _description,
                              DebugConsoleCommand::CommandCallback _callback, bool _enable_on_locked_console) {
    if (!instance) return;
    DebugConsoleCommand command{_name, _description, std::move(_callback)};
    // Copied here because the next line moves the command away. The open console's list receives
    // each command; the flag only adds it to the locked list as well.
    if (_enable_on_locked_console) instance->locked_command_list.Put(command);
    instance->command_list.Put(std::move(command));
}

bool DebugConsole::ReloadGame() {
    if (!reloadGame) return false;
    reloadGame();
    return true;
}

void DebugConsole::SaveGame() {
    // Runs ahead of SavedData::Save so that whatever the hook puts into the store is part of this
    // write.
    if (saveGame) saveGame();
    SavedData::Save();
    SavedData::WaitForPendingSaves();
}

void DebugConsole::UpdateLastAdInfo(const std::string& _ad_network, const std::string& _ad_type, bool _reward_given) {
    std::string text = "Last completed ad info:\nAd network: " + _ad_network + "\nAd type: " + _ad_type +
                       "\nReward given: " + (_reward_given ? "True" : "False") + "\n";
    if (console && console->content_ads) console->content_ads->UpdateLastAdInfo(text);
}

std::string DebugConsole::computeHash(std::string_view _data) {
    return engine::io::Sha512Hex(_data);
}

// The frame rate is padded to three places, left-aligned: 60 becomes "60 ", as wide as 120, so the
// line keeps its length when the rate gains a digit.
std::string DebugConsole::FormatGameInfo(std::string_view _bundle, std::string_view _version, std::string_view _scene,
                                         std::string_view _time, int _fps) {
    return fmt::format("Game ID: {}, v: {}\nScene ID: {}\nCurrent time: {}   FPS: {:<3}", _bundle, _version, _scene,
                       _time, _fps);
}

void DebugConsole::Awake() {
    // A second console asks for its own destruction and builds no tabs. OnEnable, Start, Update
    // and OnDestroy compare themselves with `instance`, so the duplicate stays idle until it is
    // gone.
    if (instance && instance.get() != this) {
        engine::Destroy(*this);
        return;
    }
    instance = this;
    // OnLog tells threads apart by this id, so Awake must run on the thread that also runs Update.
    main_thread_ = std::this_thread::get_id();
    InitDefaultTabs();
    ContentSDKDebugging* page = console ? console->content_sdk_debugging.get() : nullptr;
    if (page) page->Init();
    PackageVersions::Init();
    PlugIn();
}

// A page without a template gets no tab and its reference stays null, which is why users of
// `content_logs` and the like test it first.
void DebugConsole::InitDefaultTabs() {
    Console* tabs = console.get();
    if (!tabs) return;
    auto add = [tabs](const char* _name, const engine::Ref<engine::Object>& _template) -> engine::Object* {
        return _template ? &tabs->AddTab(_name, *_template) : nullptr;
    };
    // The second argument is a null pointer passed for its type alone:
    // static_cast<ContentAds*>(nullptr) makes T ContentAds. A missing page, or one without that
    // component, gives an empty Ref.
    auto component = [](engine::Object* _page, auto* _type) {
        using T = std::remove_pointer_t<decltype(_type)>;
        return engine::Ref<T>(_page ? _page->GetComponent<T>() : nullptr);
    };
    tabs->content_ads = component(add("Ads", content_ads_template), static_cast<ContentAds*>(nullptr));
    tabs->content_versions = component(add("Versions", content_versions_template), static_cast<ContentText*>(nullptr));
    tabs->content_logs = component(add("Logs", content_logs_template), static_cast<ContentText*>(nullptr));
    tabs->content_stats = component(add("Stats", content_stats_template), static_cast<ContentStats*>(nullptr));
    tabs->content_sdk_debugging =
        component(add("SDK Debugging", content_sdk_debugging_template), static_cast<ContentSDKDebugging*>(nullptr));
    tabs->content_sdk_debugging_logs =
        component(add("SDK Debugging Logs", content_sdk_debugging_logs_template), static_cast<ContentText*>(nullptr));
    tabs->content_integration_tests = component(add("Integration tests", content_integration_tests_template),
                                                static_cast<ContentIntegrationTest*>(nullptr));
    tabs->content_saved_data =
        component(add("Saved Data", content_saved_data_template), static_cast<ContentSavedData*>(nullptr));
}

void DebugConsole::OnEnable() {
    // A non-zero handle means that the listener is already registered, so enabling again does not
    // deliver each message twice. OnDisable sets it back to 0.
    if (instance.get() != this || log_listener_) return;
    engine::Ref<DebugConsole> self(this);
    log_listener_ =
        engine::log::Listen([self](const std::string& _message, const std::string& _stack, engine::LogType _type) {
            if (self) self->OnLog(_message, _stack, _type);
        });
}

void DebugConsole::OnDisable() {
    if (!log_listener_) return;
    engine::log::Unlisten(log_listener_);
    log_listener_ = 0;
}

// Only the main thread touches the pages. Messages from other threads wait in the queue until
// DrainLogs passes them through here again from Update.
void DebugConsole::OnLog(const std::string& _message, const std::string& _stack, engine::LogType _type) {
    if (std::this_thread::get_id() != main_thread_) {
        std::lock_guard lock(queued_mutex_);
        queued_logs_.push_back({_message, _stack, _type});
        return;
    }
    // A row that logs while it is made would add rows without end.
    if (handling_log_ || !console) return;
    // A message logged on this thread inside HandleLog is dropped, not queued. Other threads are
    // unaffected, as their branch returns before the flag is read.
    handling_log_ = true;
    console->HandleLog(_message, _stack, _type);
    handling_log_ = false;
}

void DebugConsole::DrainLogs() {
    std::vector<QueuedLog> logs;
    {
        // The lock covers the swap alone, so threads that log do not wait while rows are made.
        // Messages arriving during the loop below are taken on the next frame.
        std::lock_guard lock(queued_mutex_);
        logs.swap(queued_logs_);
    }
    for (const QueuedLog& log : logs)
        OnLog(log.message, log.stack, log.type);
}

void DebugConsole::Start() {
    if (instance.get() != this) return;
    key_ = Settings::String(KEY_SETTING);
    if (!IsDigest(key_)) {
        engine::log::Warning("DebugConsole: the setting {} is not a SHA-512 digest; the console stays locked",
                             KEY_SETTING);
        // An empty key makes onInputFieldChange skip the hash check altogether; commands on the
        // locked list still answer.
        key_.clear();
    }
    InitializeCommands();
    if (input_field) {
        engine::Ref<DebugConsole> self(this);
        input_field->onEndEdit.Connect(self, [self](const std::string& _text) {
            if (self) self->onInputFieldChange(_text);
        });
    }
    input_timeout_ = 0;
    // Has to be false before the saved state is looked at, since Show returns at once when it is
    // set.
    console_active_ = false;
    input_active_ = false;
    if (console) console->object().SetActive(false);
    if (consoleContainer) consoleContainer->SetActive(false);
    if (input) input->SetActive(false);
    // Show stores 1 and Close stores 0; a missing entry reads as 0. The field is shown too,
    // because Show does not do it and commands are typed there.
    if (SavedData::GetInt(KEY_SAVED_STATE, 0) > 0) {
        Show();
        ShowUnlockField();
    }
}

// These commands pass false and so work only in the open console. On a locked one, "close" matches
// no command and falls through to the Close at the end of onInputFieldChange.
void DebugConsole::InitializeCommands() {
    engine::Ref<DebugConsole> self(this);
    AddCommand(
        "close", "Closes console",
        [self](const std::string& _text) {
            if (self) self->Close(_text);
        },
        false);
    AddCommand(
        "help", "List of all commands",
        [self](const std::string& _text) {
            if (self) self->ListAllCommands(_text);
        },
        false);
    AddCommand(
        "testads", "Turns the test ad network on; its ads show on the Ads page",
        [](const std::string&) { AdServices::SetupTestAds(); }, false);
}

void DebugConsole::Update() {
    if (instance.get() != this) return;
    DrainLogs();
    if (console_active_) UpdateGameInfo();
    TryShow();
    // The countdown stops mattering once the console is open. It uses the unscaled delta, so a
    // slowed or paused game does not hold the field on screen.
    if (input_active_ && !console_active_) {
        input_timeout_ -= engine::Time::unscaledDelta();
        if (input_timeout_ <= 0) Close();
    }
}

// Six taps do nothing, the seventh shows the field. The count is reset so that the next opening
// needs a full run again, and `input_active_` is set last because ShowUnlockField returns early
// when it is already true.
void DebugConsole::TryShow() {
    if (input_active_ || ActionButton::actions_couted < CLICK_THRESHOLD) return;
    ActionButton::Reset();
    ShowUnlockField();
    input_timeout_ = INPUT_ACTIVATION_LIMIT;
    input_active_ = true;
}

void DebugConsole::ShowUnlockField() {
    if (input_active_ || !input) return;
    input->SetActive(true);
}

void DebugConsole::onInputFieldChange(const std::string& _text) {
    // A copy: the text may be the field's own, which is cleared first so that a typed code never stays on screen.
    const std::string _entered_text = _text;
    if (input_field) input_field->SetText("");
    std::string word = FirstWord(_entered_text);
    if (console_active_) {
        if (word.empty()) return;
        const DebugConsoleCommand* command = command_list.Find(word);
        if (!command) {
            if (console && console->content_logs)
                console->content_logs->AddLog("Command '" + word + "' not found, use 'help' to get all commands",
                                              LOG_COLOR_CONSOLE);
            return;
        }
        // The callback is copied because it may register a command itself, which could move or
        // replace the entry it was found in. The locked branch below does the same.
        auto callback = command->commandCallback;
        if (callback) callback(_entered_text);
        return;
    }
    // The whole text is hashed, spaces and letter case included, not just its first word.
    if (!key_.empty() && computeHash(_entered_text) == key_) {
        Show();
        return;
    }
    if (const DebugConsoleCommand* command = locked_command_list.Find(word)) {
        auto callback = command->commandCallback;
        if (callback) callback(_entered_text);
        return;
    }
    // Any other text hides the field and resets the taps, so another try starts with seven new
    // ones.
    Close();
}

void DebugConsole::Show() {
    if (console_active_) return;
    if (consoleContainer) consoleContainer->SetActive(true);
    console_active_ = true;
    if (console) console->object().SetActive(true);
    SavedData::SetInt(KEY_SAVED_STATE, 1);
}

// Serves the "close" command, the timeout and a rejected text alike; the parameter only fits the
// callback's signature. Storing 0 keeps the next launch from opening the console.
void DebugConsole::Close(const std::string&) {
    ActionButton::Reset();
    console_active_ = false;
    input_active_ = false;
    if (consoleContainer) consoleContainer->SetActive(false);
    if (console) console->object().SetActive(false);
    if (input) input->SetActive(false);
    SavedData::SetInt(KEY_SAVED_STATE, 0);
}

// Commands of the locked list appear too, since AddCommand puts them in both lists.
void DebugConsole::ListAllCommands(const std::string&) {
    std::string text = "List of all available commands:";
    for (const DebugConsoleCommand& command : command_list.entries())
        text += "\n'" + command.command + "' - " + command.description;
    if (console && console->content_logs) console->content_logs->AddLog(text, LOG_COLOR_CONSOLE);
}

void DebugConsole::UpdateGameInfo() {
    if (!txtGameInfo) return;
    auto now = engine::io::ToDateTime(engine::WallClock::Now(), engine::io::Zone::Local);
    float frame = engine::Time::unscaledDelta();
    // Taken from the latest frame alone and cut, not rounded: 0.03 seconds gives 33. A zero delta
    // shows 0 instead of dividing by it.
    int fps = frame > 0 ? int(1.0f / frame) : 0;
    txtGameInfo->text = FormatGameInfo(SystemUtils::GetBundleID(), SystemUtils::ApplicationVersion(),
                                       engine::Engine::Current().activeScene().name(),
                                       engine::io::FormatDate(now, "yyyy-MM-dd HH:mm:ss.fff"), fps);
}

void DebugConsole::OnDestroy() {
    // A duplicate removed by Awake stops here, so it neither unplugs nor clears the console in
    // use.
    if (instance.get() != this) return;
    Unplug();
    instance = nullptr;
}

}  // namespace Norvale::Utils::Debug::Console
