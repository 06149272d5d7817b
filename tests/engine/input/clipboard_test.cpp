/*
 * Checks that copied text reads back unchanged, markup included, and that each copy, even an empty
 * one, replaces the last.
 */
#include "engine/input/clipboard.hpp"

#include <gtest/gtest.h>

namespace {

TEST(Clipboard, GivesBackTheLastCopiedTextWithoutAWindow) {
    engine::Clipboard::SetText("first line\nsecond line");
    engine::Clipboard::SetText("Logs: <color=#FF0000FF>red</color>");
    EXPECT_EQ(engine::Clipboard::GetText(), "Logs: <color=#FF0000FF>red</color>");
    engine::Clipboard::SetText("");
    EXPECT_EQ(engine::Clipboard::GetText(), "");
}

}  // namespace
