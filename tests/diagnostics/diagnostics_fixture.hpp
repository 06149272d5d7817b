// A fresh engine with a data folder of its own and a started framework store, and, when a test asks, the debug
// console built as the intro scene builds it.
#pragma once

#include "support/engine_test.hpp"

#include <filesystem>
#include <string>

namespace Norvale::Utils::Debug::Console {
class DebugConsole;
}

namespace diagnostics_testing {

class DiagnosticsTest : public testing_support::EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    std::filesystem::path data() const { return data_; }
    void WriteData(const std::string& path, const std::string& text) const;
    std::string ReadData(const std::string& path) const;
    bool HasData(const std::string& path) const;

    // The console in the persistent scene, with the unlock code "open sesame" unless settings say otherwise.
    Norvale::Utils::Debug::Console::DebugConsole& PlaceConsole();
    static constexpr const char* kCode = "open sesame";

private:
    std::filesystem::path data_;
};

}  // namespace diagnostics_testing
