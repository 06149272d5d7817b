/*
 * Ties the runner's scenery and ambience to the camera and to the distance and speed held by the
 * MovementController singleton. A water piece picks its picture in Start from its x plus
 * LevelGenerator's groundOffset, gets a skin name from the pit methods, and puts that skin on its
 * skeleton in Initialize, so a pit has to be prepared before that call. The scrolling band, the
 * distance panels and the sounds poll the movement singleton in Update. The sounds compare the
 * wanted set with the current one and fade volumes where they differ.
 */
#include "Scripts/MiniGames/Runner/scenery.hpp"

#include "Scripts/MiniGames/Runner/level_generator.hpp"
#include "Scripts/MiniGames/Runner/movement_controller.hpp"
#include "engine/audio/audio_reverb_zone.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/skeleton/skeleton_data.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace MiniGames::Runner {
namespace tween = engine::tween;

// Returns the piece to plain water, so one that served as a pit does not keep its holder or skin
// name. A pit must therefore be prepared after enabling; the skeleton itself takes the name in
// Initialize.
void Ground::OnEnable() {
    if (defaultBones) defaultBones->SetActive(true);
    if (smallObstacleHolder) smallObstacleHolder->SetActive(false);
    if (bigObstacleHolder) bigObstacleHolder->SetActive(false);
    skin_ = "main";
}

void Ground::Update() {
    if (!waterChunk || !waterChunk->valid()) return;
    // Searched for only while the stored reference is empty.
    if (!camera_) camera_ = engine::Camera::main();
    engine::Camera* camera = camera_.get();
    if (!camera) return;
    // Only x counts, and the test is strict: a piece at x = 50 still sleeps with the camera at 28,
    // exactly 22 away, and wakes once the camera is past that.
    bool near = std::abs(transform().position().x - camera->transform().position().x) < AWAKE_DISTANCE;
    // Only a change gets through, so the clock is set once on waking and not on each frame.
    if (near == waterChunk->enabled()) return;
    waterChunk->SetEnabled(near);
    if (!near) return;
    // All pieces keep one clock, so a piece that wakes waves in step with its neighbours.
    float clock = float(engine::Time::time());
    for (int track : {0, 1})
        if (engine::TrackEntry* entry = waterChunk->state().GetCurrent(track)) entry->SetTrackTime(clock);
}

// Looks the theme up by the place on the whole track: x = 30 with a groundOffset of 500 is
// searched as 530. When no theme is reached, the renderer keeps its sprite.
void Ground::Start() {
    float offset = LevelGenerator::instance() ? LevelGenerator::instance()->groundOffset : 0.0f;
    const Themes::GroundTheme* here = ThemeAt(themes, transform().position().x + offset);
    // The renderer is checked before a sprite is asked for, because asking can use up the one-time
    // seam picture.
    if (!here || !waterRenderer) return;
    if (const engine::Sprite* sprite = here->GetGroundSprite()) waterRenderer->sprite = sprite;
}

// Swaps the plain bones for one pit holder and notes the skin name for Initialize. The other
// holder is not touched, so this relies on OnEnable having hidden both.
void Ground::PreparePit(engine::Ref<engine::Object>& holder, const char* skin) {
    if (defaultBones) defaultBones->SetActive(false);
    if (holder) holder->SetActive(true);
    skin_ = skin;
    if (waterChunk) waterChunk->initialSkin = skin;
}

void Ground::PrepareSmallObstacle() {
    PreparePit(smallObstacleHolder, "waterPitSmall");
}

void Ground::PrepareBigObstacle() {
    PreparePit(bigObstacleHolder, "waterPitBig");
}

// Builds the skeleton with the skin chosen by now, then loops a random idle on track 0 and a
// random wave on track 1. If the build fails, it returns before the skeleton or its state is used.
void Ground::Initialize() {
    if (!waterChunk) return;
    waterChunk->initialSkin = skin_;
    if (!waterChunk->Initialize(true)) return;
    waterChunk->skeleton().SetSkin(skin_);
    // Done after the skin change, so the slots take their attachments from the new skin and do not
    // hold on to earlier ones.
    waterChunk->skeleton().SetSlotsToSetupPose();
    engine::AnimationState& state = waterChunk->state();
    // The upper bound is exclusive, hence the + 1: Range(1, 3) gives 1 or 2, so "idle1" or
    // "idle2". In the same way the waves run from "var1" to "var11".
    state.SetAnimation(0, fmt::format("idle{}", engine::random::Range(1, IDLE_VARIANTS + 1)), true);
    state.SetAnimation(1, fmt::format("var{}", engine::random::Range(1, WAVE_VARIANTS + 1)), true);
    // On the clock every piece keeps, however long the game ran before the ride began.
    float clock = float(engine::Time::time());
    for (int track : {0, 1})
        if (engine::TrackEntry* entry = state.GetCurrent(track)) entry->SetTrackTime(clock);
}

// Zero is returned for a missing track as well as for one at its very start, so a caller cannot
// tell the two apart.
float Ground::GetTrackTime(int track) {
    if (!waterChunk || !waterChunk->valid()) return 0.0f;
    engine::TrackEntry* entry = waterChunk->state().GetCurrent(track);
    return entry ? entry->trackTime() : 0.0f;
}

void Ground::SetTrackTimes(Ground* previous) {
    if (!previous || !waterChunk || !waterChunk->valid()) return;
    // An asleep piece's animation stands still, so only an awake one gives the time of the waves.
    if (!previous->waterChunk || !previous->waterChunk->enabled()) return;
    engine::TrackEntry* first = waterChunk->state().GetCurrent(0);
    engine::TrackEntry* second = waterChunk->state().GetCurrent(1);
    // Both tracks must exist before either is written, so the pair is not left half copied.
    if (!first || !second) return;
    first->SetTrackTime(previous->GetTrackTime(0));
    second->SetTrackTime(previous->GetTrackTime(1));
}

engine::Bounds Ground::GetWaterChunkBounds() const {
    return chunkRenderer ? chunkRenderer->bounds() : engine::Bounds{};
}

void Background::Start() {
    sr = object().GetComponent<engine::SpriteRenderer>();
    if (!sr) return;
    if (gameSprite) sr->sprite = gameSprite;
    // Called even if the sprite did not change, because it also measures width and height, and
    // Update does nothing while these are zero.
    Show(sr->sprite);
}

void Background::SetGameBg() {
    Show(gameSprite);
}

void Background::SetGameOverBg() {
    Show(gameOverSprite);
}

// The picture shown and its size in world units at the scale of one.
void Background::Show(const engine::Sprite* sprite) {
    // Leaving early keeps the old picture together with its own measures.
    if (!sr || !sprite) return;
    sr->sprite = sprite;
    glm::vec3 scale = transform().localScale();
    glm::vec3 size = sr->bounds().size();
    // The bounds include the current scale, so it is divided out: 30 units wide at scale 1.5 gives
    // 20. A zero scale gives 0, which makes Update wait.
    width = scale.x != 0.0f ? size.x / std::abs(scale.x) : 0.0f;
    height = scale.y != 0.0f ? size.y / std::abs(scale.y) : 0.0f;
}

void Background::Update() {
    if (!gameCam || width <= 0.0f || height <= 0.0f) return;
    float size = gameCam->orthographicSize;
    // orthographicSize is half the view's height: size 5 at aspect 2 is a view of 20 by 10, so a
    // picture of 10 by 5 gets scale 2 by 2. The axes are scaled separately, so proportions may
    // change.
    glm::vec3 wanted{2.0f * size * gameCam->aspect() / width, 2.0f * size / height, 1.0f};
    if (wanted != transform().localScale()) transform().SetLocalScale(wanted);
}

// Catches up with distance already travelled: after 200 units at a movementSpeed of 0.5 the band
// starts 100 further right.
void ScrollingBackground::Start() {
    MovementController* movement = MovementController::instance();
    if (!movement) return;
    glm::vec3 at = transform().position();
    transform().SetPosition({at.x + movementSpeed * movement->distanceTravelled, at.y, at.z});
}

void ScrollingBackground::Update() {
    MovementController* movement = MovementController::instance();
    if (!movement || movement->GetFinished() || movement->GetGamePaused() || movement->GetGameOver() ||
        movement->GetPaused())
        return;
    glm::vec3 at = transform().position();
    // movementSpeed is a share of the ride's speed: 0.5 at speed 10 moves the band 5 units a
    // second, so it falls back by 5 against a camera moving at 10.
    at.x += movement->GetCurrentSpeed() * movementSpeed * engine::Time::delta();
    transform().SetPosition(at);
}

namespace Animations {
// An assigned camera wins, then one on the same object, then the main one.
void ObjectFollower::Awake() {
    if (!cam) cam = object().GetComponent<engine::Camera>();
    if (!cam) cam = engine::Camera::main();
}

void ObjectFollower::Start() {
    Measure();
}

void ObjectFollower::Measure() {
    if (!cam) return;
    float halfWidth = cam->orthographicSize * cam->aspect();
    float x = cam->transform().position().x;
    // The view's left edge, and the left edge of a view one width further left.
    minScreenX = x - halfWidth;
    maxScreenX = x - 3.0f * halfWidth;
    // The camera's x cancels out. With size 5, aspect 2 and the camera at 0 the edges are -10 and
    // -30, so -0.3 gives an offset of 6: the follower stands 6 right of its target, which shows
    // 0.3 of the 20 wide view left of the middle.
    finalOffsetX = (maxScreenX - minScreenX) * viewportOffsetX;
    currentAspect = cam->aspect();
}

void ObjectFollower::LateUpdate() {
    if (cam && cam->aspect() != currentAspect) Measure();
    MovementController* movement = MovementController::instance();
    // After the finish the follower stays put, while the target may move on.
    if (!objectToFollow || (movement && movement->GetFinished())) return;
    glm::vec3 at = transform().position();
    glm::vec3 target = objectToFollow->transform().position();
    if (xAxis) at.x = target.x + finalOffsetX;
    if (yAxis) at.y = target.y;
    transform().SetPosition(at);
}
}  // namespace Animations

// Rows must run by descending distance, since the first one reached wins: with rows at 500 and
// 100, a distance of 300 takes the second, and 50 takes the default.
float DistancePanelController::GetMovementSpeed(float travelled) const {
    for (const DistancePanelSpeed& row : speeds)
        if (row.distance <= travelled) return row.speed;
    return DEFAULT_SPEED;
}

void DistancePanelController::Update() {
    MovementController* movement = MovementController::instance();
    if (!movement || !distancePanelsParent || movement->GetGamePaused() || movement->GetGameOver()) return;
    glm::vec2 at = distancePanelsParent->anchoredPosition;
    // The row's speed is a factor on the ride's speed: 3.5 at speed 10 moves the panels left by 35
    // units a second.
    at.x -= engine::Time::delta() * GetMovementSpeed(movement->distanceTravelled) * movement->GetCurrentSpeed();
    distancePanelsParent->anchoredPosition = at;
}

// The result points into `sounds`, so it holds only while that list is unchanged.
const ThemedSound* ThemedSoundsController::Choose(float travelled) const {
    for (const ThemedSound& set : sounds)
        if (set.distance <= travelled) return &set;
    return nullptr;
}

// Starts the loops silently up front, so a later change of set is a matter of volume. Sources and
// clips pair up by index, and what is left over on the longer list is not started.
void ThemedSoundsController::Start() {
    Sounds::SoundsController* player = Sounds::SoundsController::instance();
    if (!player) return;
    for (const ThemedSound& set : sounds)
        for (std::size_t i = 0; i < set.sources.size() && i < set.clips.size(); ++i)
            if (engine::AudioSource* source = set.sources[i].get()) {
                player->PlayOnce(set.clips[i], true, source, 0.0f);
                // Set after PlayOnce, so the loop is silent whatever volume that call leaves.
                source->SetVolume(0.0f);
            }
}

void ThemedSoundsController::Update() {
    MovementController* movement = MovementController::instance();
    LevelGenerator* generator = LevelGenerator::instance();
    float travelled = (movement ? movement->distanceTravelled : 0.0f) + (generator ? generator->groundOffset : 0.0f);
    if (const ThemedSound* chosen = Choose(travelled)) {
        // Sets count as the same when their source lists match, so a stretch that reuses the
        // sources causes no fade. When no set is chosen, the current one plays on.
        if (chosen->sources != currentSources) {
            prevSources = currentSources;
            currentSources = chosen->sources;
        }
        if (reverbZone && reverbZone->enabled() != chosen->enableReverb) reverbZone->SetEnabled(chosen->enableReverb);
    }
    auto contains = [this](const engine::Ref<engine::AudioSource>& source) {
        return std::find(currentSources.begin(), currentSources.end(), source) != currentSources.end();
    };
    for (const auto& source : prevSources) {
        // A source shared with the current set is left alone and plays on without a dip. One that
        // is still tweening is passed over and looked at again on a later frame, so two tweens do
        // not pull at one volume.
        if (!source || source->volume() <= 0.0f || contains(source) || tween::IsTweening(*source)) continue;
        engine::Ref<engine::AudioSource> fading = source;
        // The callback holds its own reference and tests it on each step, since the source may be
        // gone before the fade ends.
        tween::Value(*source, source->volume(), 0.0f, transitionDuration, [fading](float v) {
            if (fading) fading->SetVolume(v);
        });
    }
    for (const auto& source : currentSources) {
        if (!source || source->volume() >= 1.0f || tween::IsTweening(*source)) continue;
        if (!source->isPlaying()) source->Play();
        engine::Ref<engine::AudioSource> rising = source;
        tween::Value(*source, source->volume(), 1.0f, transitionDuration, [rising](float v) {
            if (rising) rising->SetVolume(v);
        });
    }
}

// Merges the pet's skin and the board's into one, because the skeleton wears one skin at a time. A
// skin that is not found is left out of the mix.
void RunnerPetsSkinController::Awake() {
    BasePetsSkinController::Awake();
    if (!gameAreaPet) return;
    AnimationsController* rig = gameAreaPet->object().GetComponent<AnimationsController>();
    // Handed over before the skeleton is initialised, so the movement controller has it even if
    // that fails.
    if (MovementController* movement = MovementController::instance()) movement->SetAnimationsController(rig);
    if (!gameAreaPet->Initialize(false)) return;
    auto combined = std::make_shared<engine::Skin>(BOARD_SKIN);
    if (auto pet = gameAreaPet->data().FindSkin(petSkin)) combined->AddSkin(*pet);
    if (auto board = gameAreaPet->data().FindSkin(BOARD_SKIN)) combined->AddSkin(*board);
    gameAreaPet->skeleton().SetSkin(combined);
    gameAreaPet->skeleton().SetToSetupPose();
    // A step of zero time applies the pose at once without moving the animation on.
    gameAreaPet->Advance(0.0f);
}

}  // namespace MiniGames::Runner
