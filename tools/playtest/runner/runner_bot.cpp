// The `bot` step: the game's own player makes its moves through the real pointer, a drag to aim and a tap to act,
// for at most the given time; it waits while it has nothing to do, and stops once it has moved and then found nothing
// more to do for a second.
#include "playtest/runner/runner.hpp"

#include "engine/input/input.hpp"

#include <fmt/format.h>

#include <cmath>

namespace playtest {
namespace {
constexpr double kFrame = 1.0 / 60.0;
// A drag moves this many pixels a frame at most, and at least half as many, so that every frame counts as a drag.
constexpr float kDragStep = 6.0f;
constexpr float kShortestDrag = 3.0f;
constexpr double kIdleSeconds = 0.25;
// Once it has moved, the player stops after this long with nothing to do (the level has ended or waits for an answer).
constexpr double kDoneAfterIdle = 1.0;
// After a tap, time for what it started to play out.
constexpr double kSettleSeconds = 0.6;
constexpr int kHoldFrames = 2;
}  // namespace

void Runner::Bot(const std::string& game, double seconds) {
    if (!game_.botMove) throw StepFailed("the game has no player of its own");
    double played = 0;
    double idle = 0;
    bool moved = false;
    while (played < seconds && !(moved && idle >= kDoneAfterIdle)) {
        std::optional<Game::BotMove> move = game_.botMove(game);
        if (!move) {
            Play(kIdleSeconds);
            played += kIdleSeconds;
            idle += kIdleSeconds;
            continue;
        }
        moved = true;
        idle = 0;
        pointer_ = move->from;
        int frames = 0;
        if (std::abs(move->dragPixels) >= kShortestDrag) {
            engine::Input::FeedPointer(0, pointer_, true);
            Tick();
            int steps = std::max(1, int(std::ceil(std::abs(move->dragPixels) / kDragStep)));
            float step = move->dragPixels / float(steps);
            for (int i = 0; i < steps; ++i) {
                pointer_.x += step;
                engine::Input::FeedPointer(0, pointer_, true);
                Tick();
            }
            engine::Input::FeedPointer(0, pointer_, false);
            Tick(kHoldFrames);
            frames += steps + 1 + kHoldFrames;
        }
        engine::Input::FeedPointer(0, pointer_, true);
        Tick();
        engine::Input::FeedPointer(0, pointer_, false);
        Tick();
        Play(kSettleSeconds);
        played += double(frames + 2) * kFrame + kSettleSeconds;
    }
}

}  // namespace playtest
