// Scores: music written as text, rendered with a General MIDI soundfont.
//
//   tempo 96                        quarter notes a minute (default 120)
//   time 3/4                        time signature (default 4/4)
//   loop                            the clip repeats without a seam; it lasts exactly the score's length
//   track tune program 13 volume 100 pan -20
//     v90 e5:8 g5 c6:4 g5 | e5+g5:2. |
//   repeat 2
//     c3:4 g3 c4 | f2:2. |
//   end
//   track beat drums
//     c2:4 r:8 f#2 d2:4 |
//
// `track NAME program P` starts an instrument by its General MIDI number (1..128, e.g. 13 marimba, 10 glockenspiel,
// 46 pizzicato strings, 25 nylon guitar, 33 acoustic bass); `drums` instead uses the percussion kit, where each pitch
// is a drum. `volume` is 0..127 (default 100), `pan` -64 (left) to 63 (right). The lines after a track are its notes:
// a pitch (c4 is middle C; # sharp, b flat) or a chord of pitches joined by '+', or the rest `r`, each with an optional
// length `:N` for a 1/N note (1, 2, 4, 8, 16 or 32; a trailing '.' adds half). A length holds until the next one.
// `vN` sets the velocity (1..127, default 90) of the notes after it. `|` is a bar line: it must fall on a bar's end.
// `repeat N` ... `end` plays the lines between N times. The score lasts as long as its longest track, made up to
// whole bars.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace bake {

struct ScoreNote {
    double start = 0;   // in quarter notes
    double length = 0;  // in quarter notes
    int key = 60;
    int velocity = 90;
};

struct ScoreTrack {
    std::string name;
    int program = 0;  // 0..127; unused for drums
    bool drums = false;
    int volume = 100;
    int pan = 0;
    std::vector<ScoreNote> notes;
    double end = 0;  // where its last note or rest ends, in quarter notes
};

struct Score {
    double tempo = 120;
    int beats_per_bar = 4;
    int beat_unit = 4;
    bool loop = false;
    std::vector<ScoreTrack> tracks;

    double QuartersPerBar() const { return beats_per_bar * 4.0 / beat_unit; }
    // Whole bars, enough for the longest track.
    double LengthInQuarters() const;
    double SecondsPerQuarter() const { return 60.0 / tempo; }
};

// Throws BakeError naming the file and line of a fault.
Score ParseScore(const std::filesystem::path& file, const std::string& text);

}  // namespace bake
