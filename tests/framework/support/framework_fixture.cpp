#include "framework/support/framework_fixture.hpp"

#include "engine/io/files.hpp"
#include "engine/io/network.hpp"
#include "engine/io/preferences.hpp"
#include "engine/io/tasks.hpp"
#include "framework/config/framework_links.hpp"
#include "framework/settings.hpp"

#include <chrono>
#include <thread>

namespace framework_testing {
namespace {
std::filesystem::path FreshFolder(const char* kind) {
    static int counter = 0;
    auto folder = std::filesystem::temp_directory_path() /
                  ("norvale-" + std::string(kind) + "-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
}  // namespace

void FrameworkTest::SetUp() {
    EngineTest::SetUp();
    data_ = FreshFolder("data");
    engine::io::SetDataFolder(data_);
    engine::io::Preferences::Reload();
    engine::io::SetNetworkReachable(true);
    Norvale::ResetLinks();
    auto& analytics = Norvale::Links().analytics;
    analytics.track_event = [this](const std::string& category, const std::optional<std::string>& action,
                                   const std::optional<std::string>& label, int value) {
        events.push_back({category, action, label, value});
    };
    analytics.track_pageview = [this](const std::string& page) { pageviews.push_back(page); };
    UseSettings("{}");
}

void FrameworkTest::TearDown() {
    engine::io::Tasks::WaitIdle();
    Norvale::ResetLinks();
    engine::io::SetNetworkReachable(std::nullopt);
    EngineTest::TearDown();
    std::filesystem::remove_all(data_);
    if (!assets_.empty()) std::filesystem::remove_all(assets_);
}

void FrameworkTest::UseSettings(const std::string& json) {
    Norvale::Settings::LoadText(json);
}

void FrameworkTest::UseOwnAssets(const std::optional<std::string>& packaged_config) {
    assets_ = FreshFolder("assets");
    engine::io::SetAssetsFolder(assets_);
    if (packaged_config) engine::io::AtomicWrite(assets_ / "data" / "app_config.android", *packaged_config);
}

bool FrameworkTest::FramesUntil(const std::function<bool()>& done, double seconds) {
    auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (!done()) {
        if (std::chrono::steady_clock::now() > until) return false;
        auto start = std::chrono::steady_clock::now();
        Frames(1);
        slowest_frame_ =
            std::max(slowest_frame_, std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

std::string FrameworkTest::ReadData(const std::string& name) const {
    return engine::io::TryReadFile(data_ / name).value_or("<missing>");
}

void FrameworkTest::WriteData(const std::string& name, const std::string& text) const {
    engine::io::AtomicWrite(data_ / name, text);
}

std::string ConfigDocument(const std::string& production_app_id, const std::string& settings) {
    return R"({"info": {"bundle_id": "com.norvale.app.pets.free", "production_app_id": ")" + production_app_id +
           R"(", "country": "DE"}, "ads": [], "settings": {)" + settings + R"(}, "ad_networks": []})";
}

}  // namespace framework_testing
