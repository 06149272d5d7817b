// A scratch folder of asset sources and bake outputs for one test, removed again afterwards.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>

namespace testing_support {

class BakeFolder : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern = (std::filesystem::temp_directory_path() / "bake-test-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        root_ = pattern;
    }
    void TearDown() override { std::filesystem::remove_all(root_); }

    std::filesystem::path Sources() const { return root_ / "sources"; }
    std::filesystem::path Outputs() const { return root_ / "outputs"; }

    // Writes a source under Sources(). File times tick in steps of a few milliseconds, so it first waits long enough
    // for the source to be newer than anything baked before.
    std::filesystem::path Write(const std::string& relative, const std::string& text) {
        std::this_thread::sleep_for(kFileTimeStep);
        std::filesystem::path file = Sources() / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::binary) << text;
        return file;
    }

private:
    static constexpr std::chrono::milliseconds kFileTimeStep{20};
    std::filesystem::path root_;
};

// The message a failing call throws, or "" when it does not throw.
template <class Call>
std::string ErrorOf(Call call) {
    try {
        call();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}

}  // namespace testing_support
