/*
 * Reads files whole and cuts their text into numbered lines of words, and turns single words into
 * numbers or MIDI keys. ReadFile and ParseNumber throw a BakeError on bad input, whereas
 * ParsePitch answers -1 and leaves the message to its caller.
 */
#include "bake/steps/text_lines.hpp"

#include "bake/steps/bake_step.hpp"

#include <fmt/format.h>

#include <charconv>
#include <fstream>
#include <sstream>

namespace bake {

namespace {

constexpr int kKeysPerOctave = 12;
constexpr int kLowestOctaveKey = 12;  // c0
constexpr int kHighestKey = 127;

}  // namespace

std::vector<TextLine> SplitLines(const std::string& text) {
    std::vector<TextLine> lines;
    std::istringstream in(text);
    std::string line;
    for (int number = 1; std::getline(in, line); ++number) {
        std::istringstream words(line);
        TextLine parsed{number, {}};
        // Within a word '#' is a sharp (f#4), so only a word that starts with it begins a comment.
        for (std::string word; words >> word && word[0] != '#';)
            parsed.words.push_back(word);
        // Dropped lines have already been counted, so the numbers kept still match the file.
        if (!parsed.words.empty()) lines.push_back(std::move(parsed));
    }
    return lines;
}

std::string ReadFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // The input stream is tested, not the text: a file that cannot be opened throws, while an
    // empty one comes back as an empty string.
    if (!in) throw BakeError(file, "", "cannot be read");
    return text.str();
}

double ParseNumber(const std::filesystem::path& file, int line, const std::string& word, const std::string& what,
                   double low, double high) {
    double value = 0;
    auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word must be used up, so "12x" is refused although it starts with a number.
    if (error != std::errc() || end != word.data() + word.size()) {
        throw BakeError(file, std::to_string(line), fmt::format("{} must be a number, not \"{}\"", what, word));
    }
    if (value < low || value > high) {
        throw BakeError(file, std::to_string(line),
                        fmt::format("{} must be within {}..{}, not {}", what, low, high, word));
    }
    return value;
}

int ParsePitch(const std::string& word) {
    static constexpr int kSteps[] = {9, 11, 0, 2, 4, 5, 7};  // a b c d e f g
    if (word.size() < 2 || word[0] < 'a' || word[0] > 'g') return -1;
    int key = kSteps[word[0] - 'a'];
    std::size_t at = 1;
    if (word[at] == '#') {
        ++key;
        ++at;
    } else if (word[at] == 'b' && at + 1 < word.size()) {
        --key;
        ++at;
    }
    int octave = 0;
    auto [end, error] = std::from_chars(word.data() + at, word.data() + word.size(), octave);
    if (error != std::errc() || end != word.data() + word.size() || at == word.size()) return -1;
    key += kLowestOctaveKey + octave * kKeysPerOctave;
    // The octave may be negative, so c-1 is key 0; g9 is key 127, and g#9 falls outside and gives
    // -1.
    return key < 0 || key > kHighestKey ? -1 : key;
}

}  // namespace bake
