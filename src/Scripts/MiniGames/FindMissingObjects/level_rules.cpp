/*
 * Pure functions that turn numbers into numbers: they keep no state between calls and touch no
 * scene object, so they can be called in any order. Randomness comes in from the caller, as
 * `share` or `pick`, which makes a result repeatable for the same arguments. Indices past the end
 * of a list are folded back, and an empty list gives a default instead of an access.
 */
#include "Scripts/MiniGames/FindMissingObjects/level_rules.hpp"

#include <algorithm>
#include <cmath>

namespace MiniGames::FindMissingObjects {
namespace {
constexpr int kRepeatedDifficulties = 3;
// Leaves room for rounding, so a 16:9 screen whose ratio comes out just under 1 still counts as
// wide.
constexpr float kWideEnough = 0.999f;
constexpr float kReferenceAspect = 16.0f / 9.0f;
constexpr float kReferenceMinAspect = 4.0f / 3.0f;
constexpr float kMajorityShare = 0.4f;
constexpr float kMinHeartCoins = 1.0f;
constexpr float kMaxHeartCoins = 1.5f;
}  // namespace

int CalculateActualLevelIndex(int level, int count) {
    if (count <= 0) return 0;
    level = std::max(0, level);
    if (level < count) return level;
    int loop = count - TUTORIAL_LEVEL_COUNT;
    if (loop <= 0) return count - 1;
    // The number of whole loops to step back. With 10 definitions the loop is 7 long: level 10
    // goes back one loop to 3, level 16 one loop to 9, and level 17 two loops to 3 again.
    int rounds = int(std::ceil(float(std::abs(level - count + 1)) / float(loop)));
    return std::clamp(level - loop * rounds, 0, count - 1);
}

Difficulty LevelDifficultyOf(const std::vector<Difficulty>& list, int index) {
    if (list.empty()) return Difficulty::Easy;
    index = std::max(0, index);
    int n = int(list.size());
    if (index >= n) {
        int rounds = int(std::ceil(float(std::abs(index - n + 1)) / float(kRepeatedDifficulties)));
        // With five entries, index 5 gives 2, 7 gives 4 and 8 gives 2 again. The clamp matters for
        // lists shorter than three, where the step back can fall below 0.
        index = std::clamp(index - kRepeatedDifficulties * rounds, 0, n - 1);
    }
    return list[std::size_t(index)];
}

const char* DifficultyName(Difficulty difficulty) {
    switch (difficulty) {
        case Difficulty::Easy:
            return "Easy";
        case Difficulty::Medium:
            return "Medium";
        case Difficulty::Hard:
            return "Hard";
    }
    return "Easy";
}

int WinReward(Difficulty difficulty, int livesLeft, float share) {
    float base = 20;
    switch (difficulty) {
        case Difficulty::Easy:
            base = 27;
            break;
        case Difficulty::Medium:
            base = 35;
            break;
        case Difficulty::Hard:
            base = 44;
            break;
    }
    // Medium with three hearts and a share of 0.5 gives 35 + 3 * 1.25 = 38.75, rounded up to 39.
    float perHeart = kMinHeartCoins + std::clamp(share, 0.0f, 1.0f) * (kMaxHeartCoins - kMinHeartCoins);
    return std::max(MIN_WIN_REWARD, int(std::ceil(base + perHeart * float(livesLeft))));
}

// With four sprites and current 2 the choice is between 1 and 3. Offset 0, the unchanged look, is
// not offered.
int NextSpriteOffset(int current, int itemSprites, const std::function<int(int)>& pick) {
    std::vector<int> candidates;
    for (int offset = 1; offset < itemSprites; ++offset)
        if (offset != current) candidates.push_back(offset);
    if (candidates.empty()) return current;
    int at = std::clamp(pick(int(candidates.size())), 0, int(candidates.size()) - 1);
    return candidates[std::size_t(at)];
}

SpritePick OffsetSprite(int itemPosition, int fillerPosition, int offset, int itemCount, int fillerCount) {
    if (itemPosition >= 0 && itemCount > 0) return {true, (itemPosition + offset) % itemCount};
    if (fillerCount <= 0) return {false, 0};
    // Scales the offset to the shorter or longer filler list: 12 items, 6 fillers and offset 4
    // give a shift of 2, so filler 5 becomes (5 + 2) % 6 = 1.
    float step = float(offset) / (float(itemCount) / float(fillerCount));
    int shift = std::clamp(int(std::nearbyint(step)), 0, fillerCount - 1);
    return {false, (std::max(0, fillerPosition) + shift) % fillerCount};
}

int FinalJuiceColorIndex(const std::vector<unsigned>& colours) {
    if (colours.empty()) return 0;
    for (std::size_t i = 0; i < colours.size(); ++i) {
        // Skips a colour already counted at an earlier position.
        if (std::find(colours.begin(), colours.begin() + long(i), colours[i]) != colours.begin() + long(i)) continue;
        long count = std::count(colours.begin(), colours.end(), colours[i]);
        // The share must be strictly above the limit: in {7, 9, 9, 7, 9} colour 7 has exactly 0.4
        // and fails, colour 9 has 0.6, and the result is 1.
        if (float(count) / float(colours.size()) > kMajorityShare) return int(i);
    }
    return 0;
}

// Gives 0 for wide screens up to 1 at 4:3. An aspect of 1.6 is 0.9 of the reference, so the share
// is 0.1 / 0.25 = 0.4.
float NarrowShare(float aspect) {
    float ratio = aspect / kReferenceAspect;
    if (ratio >= kWideEnough) return 0;
    return std::clamp((1.0f - ratio) / (1.0f - kReferenceMinAspect / kReferenceAspect), 0.0f, 1.0f);
}

CamFit FitCamera(float aspect, const CamFit& original, float dropPosYMaxZoomOut) {
    float cof = NarrowShare(aspect);
    if (cof <= 0) return original;
    CamFit fit;
    fit.camSize = original.camSize + (MAX_INITIAL_CAM_SIZE - original.camSize) * cof;
    fit.insideBoxCamSize = original.insideBoxCamSize + (MAX_INSIDE_BOX_CAM_SIZE - original.insideBoxCamSize) * cof;
    // Keeps the scene's proportion between the exit and inside sizes, which requires a nonzero
    // original.insideBoxCamSize.
    fit.exitBoxCamSize = original.exitBoxCamSize * fit.insideBoxCamSize / original.insideBoxCamSize;
    fit.dropPosY = original.dropPosY + (dropPosYMaxZoomOut - original.dropPosY) * cof;
    return fit;
}

}  // namespace MiniGames::FindMissingObjects
