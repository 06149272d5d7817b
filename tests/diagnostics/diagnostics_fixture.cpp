/*
 * Gives each test its own data folder and a store started from it, and removes the folder
 * afterwards. Setup points the engine at the folder before anything reads from it, and teardown
 * lets background writers finish before deleting it.
 */
#include "diagnostics/diagnostics_fixture.hpp"

#include "diagnostics/console/content_text.hpp"
#include "diagnostics/console/debug_console.hpp"
#include "engine/core/engine.hpp"
#include "engine/io/crypto.hpp"
#include "engine/io/files.hpp"
#include "engine/io/preferences.hpp"
#include "engine/io/tasks.hpp"
#include "framework/config/framework_links.hpp"
#include "framework/persistence/saved_data.hpp"
#include "framework/settings.hpp"
#include "scenes/prefabs/debug_console.hpp"

#include <unistd.h>

namespace diagnostics_testing {
namespace {
std::filesystem::path FreshFolder() {
    // The process id keeps parallel test runs apart and the counter keeps tests within one process
    // apart. Leftovers under the same name are deleted first.
    static int counter = 0;
    auto folder = std::filesystem::temp_directory_path() /
                  ("norvale-diagnostics-" + std::to_string(::getpid()) + "-" + std::to_string(++counter));
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder;
}
}  // namespace

void DiagnosticsTest::SetUp() {
    EngineTest::SetUp();
    data_ = FreshFolder();
    engine::io::SetDataFolder(data_);
    engine::io::Preferences::Reload();
    Norvale::ResetLinks();
    // The settings hold the SHA-512 hex digest of the code, not the code itself, so the console
    // has to hash what is typed to compare it.
    Norvale::Settings::LoadText(R"({"console": {"unlock_key": ")" + engine::io::Sha512Hex(kCode) + R"("}})");
    Norvale::SavedData::Init();
}

void DiagnosticsTest::TearDown() {
    // A save still running during the removal could write into the folder again or make the
    // removal fail.
    Norvale::SavedData::WaitForPendingSaves();
    engine::io::Tasks::WaitIdle();
    EngineTest::TearDown();
    Norvale::ResetLinks();
    std::filesystem::remove_all(data_);
}

void DiagnosticsTest::WriteData(const std::string& path, const std::string& text) const {
    engine::io::AtomicWrite(data_ / path, text);
}

std::string DiagnosticsTest::ReadData(const std::string& path) const {
    return engine::io::ReadFile(data_ / path);
}

bool DiagnosticsTest::HasData(const std::string& path) const {
    return std::filesystem::exists(data_ / path);
}

Norvale::Utils::Debug::Console::DebugConsole& DiagnosticsTest::PlaceConsole() {
    // As a scene build does, so that the parts wake once they are all wired.
    Norvale::Utils::Debug::Console::DebugConsole* console = nullptr;
    engine().Guard({}, [&] {
        engine::Object& holder = engine().persistentScene().Create("Console");
        console = &scenes::prefabs::PlaceDebugConsole(holder);
    });
    // Lets the console take its first frame before a test uses it.
    Frames(1);
    return *console;
}

}  // namespace diagnostics_testing
