// The stolen-items game's sums, kept apart from the scene: which level definition a saved level plays, how hard it
// is and what it pays, the re-skin offset of a replayed level and the pictures it gives, the juice colour of the last
// table, and the camera sizes that fit a screen shape.
#pragma once

#include <functional>
#include <vector>

namespace MiniGames::FindMissingObjects {

enum class Difficulty { Easy = 0, Medium = 1, Hard = 2 };

inline constexpr int TUTORIAL_LEVEL_COUNT = 3;

// The definition that saved level `level` plays among `count`: past the end the definitions after the tutorial ones
// repeat in order; with no more than the tutorial ones, the last one is played again.
int CalculateActualLevelIndex(int level, int count);

// Entry of `list` for definition `index`: past its end its last three entries repeat in order.
Difficulty LevelDifficultyOf(const std::vector<Difficulty>& list, int index);
const char* DifficultyName(Difficulty difficulty);

// A won level's coins: a base by difficulty plus 1 to 1.5 coins per heart left (`share` 0..1 picks the amount).
int WinReward(Difficulty difficulty, int livesLeft, float share);
inline constexpr int LOSS_REWARD = 5;
inline constexpr int MIN_WIN_REWARD = 10;

// A new re-skin offset for `itemSprites` item sprites (at least 2): one of 1 .. count - 1 other than `current`,
// drawn by `pick` (0 <= pick(n) < n); with no other candidate, `current` stays.
int NextSpriteOffset(int current, int itemSprites, const std::function<int(int)>& pick);

// The picture that sprite `available` shows under offset `offset`: an item sprite (its position among the item
// sprites, or -1) moves to another item sprite, a filler (its position, or -1) to another filler. Results are
// positions: {true, item position} or {false, filler position}.
struct SpritePick {
    bool item = true;
    int position = 0;
};
SpritePick OffsetSprite(int itemPosition, int fillerPosition, int offset, int itemCount, int fillerCount);

// The juice colour of the last table, as a position in `colours` (one per table item): the first colour above 40 %
// of the items, else the first item's.
int FinalJuiceColorIndex(const std::vector<unsigned>& colours);

// The camera's sizes and the drop height for a screen of aspect `aspect`, from the scene's own values, so that one
// shape always gives one result: 16:9 and wider keep them, 4:3 and narrower take the zoomed-out ones.
struct CamFit {
    float camSize = 0;
    float insideBoxCamSize = 0;
    float exitBoxCamSize = 0;
    float dropPosY = 0;
};
inline constexpr float MAX_INITIAL_CAM_SIZE = 7.66f;
inline constexpr float MAX_INSIDE_BOX_CAM_SIZE = 4.85f;
CamFit FitCamera(float aspect, const CamFit& original, float dropPosYMaxZoomOut);
float NarrowShare(float aspect);

}  // namespace MiniGames::FindMissingObjects
