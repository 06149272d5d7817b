/*
 * Plays each accepted tap as a timed sequence over the board's records. OnTileTapped has the board
 * resolve the turn at once and OnTurn animates the outcome; after the turn's delay AfterDelay lets
 * the tiles fall, and after the fall AfterFall refills the columns. Both later steps carry the
 * turnGeneration_ of their tap, which Build raises, so a step left over from an earlier level does
 * nothing. Sync matches the objects in views_ to the records by id, so a tile that should leave
 * with an animation must be out of views_ before Sync runs.
 */
#include "Scripts/MiniGames/Match2/board_view.hpp"

#include "Scripts/MiniGames/Common/goal_ui_container.hpp"
#include "Scripts/MiniGames/Match2/hint_controller.hpp"
#include "Scripts/MiniGames/Match2/level_generator.hpp"
#include "Scripts/MiniGames/Match2/level_manager.hpp"
#include "Scripts/MiniGames/Match2/pet_controller.hpp"
#include "Scripts/MiniGames/Match2/scenery.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <set>

namespace MiniGames::Match2 {

namespace {
constexpr const char* ICE_BREAK_SOUND = "QV-match2-ice-break";
constexpr const char* ICE_SPREAD_SOUND = "QV-match2-ice-spread";
constexpr const char* TILE_DROP_SOUND = "QV-match2-tile-drop";
constexpr const char* TILE_POP_SOUND = "QV-match2-tile-pop";

void PlaySound(const char* name) {
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(name);
}
}  // namespace

void BoardView::Awake() {
    // Gives Build a board to take its settings from; Build hands the settings of the present board
    // on to the next one.
    board = std::make_unique<Board>(BoardSettings{});
}

void BoardView::Build(const GeneratedLevel& level, const std::vector<CarriedPowerup>& carried, bool tutorial) {
    // Raised before anything is torn down, so that a fall or refill still waiting from the old
    // level finds another number and stops.
    ++turnGeneration_;
    views_.clear();
    greyed_.clear();
    hintTimer = 0;
    showingHint = false;
    firstHintShown = false;
    frozen_ = false;
    if (HintController* hints = HintController::instance()) hints->DisableHint();
    for (engine::Ref<engine::Object>* parent : {&tilesParent, &backgroundTilesParent})
        if (*parent) engine::Destroy(**parent);
    engine::Scene& scene = object().scene();
    tilesParent = engine::Ref<engine::Object>(&scene.Create("[Tiles]"));
    backgroundTilesParent = engine::Ref<engine::Object>(&scene.Create("[Background tiles]"));
    tilesParent->transform().SetParent(&transform(), false);
    backgroundTilesParent->transform().SetParent(&transform(), false);

    // The new board is complete before the assignment releases the old one, so the old settings
    // can still be read here.
    board = std::make_unique<Board>(board ? board->Settings() : BoardSettings{});
    level.SetUp(*board);
    engine::Ref<BoardView> self(this);
    // The callback belongs to the board, so each new board needs it again.
    board->SetStatusCheck([self](int turns, const GoalsList& goals, int created) {
        if (self && self->manager) self->manager->CheckGameStatus(turns, goals, created);
    });
    if (tutorial) board->EnableTutorial();
    board->InitializeLevel(carried);
    float half = tuning.distanceBetweenTiles * 0.5f;
    // Centres the grid on this object: with 7 columns at a distance of 1, x runs from -3 to 3. It
    // must be set before the cells and tiles below, which are placed through CellPosition.
    topCornerPos = {-(board->Width() - 1) * half, (board->Height() - 1) * half};
    for (const Tile& tile : board->Tiles())
        if (!tile.isEmpty()) MakeBackgroundCell(tile.lineIndex, tile.columnIndex);
    Sync(0);
    // A layout that starts with ice says so once.
    if (std::any_of(board->Tiles().begin(), board->Tiles().end(), [](const Tile& tile) { return tile.isSpread; }))
        PlaySound(ICE_SPREAD_SOUND);
    EnableGoals();
}

// The manager can close input for the whole game, the board closes it for the length of a turn,
// and the win clearing closes it until the next Build.
bool BoardView::CanTap() const {
    return manager && manager->gameInputAllowed && board && board->InputAllowed() && !frozen_;
}

void BoardView::Update() {
    if (!board) return;
    float delta = engine::Time::delta();
    board->UpdateInputGate(delta);
    UpdateHintTimer(delta);
}

void BoardView::OnTileTapped(int id) {
    if (!CanTap()) return;
    const Tile* tile = board->FindTile(id);
    if (!tile) return;
    TurnResult result = board->DestroySameAdjacentTiles(tile->lineIndex, tile->columnIndex);
    // A refused tap, such as one on a lone tile, leaves the idle time and a shown hint as they
    // are.
    if (!result.accepted) return;
    hintTimer = 0;
    ClearTutorialHints(false, 0);
    OnTurn(result);
}

void BoardView::OnTurn(const TurnResult& result) {
    PlayTilePopSound(result.tapped);
    // The sound depends on the power-up kind alone, so a bare record with that kind is enough.
    for (PowerupType fired : result.powerupsFired)
        PlayTilePopSound(Tile{.type = TileType::Background, .powerupType = fired});
    // A freed tile stays on the board and keeps its view, unlike the destroyed ones below, which
    // are popped and dropped from views_.
    for (const Tile& freed : result.iceFreed)
        if (TileView* view = ViewOf(freed.id)) BreakIce(*view, freed.destroyedByPowerup);
    for (const Tile& gone : result.destroyed)
        if (TileView* view = ViewOf(gone.id)) {
            PopTile(*view, gone.destroyedByPowerup, true);
            views_.erase(gone.id);
        }
    engine::Ref<BoardView> self(this);
    int generation = turnGeneration_;
    if (result.groupFreedIce) engine::tween::DelayedCall(*this, ICE_SOUND_DELAY, [] { PlaySound(ICE_BREAK_SOUND); });
    if (CameraShake* shake = CameraShake::instance()) {
        // The shake grows with the number of destroyed tiles, is held within the tuned range and
        // lasts as long as the turn's delay.
        float magnitude = tuning.cameraShakeMagnitude + tuning.shakeMultByTileCount * float(result.destroyed.size());
        shake->Shake(result.delay, std::clamp(magnitude, tuning.shakeMagnitudeRange.x, tuning.shakeMagnitudeRange.y));
    }
    FeedPet(result, CellPosition(result.tapped.lineIndex, result.tapped.columnIndex));
    UpdateUserInterface();
    engine::tween::DelayedCall(*this, result.delay, [self, generation] {
        if (self && self->turnGeneration_ == generation) self->AfterDelay();
    });
}

void BoardView::AfterDelay() {
    // Settles the records and adds the combo turns, one for each two power-ups: five fired give
    // two. The counters are refreshed after it so that they show those turns.
    int combo = board->DelayedTileRespawn();
    if (combo > 0 && manager) manager->RewardForCombo(combo);
    UpdateUserInterface();
    Sync(board->Settings().animationDuration);
    engine::Ref<BoardView> self(this);
    int generation = turnGeneration_;
    // Waits as long as the glide takes, so new tiles enter once the old ones have landed.
    engine::tween::DelayedCall(*this, board->Settings().animationDuration, [self, generation] {
        if (self && self->turnGeneration_ == generation) self->AfterFall();
    });
}

void BoardView::AfterFall() {
    // The records come back already settled in their final cells, so the places where new tiles
    // enter have to be worked out here.
    RefillResult refill = board->SpawnNewTiles();
    // New tiles enter from above their column, the first one lowest.
    std::map<int, int> perColumn;
    std::map<int, glm::vec2> starts;
    // A tile spawned in this refill may already have given way to the earned power-up; its id then
    // finds no record and takes no rank.
    for (int id : refill.spawned)
        if (const Tile* tile = board->FindTile(id)) {
            // Three new tiles in a column get ranks 0, 1 and 2 and start at lines -1, -2 and -3,
            // in the order they will lie, so they do not cross as they fall.
            int rank = perColumn[tile->columnIndex]++;
            starts[id] = CellPosition(-1 - rank, tile->columnIndex);
        }
    if (refill.earnedPowerup && refill.earnedPowerup->victim)
        if (TileView* victim = ViewOf(refill.earnedPowerup->victim->id)) {
            // The replaced tile stays visible for a moment while the power-up appears in its cell.
            // Dropping it from views_ keeps Sync from destroying it at once. A victim spawned in
            // this same refill has no view and is skipped.
            victim->leaving = true;
            engine::Ref<engine::Object> gone(&victim->object());
            engine::tween::DelayedCall(*this, VICTIM_REMOVE_DELAY, [gone] {
                if (gone) engine::Destroy(*gone);
            });
            views_.erase(refill.earnedPowerup->victim->id);
        }
    // The starting places matter just for views made now; the earned power-up has none, so it
    // appears directly in its cell.
    Sync(board->Settings().animationDuration, starts);
    if (!refill.spawned.empty())
        if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
            sounds->PlayRandom(TILE_DROP_SOUND, false, manager ? manager->EffectsSource() : nullptr, 1.0f, false);
    if (!refill.iced.empty()) PlaySound(ICE_SPREAD_SOUND);
    UpdateUserInterface();
}

void BoardView::Reshuffle() {
    if (!board) return;
    board->ReshuffleBoard(false);
    Sync(0);
    UpdateUserInterface();
}

void BoardView::SpreadIce() {
    if (!board) return;
    board->ForgetFreedIce();
    // With no new ice there is nothing to draw and no sound to play.
    if (board->PopulateSpreadTiles().empty()) return;
    Sync(0);
    PlaySound(ICE_SPREAD_SOUND);
}

void BoardView::ContinueAfterLoss(int turns) {
    board->IncreaseTurnsLeft(turns);
    // Breaking the ice must come before Sync, whose Dress would remove the masks at once and leave
    // nothing to animate.
    for (int freed : board->MakeMovePossible())
        if (TileView* view = ViewOf(freed)) BreakIce(*view, PowerupType::None);
    Sync(board->Settings().animationDuration);
    EnableGoals();
}

// A glide of zero or less puts the tiles straight into their cells. `starts` gives the entry
// position of tiles that have no object yet; the others appear in their cell.
void BoardView::Sync(float glide, const std::map<int, glm::vec2>& starts) {
    if (frozen_ || !board) return;
    std::set<int> alive;
    for (const Tile& tile : board->Tiles()) {
        if (tile.isEmpty()) continue;
        alive.insert(tile.id);
        glm::vec2 cell = CellPosition(tile.lineIndex, tile.columnIndex);
        TileView* view = ViewOf(tile.id);
        if (!view) {
            auto start = starts.find(tile.id);
            view = &MakeTile(tile, start != starts.end() ? start->second : cell);
        }
        Dress(*view, tile);
        // The name follows the cell, not the tile, so it is renewed after each fall.
        view->object().SetName(CellName(tile.lineIndex, tile.columnIndex));
        if (glide <= 0)
            view->PlaceAt(cell);
        else
            view->GlideTo(cell, glide);
    }
    for (auto it = views_.begin(); it != views_.end();) {
        // An entry whose object is already gone is passed over, as there is nothing to destroy;
        // ViewOf treats it as absent.
        if (alive.count(it->first) || !it->second) {
            ++it;
            continue;
        }
        engine::Destroy(it->second->object());
        it = views_.erase(it);
    }
}

void BoardView::SetActiveSceneObjects(bool value) {
    if (tilesParent) tilesParent->SetActive(value);
    if (backgroundTilesParent) backgroundTilesParent->SetActive(value);
}

// The scene's positions are read once and kept, because the loop below moves the counters and a
// second reading would take the moved places for the original ones.
void BoardView::EnableGoals() {
    const std::vector<Goal>& goals = board->GoalRecords();
    // The counters in use stand centred in a row, spaced as the scene placed them.
    if (goalSlots_.empty())
        for (const auto& counter : goalUiContainers)
            if (auto* rect = counter ? counter->object().GetComponent<engine::RectTransform>() : nullptr)
                goalSlots_.push_back(rect->anchoredPosition);
    // The first two slots give the spacing. At a step of 100, three counters stand at -100, 0 and
    // 100, and two at -50 and 50.
    float step = goalSlots_.size() > 1 ? goalSlots_[1].x - goalSlots_[0].x : 0.0f;
    int used = int(std::min(goals.size(), goalSlots_.size()));
    for (std::size_t i = 0; i < goalUiContainers.size(); ++i) {
        if (!goalUiContainers[i]) continue;
        bool shown = i < goals.size();
        goalUiContainers[i]->object().SetActive(shown);
        if (!shown) continue;
        goalUiContainers[i]->SetThumbnailSprite(GoalSprite(goals[i].tileType));
        if (auto* rect = goalUiContainers[i]->object().GetComponent<engine::RectTransform>();
            rect && i < goalSlots_.size())
            rect->anchoredPosition = {RowX(int(i), used, step), goalSlots_[i].y};
    }
    UpdateUserInterface();
}

void BoardView::UpdateUserInterface() {
    const std::vector<Goal>& goals = board->GoalRecords();
    for (std::size_t i = 0; i < goals.size() && i < goalUiContainers.size(); ++i) {
        GoalUIContainer* counter = goalUiContainers[i].get();
        if (!counter) continue;
        auto left = board->Goals().find(goals[i].tileType);
        // A kind missing from the goals list counts as done, and an overshoot below zero shows as
        // 0.
        int amount = left == board->Goals().end() ? 0 : std::max(0, left->second);
        counter->SetAmountText(amount);
        // This runs several times a turn, so the check keeps a finished goal from being completed
        // again.
        if (amount == 0 && !counter->IsCompleted()) counter->GoalCompleted();
    }
    if (turnsLeftText) turnsLeftText->text = std::to_string(std::max(0, board->TurnsLeft()));
    if (possibleTurnsText) possibleTurnsText->text = fmt::format("Possible turns: {}", board->PossibleTurns());
}

void BoardView::TileDestroySequence(float duration) {
    ClearTutorialHints(false, 0);
    // From here Sync does nothing and taps are refused, so the objects can go while their records
    // stay.
    frozen_ = true;
    std::vector<int> order = board->ClearingOrder();
    // Spreads the pops evenly: 40 tiles over 2 s start 0.05 s apart, the last at 1.95 s. An empty
    // order would divide by zero.
    float delay = order.empty() ? 0.0f : duration / float(order.size());
    int column = -1;
    float at = 0;
    engine::Ref<BoardView> self(this);
    for (int id : order) {
        const Tile* tile = board->FindTile(id);
        if (!tile) continue;
        // The column starts at -1, so the first tile also counts as a new column. The pop sound
        // plays once per column rather than once per tile.
        bool newColumn = tile->columnIndex != column;
        column = tile->columnIndex;
        engine::tween::DelayedCall(*this, at, [self, id, newColumn] {
            if (!self) return;
            if (newColumn) PlaySound(TILE_POP_SOUND);
            // The view is looked up when the call fires, as it may have gone since the sequence
            // was planned.
            if (TileView* view = self->ViewOf(id)) {
                self->PopTile(*view, PowerupType::None, true);
                self->views_.erase(id);
            }
        });
        at += delay;
    }
}

void BoardView::FeedPet(const TurnResult& result, glm::vec2 at) {
    PetController* pet = PetController::instance();
    if (!pet) return;
    // One picture for each kind of food, while the count passed on covers all the plain tiles
    // destroyed.
    std::vector<const engine::Sprite*> sprites;
    for (TileType kind : result.foodKinds)
        sprites.push_back(GoalSprite(kind));
    pet->SpawnFoodToBowl(at, sprites, result.foodCount);
}

}  // namespace MiniGames::Match2
