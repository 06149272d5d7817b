// The board's tile objects: their pictures, ice overlays, background cells, glides, bursts and sounds.
#include "Scripts/MiniGames/Match2/board_view.hpp"

#include "Scripts/MiniGames/Match2/level_manager.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/physics2d/collider2d.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <glm/gtx/norm.hpp>

namespace MiniGames::Match2 {

namespace {
// Higher orders draw over lower ones: the ice sits one step above its own tile, and a burst covers
// tile and ice alike.
constexpr int CELL_ORDER = 0;
constexpr int TILE_ORDER = 10;
constexpr int ICE_ORDER = 11;
constexpr int BURST_ORDER = 30;
// The mask is a child of the tile, so the two scales multiply: 1.06 on a tile at 0.92 covers about
// 0.975 of the cell spacing.
constexpr float ICE_SCALE = 1.06f;

// The power-up kind is asked first because a power-up's record carries Background as its type;
// None falls through to the name of the type.
std::string SpriteName(TileType type, PowerupType powerup) {
    switch (powerup) {
        case PowerupType::Bomb:
            return "match2_bomb";
        case PowerupType::VerticalLine:
            return "match2_line_v";
        case PowerupType::HorizontalLine:
            return "match2_line_h";
        case PowerupType::None:
            break;
    }
    return TileTypeName(type);
}
}  // namespace

// A popped tile's object outlives its record while it fades, so `leaving` stops it from passing on
// an id that the board has dropped.
void TileView::OnPointerDown(engine::PointerEventData&) {
    if (board && !leaving) board->OnTileTapped(id);
}

// A pulse cancelled halfway would leave the tile enlarged, so the resting scale is put back here.
void TileView::StopHint() {
    for (engine::TweenId tween : hintTweens)
        engine::tween::Cancel(tween);
    hintTweens.clear();
    transform().SetLocalScale(scale);
}

// Both positions are set, so a later glide to this same cell ends at once in GlideTo's distance
// check.
void TileView::PlaceAt(glm::vec2 at) {
    basePosition = newPosition = at;
    transform().SetLocalPosition({at.x, at.y, 0.0f});
}

void TileView::GlideTo(glm::vec2 target, float duration) {
    // The test is against the target already set, not the drawn position. It uses the squared
    // distance, so targets less than 0.00001 units apart count as the same.
    if (glm::distance2(target, newPosition) < 1e-10f) return;
    newPosition = target;
    StopHint();
    engine::Ref<TileView> self(this);
    // Each step writes the drawn position back to basePosition, so a glide that starts midway
    // through this one sets out from where the tile is seen, without a jump.
    engine::tween::Value(*this, basePosition, target, duration, [self](glm::vec2 value) {
        if (!self) return;
        self->basePosition = value;
        self->transform().SetLocalPosition({value.x, value.y, 0.0f});
    }).Ease(engine::Ease::InOutQuad);
}

// Lines count downwards while y grows upwards, hence the minus. Negative lines are valid and lie
// above the board: AfterFall uses line -1 and beyond as starting places for new tiles.
glm::vec2 BoardView::CellPosition(int line, int column) const {
    return {topCornerPos.x + float(column) * tuning.distanceBetweenTiles,
            topCornerPos.y - float(line) * tuning.distanceBetweenTiles};
}

// The midpoint of the two opposite corner cells. With the corner that Build sets, the halves
// cancel out and this is the origin.
glm::vec2 BoardView::Centre() const {
    return board ? (CellPosition(0, 0) + CellPosition(board->Height() - 1, board->Width() - 1)) * 0.5f
                 : glm::vec2(0.0f);
}

const engine::Sprite* BoardView::SpriteOf(TileType type, PowerupType powerup) const {
    return engine::Sprites::TryFind(SpriteName(type, powerup));
}

// An id with no entry and an entry whose object is already destroyed both give null, so callers
// need just one check.
TileView* BoardView::ViewOf(int id) const {
    auto found = views_.find(id);
    return found != views_.end() && found->second ? found->second.get() : nullptr;
}

std::string BoardView::CellName(int line, int column) {
    return "Tile_" + std::to_string(line) + "_" + std::to_string(column);
}

// No reference to the cell is kept; it belongs to its parent, which Build replaces for each level.
void BoardView::MakeBackgroundCell(int line, int column) {
    engine::Object& cell = object().scene().Create("Cell_" + std::to_string(line) + "_" + std::to_string(column));
    cell.transform().SetParent(&backgroundTilesParent->transform(), false);
    glm::vec2 at = CellPosition(line, column);
    cell.transform().SetLocalPosition({at.x, at.y, 0.0f});
    auto& picture = cell.AddComponent<engine::SpriteRenderer>();
    picture.sprite = engine::Sprites::TryFind("match2_cell");
    picture.sortingOrder = CELL_ORDER;
}

TileView& BoardView::MakeTile(const Tile& tile, glm::vec2 at) {
    engine::Object& made = object().scene().Create(CellName(tile.lineIndex, tile.columnIndex));
    made.transform().SetParent(&tilesParent->transform(), false);
    auto& picture = made.AddComponent<engine::SpriteRenderer>();
    picture.sortingOrder = TILE_ORDER;
    auto& collider = made.AddComponent<engine::BoxCollider2D>();
    // The object is scaled by TILE_SCALE, which shrinks its collider too. Dividing first cancels
    // that, so the tap area fills the whole cell and leaves no dead strip between tiles.
    collider.SetSize(glm::vec2(tuning.distanceBetweenTiles / TILE_SCALE));
    auto& view = made.AddComponent<TileView>();
    view.id = tile.id;
    view.board = engine::Ref<BoardView>(this);
    view.scale = TILE_SCALE;
    // Dress sets the sprite just when the shown kind differs from the record, so a new view starts
    // as an empty kind to make its first Dress draw the picture.
    view.shownType = TileType::BottomEmpty;
    made.transform().SetLocalScale(TILE_SCALE);
    view.PlaceAt(at);
    views_[tile.id] = engine::Ref<TileView>(&view);
    return view;
}

void BoardView::Dress(TileView& view, const Tile& tile) {
    if (view.shownType != tile.type || view.shownPowerup != tile.powerupType) {
        view.shownType = tile.type;
        view.shownPowerup = tile.powerupType;
        view.object().GetComponent<engine::SpriteRenderer>()->sprite = SpriteOf(tile.type, tile.powerupType);
    }
    // The ice is made once, when the record is iced and no mask exists. As a child of the tile it
    // follows the tile's glides and scale.
    if (tile.isSpread && !view.spreadMask) {
        engine::Object& mask = object().scene().Create(SPREAD_MASK);
        mask.transform().SetParent(&view.transform(), false);
        mask.transform().SetLocalScale(ICE_SCALE);
        auto& ice = mask.AddComponent<engine::SpriteRenderer>();
        ice.sprite = engine::Sprites::TryFind("match2_ice");
        ice.sortingOrder = ICE_ORDER;
        view.spreadMask = engine::Ref<engine::Object>(&mask);
    } else if (!tile.isSpread && view.spreadMask) {
        // Reached when the record lost its ice without BreakIce, which clears spreadMask itself;
        // this way the ice vanishes without an animation.
        engine::Destroy(*view.spreadMask);
        view.spreadMask = {};
    }
}

void BoardView::Burst(const engine::Ref<engine::Object>& burstTemplate, glm::vec2 at, const engine::Sprite* sprite) {
    if (!burstTemplate) return;
    engine::Object& burst = engine::Instantiate(*burstTemplate, effectsParent ? &effectsParent->transform() : nullptr);
    burst.transform().SetPosition({at.x, at.y, 0.0f});
    // The templates are hidden in the scene, so the copy has to be switched on before it can play.
    burst.SetActive(true);
    auto* system = burst.GetComponent<engine::ParticleSystem>();
    if (!system) return;
    // With a tile's sprite the particles look like pieces of that tile; without one the template
    // keeps its own sprites.
    if (sprite) system->sprites = {sprite};
    system->sortingOrder = BURST_ORDER;
    system->Play();
    engine::Ref<engine::Object> played(&burst);
    system->stopped.Connect(played, [played] {
        if (played) engine::Destroy(*played);
    });
}

// The caller must also erase the id from views_. Otherwise the next Sync finds no record for it
// and destroys the object in the middle of its animation.
void BoardView::PopTile(TileView& view, PowerupType hitBy, bool withSecondary) {
    view.leaving = true;
    view.object().SetName("PoppingTile");
    view.StopHint();
    // The glide runs on the view, so it is cancelled here; a falling tile would otherwise go on
    // moving while it shrinks.
    engine::tween::Cancel(view);
    engine::tween::Cancel(view.object());
    auto* picture = view.object().GetComponent<engine::SpriteRenderer>();
    DestructionBursts(view, hitBy, withSecondary);
    // The fading object stays in place for a while, and its collider would catch taps meant for
    // the tile that takes over the cell.
    if (auto* collider = view.object().GetComponent<engine::BoxCollider2D>()) collider->SetEnabled(false);
    if (picture) engine::tween::Fade(*picture, 0.0f, POP_FADE).Ease(engine::Ease::InOutQuad);
    engine::tween::Scale(view.transform(), 0.0f, POP_SHRINK).Ease(engine::Ease::InOutQuad);
    engine::Ref<engine::Object> gone(&view.object());
    // The fade (0.43 s) and the shrink (0.3 s) are both over by the removal at 1 s. The reference
    // covers an object that went earlier, as when Build destroys the parent.
    engine::tween::DelayedCall(*this, POP_REMOVE, [gone] {
        if (gone) engine::Destroy(*gone);
    });
}

void BoardView::DestructionBursts(TileView& view, PowerupType hitBy, bool withSecondary) {
    glm::vec2 at = glm::vec2(view.transform().position());
    auto* picture = view.object().GetComponent<engine::SpriteRenderer>();
    Burst(bursts.destroyParticle, at, picture ? picture->sprite : nullptr);
    if (!withSecondary) return;
    // Both line directions share the rocket sparks; None means the tile went with a plain group.
    const engine::Ref<engine::Object>& secondary = hitBy == PowerupType::Bomb   ? bursts.bombSecondaryParticle
                                                   : hitBy == PowerupType::None ? bursts.secondaryParticle
                                                                                : bursts.rocketSecondaryParticle;
    Burst(secondary, at, nullptr);
}

void BoardView::BreakIce(TileView& view, PowerupType hitBy) {
    if (!view.spreadMask) return;
    // The freed tile bursts as a destroyed one does, by what hit it, while only its ice goes.
    DestructionBursts(view, hitBy, true);
    engine::Object& ice = *view.spreadMask;
    // Cleared before the animation, so that Dress, seeing a record without ice, does not destroy
    // the mask while it is still fading.
    view.spreadMask = {};
    ice.SetName("IceBreaking");
    if (auto* picture = ice.GetComponent<engine::SpriteRenderer>())
        engine::tween::Fade(*picture, 0.0f, POP_FADE).Ease(engine::Ease::InOutQuad);
    engine::tween::Scale(ice.transform(), 0.0f, POP_SHRINK).Ease(engine::Ease::InOutQuad);
    engine::Ref<engine::Object> gone(&ice);
    engine::tween::DelayedCall(*this, POP_REMOVE, [gone] {
        if (gone) engine::Destroy(*gone);
    });
}

void BoardView::PlayTilePopSound(const Tile& tile) const {
    Sounds::SoundsController* sounds = Sounds::SoundsController::instance();
    if (!sounds) return;
    switch (tile.powerupType) {
        case PowerupType::Bomb:
            sounds->PlayOneShot("QV-match2-bomb");
            return;
        case PowerupType::VerticalLine:
        case PowerupType::HorizontalLine:
            sounds->PlayOneShot("QV-match2-firework");
            return;
        case PowerupType::None:
            sounds->PlayOneShot("QV-match2-tile-pop");
            return;
    }
}

}  // namespace MiniGames::Match2
