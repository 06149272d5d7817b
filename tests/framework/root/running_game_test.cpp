// The framework in the running game, played by the game's own program with no display: with the packaged settings
// it opens no connection at all, a configuration server given by --settings is reached and cached, a termination
// signal quits as closing the window does and waits for the framework store, and a process killed at any moment
// leaves a store and preferences that read.
#include "framework/persistence/saved_data_files.hpp"
#include "framework/support/config_server.hpp"
#include "framework/support/framework_fixture.hpp"

#include "engine/io/files.hpp"
#include "engine/io/network.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <fcntl.h>
#include <netinet/in.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <random>
#include <thread>

extern char** environ;

using namespace framework_testing;
namespace fs = std::filesystem;

namespace {
using Clock = std::chrono::steady_clock;

constexpr double kStartSeconds = 20;
constexpr double kPlaySeconds = 2;
constexpr int kKills = 6;

// A listener on the loopback address that only counts the connections made to it. Every web proxy variable points
// here, so any request the game sends, to whatever host, arrives at this door first.
class CountingListener {
public:
    CountingListener() {
        socket_ = ::socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address);
        socklen_t length = sizeof address;
        ::getsockname(socket_, reinterpret_cast<sockaddr*>(&address), &length);
        port_ = ntohs(address.sin_port);
        ::listen(socket_, SOMAXCONN);
        thread_ = std::thread([this] {
            while (true) {
                int client = ::accept(socket_, nullptr, nullptr);
                if (client < 0 || stopping_) break;
                connections_ += 1;
                ::close(client);
            }
        });
    }
    ~CountingListener() {
        stopping_ = true;
        ::shutdown(socket_, SHUT_RDWR);
        ::close(socket_);
        thread_.join();
    }
    std::string url() const { return "http://127.0.0.1:" + std::to_string(port_); }
    int connections() const { return connections_; }

private:
    int socket_ = -1;
    int port_ = 0;
    std::atomic<bool> stopping_{false};
    std::atomic<int> connections_{0};
    std::thread thread_;
};

// The game's program, started with a data folder of its own, offscreen.
class Game {
public:
    Game(const fs::path& data, const std::vector<std::string>& arguments, const std::vector<std::string>& env)
        : log_(data.parent_path() / ("run-" + std::to_string(++runs_) + ".log")) {
        std::vector<std::string> args = {Program().string(), "--data-dir", data.string()};
        args.insert(args.end(), arguments.begin(), arguments.end());
        std::vector<char*> argv;
        for (auto& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        std::vector<std::string> variables = env;
        variables.push_back("SDL_VIDEODRIVER=offscreen");
        variables.push_back("SDL_AUDIODRIVER=dummy");
        for (char** variable = environ; *variable; ++variable) {
            std::string_view text(*variable);
            if (!text.starts_with("SDL_") && text.find("proxy=") == std::string_view::npos &&
                text.find("PROXY=") == std::string_view::npos)
                variables.emplace_back(text);
        }
        std::vector<char*> envp;
        for (auto& variable : variables)
            envp.push_back(variable.data());
        envp.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        std::string log = log_.string();
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        if (posix_spawn(&pid_, argv[0], &actions, nullptr, argv.data(), envp.data()) != 0) pid_ = -1;
        posix_spawn_file_actions_destroy(&actions);
    }
    ~Game() {
        if (pid_ > 0 && !exited_) {
            ::kill(pid_, SIGKILL);
            Wait();
        }
    }
    bool started() const { return pid_ > 0; }
    // True once the framework root of this run has started its services, inside the frame loop.
    bool FrameworkStarted() const {
        return engine::io::TryReadFile(log_).value_or("").find("Bundle ID: ") != std::string::npos;
    }
    // The exit status after the signal; -1 when the program was ended by a signal instead.
    int Stop(int signal) {
        ::kill(pid_, signal);
        return Wait();
    }

    static fs::path Program() { return fs::canonical("/proc/self/exe").parent_path() / "norvale-pets"; }

private:
    int Wait() {
        int status = 0;
        ::waitpid(pid_, &status, 0);
        exited_ = true;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    static inline int runs_ = 0;
    fs::path log_;
    pid_t pid_ = -1;
    bool exited_ = false;
};

bool WaitFor(const std::function<bool()>& done, double seconds) {
    auto until = Clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (Clock::now() > until) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

void Play(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// Whether the machine itself has a network, whatever a test forced.
bool MachineOnline() {
    engine::io::SetNetworkReachable(std::nullopt);
    return engine::io::NetworkReachable();
}

nlohmann::ordered_json ReadJson(const fs::path& file) {
    return nlohmann::ordered_json::parse(engine::io::ReadFile(file));
}

std::string Value(const Norvale::SavedDataPairs& pairs, const std::string& key) {
    for (const auto& [k, v] : pairs)
        if (k == key) return v;
    return "<absent>";
}

class RunningGame : public FrameworkTest {
protected:
    void SetUp() override {
        FrameworkTest::SetUp();
        if (!fs::exists(Game::Program())) GTEST_SKIP() << "the game's program is not built";
    }
    fs::path Store() const { return data() / "game" / "saved_data.json"; }
    fs::path Preferences() const { return data() / "game" / "preferences.json"; }
    std::vector<std::string> Proxied(const CountingListener& listener) const {
        std::vector<std::string> env;
        for (const char* name : {"http_proxy", "https_proxy", "HTTPS_PROXY", "ALL_PROXY", "all_proxy"})
            env.push_back(std::string(name) + "=" + listener.url());
        return env;
    }
    fs::path SettingsFile(const std::string& json) const {
        fs::path file = data() / "settings.json";
        engine::io::AtomicWrite(file, json);
        return file;
    }
};

TEST_F(RunningGame, WithThePackagedSettingsNothingLeavesTheMachine) {
    CountingListener proxy;
    {
        Game game(data() / "game", {}, Proxied(proxy));
        ASSERT_TRUE(game.started());
        ASSERT_TRUE(WaitFor([&] { return game.FrameworkStarted(); }, kStartSeconds));
        Play(kPlaySeconds);
        EXPECT_EQ(game.Stop(SIGTERM), 0);
    }
    EXPECT_EQ(proxy.connections(), 0) << "the packaged settings name no host";

    // The same door sees a request as soon as the settings name a host, so the silence above means something.
    if (!MachineOnline()) GTEST_SKIP() << "the machine has no network, so the game tries none";
    fs::path settings = SettingsFile(R"({"config": {"scheme": "http", "primary_host": "config.norvale.invalid"}})");
    Game game(data() / "game", {"--settings", settings.string()}, Proxied(proxy));
    ASSERT_TRUE(WaitFor([&] { return proxy.connections() > 0; }, kStartSeconds));
    EXPECT_EQ(game.Stop(SIGTERM), 0);
}

TEST_F(RunningGame, TheConfigurationServerOfTheSettingsIsReachedAndCached) {
    if (!MachineOnline()) GTEST_SKIP() << "the machine has no network, so the game tries none";
    ConfigServer server;
    std::string document = ConfigDocument("4711");
    server.Serve(ConfigServer::Mode::Document, document);
    fs::path settings = SettingsFile(R"({"config": {"scheme": "http", "primary_host": ")" + server.host() + R"("}})");
    Game game(data() / "game", {"--settings", settings.string()}, {"NO_PROXY=*"});
    ASSERT_TRUE(WaitFor([&] { return engine::io::TryReadFile(data() / "game" / "app_config.json") == document; },
                        kStartSeconds));
    EXPECT_EQ(server.lastPath(), "/com.norvale.app.pets.free.android.json");
    EXPECT_EQ(game.Stop(SIGTERM), 0);
}

// A termination signal is the game's quit: the store is written once more, with this run's play time, and the
// preferences follow it.
TEST_F(RunningGame, ATerminationSignalQuitsAndWaitsForTheStore) {
    for (int run = 1; run <= 2; ++run) {
        // A small window: the play time counts frames, and software drawing of the intro at full size is slow.
        Game game(data() / "game", {"--size", "320x240"}, {});
        ASSERT_TRUE(WaitFor([&] { return game.FrameworkStarted(); }, kStartSeconds));
        Play(kPlaySeconds);
        ASSERT_EQ(game.Stop(SIGTERM), 0);
    }
    auto pairs = Norvale::saved_data_files::ReadFile(Store());
    EXPECT_EQ(Value(pairs, "session_num"), "2");
    // Frames, not the wall clock, count play time, and the intro's first frames load its pictures, so a busy
    // machine plays less than the seconds waited; some play time of the runs must have been written all the same.
    EXPECT_GE(std::stoi(Value(pairs, "total_play_time")), 1);
    EXPECT_EQ(ReadJson(Preferences()).at("session_num"), "2");
}

// Killed at random moments of its first seconds, run after run, the game always leaves files that read, and every
// later run counts on from what was kept.
TEST_F(RunningGame, AKilledGameLeavesOldOrNewDataInBothStores) {
    std::mt19937 random(7);
    std::uniform_real_distribution<double> moment(0.0, 1.5);
    int last_session = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        SCOPED_TRACE(kill);
        {
            Game game(data() / "game", {}, {});
            ASSERT_TRUE(WaitFor([&] { return game.FrameworkStarted(); }, kStartSeconds));
            Play(moment(random));
            game.Stop(SIGKILL);
        }
        // Killed before its first save, the first run leaves nothing, which is the old state too.
        if (last_session == 0 && !fs::exists(Store())) continue;
        Norvale::SavedDataPairs pairs;
        ASSERT_NO_THROW(pairs = Norvale::saved_data_files::ReadFile(Store()));
        int session = std::stoi(Value(pairs, "session_num"));
        EXPECT_GE(session, last_session);
        EXPECT_LE(session, kill + 1);
        last_session = session;
        if (fs::exists(Preferences())) {
            EXPECT_NO_THROW(ReadJson(Preferences()));
        }
    }
}

}  // namespace
