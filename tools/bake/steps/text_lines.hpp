// The plain text that scores and recipes are written in: one statement a line, words split by white space, and a word
// that starts with '#' beginning a comment to the end of the line (within a word '#' is a sharp). Each line keeps its
// number for messages.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct TextLine {
    int number = 0;
    std::vector<std::string> words;
};

// Blank and comment-only lines are left out.
std::vector<TextLine> SplitLines(const std::string& text);

std::string ReadFile(const std::filesystem::path& file);

// Reads a number from `word`, or throws BakeError at `line` naming `what` and the allowed range.
double ParseNumber(const std::filesystem::path& file, int line, const std::string& word, const std::string& what,
                   double low, double high);

// A pitch name such as c4, f#3 or bb2 (c4 is middle C, key 60); -1 when the word is none.
int ParsePitch(const std::string& word);

}  // namespace bake
