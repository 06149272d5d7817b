// The tile-match board in the scene: it lays out the level's tiles and background cells as world sprites, takes the
// player's taps, runs each turn's steps at their times (pops, bursts, sounds, shake, food for the pet, the fall, the
// refill) and mirrors the board's records by id, so every object glides to its cell. It also times the idle hints and
// clears a won board. The rules themselves are `Board`'s.
#pragma once

#include "Scripts/MiniGames/Match2/board.hpp"
#include "Scripts/MiniGames/Match2/scene_tuning.hpp"
#include "engine/core/component.hpp"
#include "engine/input/pointer.hpp"
#include "engine/tween/tween.hpp"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Object;
class Text;
struct Sprite;
}  // namespace engine
class GoalUIContainer;

namespace MiniGames::Match2 {

class LevelManager;
class BoardView;
struct GeneratedLevel;

// One tile's object: its record's id, where it is drawn and where its cell is.
class TileView : public engine::Component, public engine::PointerDownHandler {
public:
    int id = 0;
    glm::vec2 basePosition{0.0f};
    glm::vec2 newPosition{0.0f};
    TileType shownType = TileType::Item1;
    PowerupType shownPowerup = PowerupType::None;
    bool leaving = false;
    engine::Ref<BoardView> board;
    engine::Ref<engine::Object> spreadMask;
    // The hint's pulse and grey tint on this tile; a glide or the end of the hint stops them.
    std::vector<engine::TweenId> hintTweens;
    float scale = 1;

    void StopHint();

    // A tile answers as the finger goes down, so a press that slides off still counts.
    void OnPointerDown(engine::PointerEventData& event) override;
    // Glides to `target` over `duration`, from where it is drawn now; a tile already bound there keeps its tweens.
    void GlideTo(glm::vec2 target, float duration);
    void PlaceAt(glm::vec2 at);
};

// The particle templates of the tiles' bursts, hidden in the scene.
struct TileBursts {
    engine::Ref<engine::Object> destroyParticle;
    engine::Ref<engine::Object> secondaryParticle;
    engine::Ref<engine::Object> bombSecondaryParticle;
    engine::Ref<engine::Object> rocketSecondaryParticle;
};

class BoardView : public engine::Component {
public:
    static constexpr float ICE_SOUND_DELAY = 0.15f;
    static constexpr float VICTIM_REMOVE_DELAY = 0.25f;
    static constexpr float POP_FADE = 0.43f;
    static constexpr float POP_SHRINK = 0.3f;
    static constexpr float POP_REMOVE = 1.0f;
    static constexpr float PULSE_SCALE = 1.17f;
    static constexpr float PULSE_HALF = 0.5f;
    static constexpr float GREY_FADE = 0.65f;
    // Tiles sit a little inside their cells.
    static constexpr float TILE_SCALE = 0.92f;
    static constexpr const char* SPREAD_MASK = "SpreadMask";

    engine::Ref<LevelManager> manager;
    SceneTuning tuning;
    TileBursts bursts;
    std::vector<engine::Ref<GoalUIContainer>> goalUiContainers;
    engine::Ref<engine::Text> turnsLeftText;
    engine::Ref<engine::Text> possibleTurnsText;
    engine::Ref<engine::Object> tilesParent;
    engine::Ref<engine::Object> backgroundTilesParent;
    engine::Ref<engine::Object> effectsParent;
    // World position of cell (0, 0).
    glm::vec2 topCornerPos{0.0f};

    std::unique_ptr<Board> board;
    // Idle time and the hint's state, per level.
    float hintTimer = 0;
    bool showingHint = false;
    bool firstHintShown = false;

    void Awake() override;
    void Update() override;

    // A fresh board for the level, with the power-ups handed over from the last one.
    void Build(const GeneratedLevel& level, const std::vector<CarriedPowerup>& carried, bool tutorial);
    void OnTileTapped(int id);
    // Shows or hides the tiles and the background cells.
    void SetActiveSceneObjects(bool value);
    // The continue after a loss: turns added, enough ice freed for a move, and the goals shown again.
    void ContinueAfterLoss(int turns);
    void EnableGoals();
    void UpdateUserInterface();
    // The win clearing, column by column, top to bottom; power-ups stay.
    void TileDestroySequence(float duration);
    void ClearTutorialHints(bool tweenFadeOut, float delay);
    // Developer tools: new kinds for every free tile, and one more spread of the ice.
    void Reshuffle();
    void SpreadIce();
    void ShowHints(bool showClickHand);

    glm::vec2 CellPosition(int line, int column) const;
    // The board's middle and size in world units, for the camera.
    glm::vec2 Centre() const;
    const engine::Sprite* SpriteOf(TileType type, PowerupType powerup) const;
    const engine::Sprite* GoalSprite(TileType type) const { return SpriteOf(type, PowerupType::None); }
    // The object standing for the record, while it is on the board.
    TileView* ViewOf(int id) const;
    // Where the player would tap for the move a hint would show, "Tile_L_C"; empty when no move can be made now.
    // Every tile stands in its cell (none is gliding).
    bool Settled() const;
    std::string BestMoveName();
    std::string WorstMoveName();
    static std::string CellName(int line, int column);
    // The x of entry `index` of a centred row of `shown` entries `step` apart.
    static float RowX(int index, int shown, float step) { return (float(index) - float(shown - 1) * 0.5f) * step; }

private:
    void Sync(float glide, const std::map<int, glm::vec2>& starts = {});
    void MakeBackgroundCell(int line, int column);
    TileView& MakeTile(const Tile& tile, glm::vec2 at);
    void Dress(TileView& view, const Tile& tile);
    void PopTile(TileView& view, PowerupType hitBy, bool withSecondary);
    // Pieces of the tile's picture, and the bomb's, a line's or a plain group's sparks by what hit it.
    void DestructionBursts(TileView& view, PowerupType hitBy, bool withSecondary);
    void BreakIce(TileView& view, PowerupType hitBy);
    void Burst(const engine::Ref<engine::Object>& burstTemplate, glm::vec2 at, const engine::Sprite* sprite);
    void PlayTilePopSound(const Tile& tile) const;
    void OnTurn(const TurnResult& result);
    void AfterDelay();
    void AfterFall();
    void FeedPet(const TurnResult& result, glm::vec2 at);
    void PulsateTile(TileView& view);
    void UpdateHintTimer(float deltaTime);
    bool CanTap() const;

    std::map<int, engine::Ref<TileView>> views_;
    std::vector<int> greyed_;
    int turnGeneration_ = 0;
    // The win clearing has begun: the objects no longer follow the records.
    bool frozen_ = false;
    // Where the scene placed the goal counters.
    std::vector<glm::vec2> goalSlots_;
};

}  // namespace MiniGames::Match2
