// Settings: the packaged values, an override laid over them key by key, and clear failures for broken files.
#include "framework/settings.hpp"

#include <gtest/gtest.h>

using Norvale::Settings;

// The first text is the packaged settings and the second the override. The override's "config"
// holds one key, so timeout and enabled must survive from the packaged object beside it.
TEST(Settings, OverrideWinsKeyByKeyAndMissingValuesFallBack) {
    Settings::LoadText(R"({"config": {"primary_host": "", "timeout": 30, "enabled": true}, "ads": {"key": "a"}})",
                       R"({"config": {"primary_host": "127.0.0.1:8080"}})");
    EXPECT_EQ(Settings::String("config.primary_host"), "127.0.0.1:8080");
    EXPECT_EQ(Settings::Number("config.timeout"), 30);
    EXPECT_TRUE(Settings::Bool("config.enabled"));
    EXPECT_EQ(Settings::String("ads.key"), "a");
    EXPECT_EQ(Settings::String("ads.missing", "none"), "none");
    // The key exists but holds text, so asking for a number gives the fallback 7.
    EXPECT_EQ(Settings::Number("config.primary_host", 7), 7);
    EXPECT_FALSE(Settings::Has("config.secondary_host"));
}

TEST(Settings, BrokenFilesNameThemselves) {
    try {
        Settings::LoadText("{\"a\": 1}", "{\"b\": ");
        FAIL() << "a broken override was accepted";
    } catch (const std::runtime_error& error) {
        // The packaged text is valid and the override is cut short, so the message must say which
        // of the two failed.
        EXPECT_NE(std::string(error.what()).find("override"), std::string::npos) << error.what();
    }
    // This is valid JSON, but its top level is a list rather than an object, and that is refused
    // too.
    EXPECT_THROW(Settings::LoadText("[1, 2]"), std::runtime_error);
}
