// The board's idle hints (a pulsing move, the rest greyed, on tutorial levels a pointing hand) and the moves a
// scripted player picks.
#include "Scripts/MiniGames/Match2/board_view.hpp"

#include "Scripts/MiniGames/Match2/hint_controller.hpp"
#include "Scripts/MiniGames/Match2/level_manager.hpp"
#include "engine/core/object.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"

#include <algorithm>
#include <limits>

namespace MiniGames::Match2 {

namespace {
// A scripted player's weights: a cleared tile that a goal still wants, and a power-up's blast.
constexpr int GOAL_WEIGHT = 10;
}  // namespace

// Tests the limits before adding deltaTime, so a hint starts on the call after the idle time
// reaches its limit. The time grows only while input is allowed and no hint is showing, and
// ClearTutorialHints sets it back to zero.
void BoardView::UpdateHintTimer(float deltaTime) {
    HintController* hints = HintController::instance();
    if (!hints || frozen_) return;
    if (board->IsTutorial()) {
        // With the default timings a tutorial level shows its first hint after 1.5 idle seconds
        // and each later one after 4. Setting firstHintShown makes the shorter limit count only
        // once.
        if ((!firstHintShown && hintTimer >= hints->timeForFirstHint) ||
            (hintTimer >= hints->timeForHint && !showingHint)) {
            showingHint = firstHintShown = true;
            ShowHints(true);
        }
    } else if (hintTimer >= hints->timeForDefaultHint && !showingHint) {
        // The flags are set even if ShowHints finds no move, so that the board is not searched
        // again on each call.
        showingHint = firstHintShown = true;
        ShowHints(false);
        // An ordinary level's hint schedules its own end as it starts. A tutorial hint gets no
        // such call here and stays until something else clears it.
        ClearTutorialHints(true, hints->defaultHintDuration);
    }
    if (manager && manager->gameInputAllowed && !showingHint) hintTimer += deltaTime;
}

void BoardView::PulsateTile(TileView& view) {
    engine::Tween pulse = engine::tween::Scale(view.transform(), view.scale * PULSE_SCALE, PULSE_HALF)
                              .Ease(engine::Ease::InOutQuad)
                              .Loop(-1, engine::LoopType::Yoyo);
    // The pulse loops without end, so its id must be kept with the view's hint tweens for the hint
    // to be stopped.
    view.hintTweens.push_back(pulse.id());
}

void BoardView::ShowHints(bool showClickHand) {
    HintChoice choice = board->ChooseHint();
    // A board with no move has nothing to show.
    if (choice.group.empty()) return;
    // The hand points at the first tile of the move. A tile without a view gets no hand, but the
    // rest of the hint still shows.
    if (showClickHand)
        if (TileView* first = ViewOf(choice.group.front()); first && HintController::instance())
            HintController::instance()->HintAt(first->transform().position());
    for (int id : choice.group)
        if (TileView* view = ViewOf(id)) PulsateTile(*view);
    engine::Color grey = engine::Color::Hex(tuning.grayOutColor);
    for (int id : choice.greyed)
        if (TileView* view = ViewOf(id))
            if (auto* picture = view->object().GetComponent<engine::SpriteRenderer>())
                view->hintTweens.push_back(engine::tween::Tint(*picture, grey, GREY_FADE).id());
}

void BoardView::ClearTutorialHints(bool tweenFadeOut, float delay) {
    // A delayed call can come after this view is gone, so the closure holds a Ref and tests it
    // before touching any member.
    engine::Ref<BoardView> self(this);
    auto clear = [self, tweenFadeOut] {
        if (!self) return;
        if (HintController* hints = HintController::instance()) hints->DisableHint();
        // The hand is hidden in any case, but without a hint showing the idle time and the tiles
        // stay as they are. A second clear therefore does not restart the wait for the next hint.
        if (!self->showingHint) return;
        self->showingHint = false;
        self->hintTimer = 0;
        for (auto& [id, view] : self->views_) {
            if (!view || view->leaving) continue;
            view->StopHint();
            auto* picture = view->object().GetComponent<engine::SpriteRenderer>();
            if (!picture) continue;
            if (tweenFadeOut)
                view->hintTweens.push_back(engine::tween::Tint(*picture, engine::Color::White(), GREY_FADE).id());
            else
                picture->color = engine::Color::White();
        }
    };
    if (delay <= 0)
        clear();
    else
        engine::tween::DelayedCall(*this, delay, clear);
}

namespace {
// Plays the move on a copy of the board, so the real one keeps its tiles and turns. The status
// check is removed first, so that the trial cannot report the end of a level.
int ScoreMove(Board& board, const Tile& tapped) {
    Board trial = board;
    trial.SetStatusCheck(nullptr);
    TurnResult result = trial.DestroySameAdjacentTiles(tapped.lineIndex, tapped.columnIndex);
    int score = int(result.destroyed.size());
    for (const auto& [type, left] : board.Goals()) {
        int cleared = int(std::count_if(result.destroyed.begin(), result.destroyed.end(),
                                        [type](const Tile& t) { return t.type == type; }));
        // Only tiles that a goal still needs earn the weight. Clearing 4 tiles of a kind with 3
        // left scores 4 + 10 * 3 = 34; with the goal already met, or overshot to a negative count,
        // it scores 4.
        score += GOAL_WEIGHT * std::min(std::max(left, 0), cleared);
    }
    return score;
}

// Scores one tap per group, on the group's first tile, and returns the cell name of the winner, or
// an empty string if input is closed or no group has a visible first tile.
std::string PickMove(BoardView& view, bool best) {
    if (!view.board || !view.board->InputAllowed()) return {};
    std::vector<std::vector<int>> moves = view.board->FindGroups();
    // Scores are never negative, so -1 lets the first candidate win when looking for the best. The
    // strict comparisons below keep the earliest of equal moves.
    int chosenScore = best ? -1 : std::numeric_limits<int>::max();
    const Tile* chosen = nullptr;
    for (const std::vector<int>& move : moves) {
        const Tile* tapped = view.board->FindTile(move.front());
        if (!tapped || !view.ViewOf(tapped->id)) continue;
        int score = ScoreMove(*view.board, *tapped);
        if (best ? score > chosenScore : score < chosenScore) {
            chosenScore = score;
            chosen = tapped;
        }
    }
    return chosen ? BoardView::CellName(chosen->lineIndex, chosen->columnIndex) : std::string();
}
}  // namespace

bool BoardView::Settled() const {
    // Tiles that are leaving do not count, or a removal still being shown would hold up the
    // scripted player.
    for (const auto& [id, view] : views_)
        if (view && !view->leaving && glm::distance(view->basePosition, view->newPosition) > 1e-4f) return false;
    return true;
}

// A scripted player waits until the tiles have landed, so that it taps each where it is shown.
std::string BoardView::BestMoveName() {
    return CanTap() && Settled() ? PickMove(*this, true) : std::string();
}

std::string BoardView::WorstMoveName() {
    return CanTap() && Settled() ? PickMove(*this, false) : std::string();
}

}  // namespace MiniGames::Match2
