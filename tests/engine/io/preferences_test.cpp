// Preferences: typed values, deletion, and what survives a save and a fresh start.
#include "engine/io/preferences.hpp"

#include "engine/io/files.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

using namespace engine::io;

namespace {
// Each test runs against a folder of its own process, wiped before and after, so no saved file
// leaks between tests. Preferences is static and outlives a test, so SetUp reloads it after
// pointing it at the empty folder; that drops whatever the previous test left in memory. Calling
// Reload after Save plays the part of a fresh start of the program.
class PreferencesTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder_ = fs::temp_directory_path() / fmt::format("preferences-test-{}", ::getpid());
        fs::remove_all(folder_);
        SetDataFolder(folder_);
        Preferences::Reload();
    }
    void TearDown() override { fs::remove_all(folder_); }
    fs::path folder_;
};
}  // namespace

TEST_F(PreferencesTest, TypedValuesAndDefaults) {
    Preferences::SetInt("session_num", 3);
    Preferences::SetFloat("volume", 1.0f);
    Preferences::SetString("player_id", "123ABC");
    EXPECT_EQ(Preferences::GetInt("session_num"), 3);
    EXPECT_EQ(Preferences::GetFloat("volume", 0.5f), 1.0f);
    EXPECT_EQ(Preferences::GetString("player_id"), "123ABC");
    // Another kind of value, or no value, answers the default.
    EXPECT_EQ(Preferences::GetString("session_num", "none"), "none");
    // The value is stored as the float 1.0, and it is not converted: the answer is -1, not 1.
    EXPECT_EQ(Preferences::GetInt("volume", -1), -1);
    EXPECT_EQ(Preferences::GetInt("absent", 7), 7);
    EXPECT_TRUE(Preferences::HasKey("volume"));
    Preferences::DeleteKey("volume");
    EXPECT_FALSE(Preferences::HasKey("volume"));
}

TEST_F(PreferencesTest, SavedValuesSurviveARestart) {
    Preferences::SetInt("a", 1);
    // 0.1 has no exact binary form, so the exact comparison after the reload needs a saved text
    // precise enough to give back the same float.
    Preferences::SetFloat("b", 0.1f);
    Preferences::SetString("c", "quote \" and \u00e9");
    Preferences::SetInt("gone", 5);
    Preferences::DeleteKey("gone");
    ASSERT_TRUE(Preferences::Save());
    // Set after the save, so it lives in memory only and the reload drops it.
    Preferences::SetInt("unsaved", 9);
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("a"), 1);
    EXPECT_EQ(Preferences::GetFloat("b"), 0.1f);
    EXPECT_EQ(Preferences::GetString("c"), "quote \" and \u00e9");
    EXPECT_FALSE(Preferences::HasKey("gone"));
    EXPECT_FALSE(Preferences::HasKey("unsaved"));
    Preferences::DeleteAll();
    // Without this save the reload would bring back "a" from the earlier file.
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("a"));
}

TEST_F(PreferencesTest, DamagedFileStartsAfresh) {
    AtomicWrite(folder_ / kPreferencesFile, "{not json");
    Preferences::Reload();
    EXPECT_FALSE(Preferences::HasKey("a"));
    Preferences::SetInt("a", 2);
    ASSERT_TRUE(Preferences::Save());
    Preferences::Reload();
    EXPECT_EQ(Preferences::GetInt("a"), 2);
}
