/*
 * Turns score text into tracks of timed notes in two stages. ExpandRepeats first unrolls the
 * repeat blocks into a flat list of lines; Parser then reads header lines until the first track,
 * and after that treats each word as a note, rest, velocity or bar line of the latest track. Times
 * are in quarter notes and grow with a cursor that starts again at each track. Repeated lines keep
 * their own numbers, so a fault in any pass names the line as written.
 */
#include "bake/steps/score.hpp"

#include "bake/steps/bake_step.hpp"
#include "bake/steps/text_lines.hpp"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <cctype>
#include <cmath>

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr double kMinTempo = 20;
constexpr double kMaxTempo = 400;
constexpr int kMaxRepeats = 64;
constexpr int kMaxTracks = 15;  // MIDI's sixteen channels, less the percussion one
constexpr int kPrograms = 128;
constexpr int kMaxMidiValue = 127;
constexpr int kMinPan = -64;
constexpr int kMaxPan = 63;
// Slack for comparing times with bar lengths, which a beat unit such as 6 makes inexact.
constexpr double kTimeEpsilon = 1e-9;

// Copies the lines between `repeat N` and `end` N times.
std::vector<TextLine> ExpandRepeats(const fs::path& file, const std::vector<TextLine>& lines) {
    // A block still waiting for its end: from is the index in result where its lines begin, and
    // line is kept for the error message.
    struct Open {
        int line;
        int count;
        std::size_t from;
    };
    // Used as a stack, so blocks nest: an inner repeat is already unrolled when the outer one
    // copies it, and 3 inside 2 plays six times.
    std::vector<Open> open;
    std::vector<TextLine> result;
    for (const TextLine& line : lines) {
        const std::string& keyword = line.words[0];
        if (keyword == "repeat") {
            if (line.words.size() != 2) throw BakeError(file, std::to_string(line.number), "write repeat N");
            int count = int(ParseNumber(file, line.number, line.words[1], "the repeat count", 1, kMaxRepeats));
            open.push_back({line.number, count, result.size()});
        } else if (keyword == "end") {
            if (open.empty()) throw BakeError(file, std::to_string(line.number), "end without repeat");
            Open block = open.back();
            open.pop_back();
            // Copied out first, because a vector cannot insert a range of its own elements into
            // itself.
            std::vector<TextLine> body(result.begin() + std::ptrdiff_t(block.from), result.end());
            // Starts at 1 since the first pass is already in result; a count of 1 adds nothing.
            for (int i = 1; i < block.count; ++i)
                result.insert(result.end(), body.begin(), body.end());
        } else {
            if (keyword == "track" && !open.empty()) {
                throw BakeError(file, std::to_string(line.number), "a track cannot start inside a repeat");
            }
            result.push_back(line);
        }
    }
    if (!open.empty()) throw BakeError(file, std::to_string(open.back().line), "repeat without end");
    return result;
}

class Parser {
public:
    Parser(fs::path file) : file_(std::move(file)) {}

    Score Parse(const std::string& text) {
        for (const TextLine& line : ExpandRepeats(file_, SplitLines(text))) {
            line_ = line.number;
            const std::string& keyword = line.words[0];
            if (keyword == "track") {
                StartTrack(line.words);
            } else if (score_.tracks.empty()) {
                // Tempo, time and loop are accepted only here, so the bar length is settled before
                // any note is read. After a track has begun, such words are read as notes.
                Header(line.words);
            } else {
                for (const std::string& word : line.words)
                    Note(word);
            }
        }
        if (score_.tracks.empty()) Fail("the score has no track");
        return score_;
    }

private:
    [[noreturn]] void Fail(const std::string& what) const { throw BakeError(file_, std::to_string(line_), what); }

    double Number(const std::string& word, const std::string& what, double low, double high) const {
        return ParseNumber(file_, line_, word, what, low, high);
    }

    void Header(const std::vector<std::string>& words) {
        const std::string& keyword = words[0];
        if (keyword == "tempo" && words.size() == 2) {
            score_.tempo = Number(words[1], "the tempo", kMinTempo, kMaxTempo);
        } else if (keyword == "time" && words.size() == 2) {
            // "6/8" is split into 6 beats of an eighth, which makes a bar of 6 * 4 / 8 = 3 quarter
            // notes.
            std::size_t slash = words[1].find('/');
            if (slash == std::string::npos) Fail("write the time signature as 3/4");
            score_.beats_per_bar = int(Number(words[1].substr(0, slash), "the beats in a bar", 1, 32));
            score_.beat_unit = int(Number(words[1].substr(slash + 1), "the beat's note", 1, 32));
        } else if (keyword == "loop" && words.size() == 1) {
            score_.loop = true;
        } else {
            Fail(fmt::format("\"{}\" is not tempo N, time N/N, loop or track", fmt::join(words, " ")));
        }
    }

    void StartTrack(const std::vector<std::string>& words) {
        // Drum tracks count towards the limit too, so the pitched ones can never outnumber the
        // channels left for them.
        if (int(score_.tracks.size()) == kMaxTracks) Fail(fmt::format("a score has at most {} tracks", kMaxTracks));
        if (words.size() < 3) Fail("write track NAME program N, or track NAME drums");
        ScoreTrack track;
        track.name = words[1];
        // Settings come as pairs of key and value in any order, except drums, which stands alone.
        for (std::size_t i = 2; i < words.size(); ++i) {
            const std::string& key = words[i];
            if (key == "drums") {
                track.drums = true;
                continue;
            }
            if (i + 1 == words.size()) Fail(fmt::format("{} needs a value", key));
            const std::string& value = words[++i];
            if (key == "program") {
                // Programs are written from 1 and stored from 0: 13 becomes 12.
                track.program = int(Number(value, "the program", 1, kPrograms)) - 1;
            } else if (key == "volume") {
                track.volume = int(Number(value, "the volume", 0, kMaxMidiValue));
            } else if (key == "pan") {
                track.pan = int(Number(value, "the pan", kMinPan, kMaxPan));
            } else {
                Fail(fmt::format("unknown track setting \"{}\" (program, drums, volume or pan)", key));
            }
        }
        score_.tracks.push_back(std::move(track));
        // Tracks sound together, so each starts at time zero, and neither length nor velocity
        // carries over from the one before.
        time_ = 0;
        bar_start_ = 0;
        length_ = 1;
        velocity_ = 90;
    }

    // "8." gives 4 / 8 = 0.5 quarter notes, and the dot makes that 0.75.
    double Length(const std::string& word) const {
        bool dotted = !word.empty() && word.back() == '.';
        std::string digits = dotted ? word.substr(0, word.size() - 1) : word;
        int division = int(Number(digits, "a note's length", 1, 32));
        // A power of two has a single bit set, so this is zero for 8 but not for 12 (12 & 11 is
        // 8).
        if ((division & (division - 1)) != 0)
            Fail(fmt::format("a note's length is 1, 2, 4, 8, 16 or 32, not {}", digits));
        double quarters = 4.0 / division;
        return dotted ? quarters * 1.5 : quarters;
    }

    // For "e5+g5:2." the length becomes 3, both notes are stored with the same start, and the
    // cursor moves on by 3 once.
    void Note(const std::string& word) {
        ScoreTrack& track = score_.tracks.back();
        if (word == "|") {
            double bar = time_ - bar_start_;
            // Measured from the previous bar line, so two bar lines in a row fail. A last bar
            // without a closing line is not checked.
            if (std::abs(bar - score_.QuartersPerBar()) > kTimeEpsilon) {
                Fail(fmt::format("this bar holds {} quarter notes where {}/{} wants {}", bar, score_.beats_per_bar,
                                 score_.beat_unit, score_.QuartersPerBar()));
            }
            bar_start_ = time_;
            return;
        }
        // The cast matters: isdigit is undefined for a negative char.
        if (word[0] == 'v' && word.size() > 1 && std::isdigit((unsigned char)word[1])) {
            velocity_ = int(Number(word.substr(1), "the velocity", 1, kMaxMidiValue));
            return;
        }
        std::size_t colon = word.find(':');
        std::string pitches = word.substr(0, colon);
        // Kept in the member, so later words without a colon, rests included, use the same length.
        if (colon != std::string::npos) length_ = Length(word.substr(colon + 1));
        if (pitches != "r") {
            std::size_t from = 0;
            // With <=, a trailing plus still yields an empty last pitch to be parsed, instead of
            // being dropped silently.
            while (from <= pitches.size()) {
                std::size_t plus = std::min(pitches.find('+', from), pitches.size());
                std::string pitch = pitches.substr(from, plus - from);
                int key = ParsePitch(pitch);
                if (key < 0)
                    Fail(fmt::format("\"{}\" is not a note (such as c4, f#3, bb2), a rest r or a bar |", pitch));
                track.notes.push_back({time_, length_, key, velocity_});
                from = plus + 1;
            }
        }
        time_ += length_;
        // Set for rests as well, so a rest at the end lengthens the track.
        track.end = time_;
    }

    fs::path file_;
    int line_ = 0;
    Score score_;
    double time_ = 0;
    double bar_start_ = 0;
    double length_ = 1;
    int velocity_ = 90;
};

}  // namespace

double Score::LengthInQuarters() const {
    double end = 0;
    for (const ScoreTrack& track : tracks) {
        end = std::max(end, track.end);
    }
    // In 4/4, an end at 9 is 2.25 bars and rounds up to 3, or 12 quarter notes. The epsilon keeps
    // an end a hair past a bar line from adding a whole bar; an empty score still lasts one bar.
    double bars = std::ceil(end / QuartersPerBar() - kTimeEpsilon);
    return std::max(1.0, bars) * QuartersPerBar();
}

Score ParseScore(const fs::path& file, const std::string& text) {
    return Parser(file).Parse(text);
}

}  // namespace bake
