/*
 * Reads a recipe in one pass, choosing by the first word of each line. Settings of the whole clip
 * come before the first layer; each layer line then appends a Layer, and the lines after it change
 * the last one appended. The readers share line_ and words_, which Parse must set before it calls
 * them. The first fault throws, so a caller gets a complete recipe or none.
 */
#include "bake/steps/recipe.hpp"

#include "bake/steps/bake_step.hpp"
#include "bake/steps/text_lines.hpp"

#include <fmt/format.h>

#include <cmath>

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr double kMinHz = 10;
constexpr double kMaxHz = 20000;
constexpr double kMaxSeconds = 10;
constexpr double kMaxDb = 24;
constexpr double kMaxFmDepth = 50;
constexpr double kMaxFmRatio = 32;
constexpr double kMaxResonance = 20;
constexpr double kMaxCents = 1200;
constexpr double kMiddleA = 440;
constexpr int kMiddleAKey = 69;

class Parser {
public:
    Parser(fs::path file) : file_(std::move(file)) {}

    Recipe Parse(const std::string& text) {
        for (const TextLine& line : SplitLines(text)) {
            line_ = line.number;
            words_ = line.words;
            // Read without a check, so SplitLines must yield only lines that hold at least one
            // word.
            const std::string& keyword = words_[0];
            if (keyword == "layer") {
                StartLayer();
            } else if (keyword == "reverb" && recipe_.layers.empty()) {
                Count(2);
                recipe_.reverb = Number(words_[1], "the reverb", 0, 1);
            } else if (keyword == "level" && recipe_.layers.empty()) {
                Count(2);
                recipe_.level_db = Number(words_[1], "the level", kQuietestLevelDb, kEffectLoudnessDb);
            } else if (recipe_.layers.empty()) {
                Fail(fmt::format("\"{}\" comes before the first layer (reverb, level or layer)", keyword));
            } else {
                // A reverb or level line after the first layer also ends up here and is refused as
                // an unknown setting.
                Setting(recipe_.layers.back());
            }
        }
        if (recipe_.layers.empty()) Fail("the recipe has no layer");
        return recipe_;
    }

private:
    // Since this does not return, callers carry on after a failed check as if it had passed, for
    // instance by indexing words_.
    [[noreturn]] void Fail(const std::string& what) const { throw BakeError(file_, std::to_string(line_), what); }

    // The limits include the keyword itself, while the message leaves it out: Count(5) on an
    // envelope line asks for four values after the keyword. Leaving out high asks for exactly low
    // words.
    void Count(std::size_t low, std::size_t high = 0) const {
        std::size_t count = words_.size();
        if (count < low || count > std::max(low, high)) {
            Fail(fmt::format("{} takes {} values", words_[0],
                             high > low ? fmt::format("{} to {}", low - 1, high - 1) : std::to_string(low - 1)));
        }
    }

    double Number(const std::string& word, const std::string& what, double low, double high) const {
        return ParseNumber(file_, line_, word, what, low, high);
    }

    // A note name is tried first, and a negative key means the word is not one. Twelve keys make
    // an octave, so key 81 gives 440 * 2^(12/12) = 880 Hz. The limits in Hz apply to plain
    // numbers, not to note names.
    double Frequency(const std::string& word, const std::string& what) const {
        int key = ParsePitch(word);
        if (key >= 0) return kMiddleA * std::pow(2.0, (key - kMiddleAKey) / 12.0);
        return Number(word, what, kMinHz, kMaxHz);
    }

    // FROM [-> TO [SECONDS]]..., starting at words_[at]; returns the index after it.
    template <class Read>
    std::size_t ReadGlide(std::size_t at, Glide& glide, Read read) const {
        // For "pitch 800 -> 400 0.04 -> 600", from becomes 800 and the steps {400, 0.04} and {600,
        // -1}; the result is 7, the number of words. Callers compare the result with that number
        // to catch words left over.
        if (at >= words_.size()) Fail(fmt::format("{} needs a value", words_[0]));
        glide.from = read(words_[at]);
        // A setting may be given twice in a layer; without this the later line would add its steps
        // to the earlier ones.
        glide.steps.clear();
        ++at;
        while (at < words_.size() && words_[at] == "->") {
            if (at + 1 >= words_.size()) Fail("-> needs a value to glide to");
            GlideStep step{read(words_[at + 1]), -1};
            at += 2;
            // The word after a target is its time unless it opens another step or is the q that
            // ends a filter line. Without the test for q, Number would be asked to read "q" as
            // seconds.
            if (at < words_.size() && words_[at] != "q" && words_[at] != "->") {
                step.seconds = Number(words_[at], "the glide's time", 0, kMaxSeconds);
                ++at;
            }
            glide.steps.push_back(step);
        }
        return at;
    }

    void StartLayer() {
        Count(2);
        static const std::pair<const char*, Wave> kWaves[] = {{"sine", Wave::Sine},
                                                              {"triangle", Wave::Triangle},
                                                              {"saw", Wave::Saw},
                                                              {"square", Wave::Square},
                                                              {"noise", Wave::Noise}};
        for (auto [name, wave] : kWaves) {
            if (words_[1] != name) continue;
            // Each layer starts from the defaults in Layer; nothing carries over from the layer
            // before it.
            Layer layer;
            layer.wave = wave;
            layer.line = line_;
            recipe_.layers.push_back(layer);
            return;
        }
        Fail(fmt::format("\"{}\" is not a wave (sine, triangle, saw, square or noise)", words_[1]));
    }

    void Setting(Layer& layer) {
        const std::string& key = words_[0];
        auto seconds = [&](std::size_t at, const char* what) { return Number(words_[at], what, 0, kMaxSeconds); };
        if (key == "start") {
            Count(2);
            layer.start = seconds(1, "the start");
        } else if (key == "length") {
            Count(2);
            layer.length = seconds(1, "the length");
        } else if (key == "pitch") {
            std::size_t end =
                ReadGlide(1, layer.pitch, [&](const std::string& w) { return Frequency(w, "the pitch"); });
            // Catches a time without a glide: "pitch 400 0.04" stops at index 2 of 3 words.
            if (end != words_.size()) Fail("write pitch FROM [-> TO [SECONDS]]...");
        } else if (key == "envelope") {
            Count(5);
            layer.attack = seconds(1, "the attack");
            layer.decay = seconds(2, "the decay");
            layer.sustain = Number(words_[3], "the sustain level", 0, 1);
            layer.release = seconds(4, "the release");
        } else if (key == "fm") {
            // The ratio and the first depth are both required, and this check must come before
            // words_[1] is read.
            if (words_.size() < 3) Fail("write fm RATIO DEPTH [-> DEPTH [SECONDS]]");
            layer.fm_ratio = Number(words_[1], "the FM ratio", 0, kMaxFmRatio);
            std::size_t end = ReadGlide(
                2, layer.fm_depth, [&](const std::string& w) { return Number(w, "the FM depth", 0, kMaxFmDepth); });
            if (end != words_.size()) Fail("write fm RATIO DEPTH [-> DEPTH [SECONDS]]");
        } else if (key == "filter") {
            Filter(layer);
        } else if (key == "vibrato") {
            Count(3);
            layer.vibrato_rate = Number(words_[1], "the vibrato rate", 0, kMaxHz);
            layer.vibrato_cents = Number(words_[2], "the vibrato depth", 0, kMaxCents);
        } else if (key == "gain") {
            Count(2);
            // The range is lopsided, from -96 to 24 dB: a layer can be turned down much further
            // than up.
            layer.gain_db = Number(words_[1], "the gain", -kMaxDb * 4, kMaxDb);
        } else {
            Fail(fmt::format("unknown setting \"{}\" (start, length, pitch, envelope, fm, filter, vibrato or gain)",
                             key));
        }
    }

    void Filter(Layer& layer) {
        static const std::pair<const char*, FilterKind> kKinds[] = {
            {"lowpass", FilterKind::Lowpass}, {"highpass", FilterKind::Highpass}, {"bandpass", FilterKind::Bandpass}};
        if (words_.size() < 3) Fail("write filter KIND FROM [-> TO [SECONDS]] [q Q]");
        // Cleared first, so that a kind set by an earlier filter line cannot hide an unknown word
        // in this one.
        layer.filter = FilterKind::None;
        for (auto [name, kind] : kKinds) {
            if (words_[1] == name) layer.filter = kind;
        }
        if (layer.filter == FilterKind::None)
            Fail(fmt::format("\"{}\" is not lowpass, highpass or bandpass", words_[1]));
        std::size_t end = ReadGlide(2, layer.cutoff, [&](const std::string& w) { return Frequency(w, "the cut-off"); });
        // In "filter lowpass 5000 -> 900 q 0.8" the glide stops at index 5, and 5 + 2 equals the
        // seven words, so q is read. Without q the resonance stays as it was.
        if (end + 2 == words_.size() && words_[end] == "q") {
            layer.resonance = Number(words_[end + 1], "the filter's q", 0.1, kMaxResonance);
        } else if (end != words_.size()) {
            Fail("write filter KIND FROM [-> TO [SECONDS]] [q Q]");
        }
    }

    fs::path file_;
    int line_ = 0;
    // The current line's words, keyword included, so values start at index 1.
    std::vector<std::string> words_;
    Recipe recipe_;
};

}  // namespace

Recipe ParseRecipe(const fs::path& file, const std::string& text) {
    // Parse adds to recipe_ and never resets it, so each text needs a Parser of its own.
    return Parser(file).Parse(text);
}

}  // namespace bake
