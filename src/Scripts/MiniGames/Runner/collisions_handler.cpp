/*
 * Decides what happens when the runner's pet touches something. An obstacle hit costs a life,
 * plays its sounds and animations and opens a spell of invincibility, during which
 * CollisionsHandler ignores further hits. Update counts that spell down and ends it. Pickups check
 * that it is the pet, hand their effect to the stats or movement controller and remove themselves,
 * and PowerUpSpawner places some of them by chance.
 */
#include "Scripts/MiniGames/Runner/collisions_handler.hpp"

#include "Scripts/MiniGames/Runner/movement_controller.hpp"
#include "Scripts/MiniGames/Runner/player_stats_controller.hpp"
#include "Scripts/MiniGames/Runner/themes.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <algorithm>

namespace MiniGames::Runner {
namespace {
// Separate tracks let the blink go on looping while the ride and life animations change.
constexpr int kRideTrack = 0;
constexpr int kLifeTrack = 3;
constexpr int kBlinkTrack = 4;

AnimationsController* PetRig() {
    MovementController* movement = MovementController::instance();
    return movement ? movement->animationsController.get() : nullptr;
}

void PlayEffect(std::string_view clip, float volume) {
    MovementController* movement = MovementController::instance();
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
        sounds->PlayOneShot(clip, movement ? movement->GetEffectsAudioSource() : nullptr, volume);
}

bool IsPet(const engine::Collider2D& other) {
    return other.object().CompareTag("Dog");
}

// Without a movement controller the run counts as not over, so pickups still work.
bool RunOver() {
    MovementController* movement = MovementController::instance();
    return movement && movement->GetGameOver();
}
}  // namespace

void CollisionsHandler::Update() {
    MovementController* movement = MovementController::instance();
    // The timers stand still while the game is paused, so a pause does not use up invincibility.
    if (!playerIsInvincible || (movement && movement->GetGamePaused())) return;
    float dt = engine::Time::delta();
    replaceable_ = std::max(0.0f, replaceable_ - dt);
    for (float& left : added_)
        left -= dt;
    std::erase_if(added_, [](float left) { return left <= 0.0f; });
    // The spell ends only when the longest timer has run out, not the first.
    if (InvincibleFor() > 0.0f) return;
    playerIsInvincible = false;
    if (AnimationsController* rig = PetRig()) {
        // The blink loops, so it has to be cleared by hand; the setup pose then undoes what it
        // left changed on the rig.
        rig->SetEmptyAnimation(kBlinkTrack, 0.0f);
        rig->SetToSetupPose();
    }
}

// Overlapping spells do not add up. With 2 seconds started, and 3 more started one second later,
// the timers stand at 1 and 3 and the answer is 3.
float CollisionsHandler::InvincibleFor() const {
    float longest = replaceable_;
    for (float left : added_)
        longest = std::max(longest, left);
    return longest;
}

// Replaces every running timer, even a longer one; a duration of 0 ends the invincibility at once.
void CollisionsHandler::DisableObstacles(float duration) {
    added_.clear();
    replaceable_ = duration;
    playerIsInvincible = duration > 0.0f;
}

// Adds a timer beside the others, so a short spell cannot cut a longer one short.
void CollisionsHandler::DisableObstaclesFor(float duration) {
    added_.push_back(duration);
    playerIsInvincible = true;
}

void CollisionsHandler::RemoveLife() {
    if (PlayerStatsController* stats = PlayerStatsController::instance()) stats->RemoveLife();
    if (AnimationsController* rig = PetRig()) rig->SetAnimation("04blink", kBlinkTrack).SetLoop(true);
    DisableObstaclesFor(HIT_INVINCIBILITY);
}

void CollisionsHandler::OnTriggerEnter2D(engine::Collider2D& other) {
    if (playerIsInvincible) return;
    engine::Object& hit = other.object();
    if (!hit.CompareTag("Platform") && !hit.CompareTag("Obstacles") && !hit.CompareTag("GroundObstacles")) return;
    MovementController* movement = MovementController::instance();
    // DisableShield comes last, so it is called only for a hit that nothing else has ruled out.
    if (!movement || movement->GetGamePaused() || movement->boostEnabled || movement->DisableShield()) return;
    // Ground obstacles lead to a drop instead of the hit below: no life is taken here and no
    // invincibility starts.
    if (hit.CompareTag("GroundObstacles")) {
        movement->PerformDrop(hit.transform());
        return;
    }
    // Must come before the test of livesAmount below, which looks at the count after this hit. It
    // also starts the invincibility, so another obstacle touched right afterwards is ignored.
    RemoveLife();
    movement->PauseAnimationsFor(HIT_ANIMATION_HOLD);
    PlayEffect("JQV-runner-obstacle-hit", 1.0f);
    if (const Obstacle* obstacle = hit.GetComponentInParent<Obstacle>(); obstacle && obstacle->PlaysSplash())
        PlayEffect(Obstacle::SPLASH_SOUND, 0.8f);
    if (AnimationsController* rig = PetRig()) {
        rig->SetAnimation("00loseLife", kRideTrack);
        rig->SetAnimation("03loseLife", kLifeTrack);
        PlayerStatsController* stats = PlayerStatsController::instance();
        // On the last life the looping animation takes the place of the one just set on the same
        // track.
        if (stats && stats->pd.livesAmount == 0) rig->SetAnimation("00lose", kRideTrack).SetLoop(true);
    }
}

void Platform::OnTriggerEnter2D(engine::Collider2D&) {
    // Switches off on the first contact with anything, as no tag is checked.
    if (col) col->SetEnabled(false);
}

namespace Collectables {

void CoinsCollectable::Start() {
    if (!sr) sr = object().GetComponent<engine::SpriteRenderer>();
    // Amount and picture are fixed here, so isExtra has to be set before Start runs.
    amount = isExtra ? extraAmount : normalAmount;
    if (sr) sr->sprite = isExtra ? extraBone : normalBone;
}

void CoinsCollectable::OnTriggerEnter2D(engine::Collider2D& other) {
    // There is no RunOver test here, unlike the other pickups, so a bone still counts after the
    // run has ended.
    if (!IsPet(other) || !object().activeSelf()) return;
    if (PlayerStatsController* stats = PlayerStatsController::instance()) stats->AddMoney(amount);
    // Once inactive, the object fails the activeSelf test above, so a second contact before it is
    // gone cannot pay twice. The other pickups do the same.
    object().SetActive(false);
    engine::Destroy(object());
    if (isExtra)
        PlayEffect("QV-collect-extra-bone", 0.5f);
    else
        PlayEffect("QV-collect-bone", 0.3f);
}

void CoinRotation::Start() {
    if (!sr) sr = object().GetComponent<engine::SpriteRenderer>();
    Advance();
}

void CoinRotation::Update() {
    timeSinceSpriteChange += engine::Time::delta();
    if (timeSinceSpriteChange < spriteChangeFrequency) return;
    Advance();
    // Starts again from 0 rather than keeping the remainder, so a slow frame moves on by one
    // picture at most.
    timeSinceSpriteChange = 0;
}

void CoinRotation::Advance() {
    if (coins.empty()) return;
    // Wraps round: with four pictures, index 3 is followed by 0. Start calls this too, so the
    // first picture shown is the one after the starting index.
    currentIndex = currentIndex + 1 >= int(coins.size()) ? 0 : currentIndex + 1;
    if (sr) sr->sprite = coins[std::size_t(currentIndex)];
}

void LifeCollectable::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!IsPet(other) || RunOver() || !object().activeSelf()) return;
    PlayEffect("QV-powerup-life", 1.0f);
    if (PlayerStatsController* stats = PlayerStatsController::instance()) stats->AddLife();
    object().SetActive(false);
    engine::Destroy(object());
}

}  // namespace Collectables

void BoostCollectable::OnTriggerEnter2D(engine::Collider2D& other) {
    // A pickup touched after the run is over stays where it is, with no sound and no effect.
    if (!IsPet(other) || RunOver() || !object().activeSelf()) return;
    PlayEffect("QV-powerup-speed-pickup", 1.0f);
    if (MovementController* movement = MovementController::instance()) movement->SetBoost();
    object().SetActive(false);
    engine::Destroy(object());
}

void ShieldBoost::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!IsPet(other) || RunOver() || !object().activeSelf()) return;
    PlayEffect("QV-powerup-shield", 1.0f);
    if (MovementController* movement = MovementController::instance()) movement->SetShield();
    object().SetActive(false);
    engine::Destroy(object());
}

void PowerUpSpawner::Start() {
    // A chance of 0 spawns nothing, and an empty list is ruled out before an index is drawn from
    // it.
    if (engine::random::Value() >= spawnChance || powerUps.empty()) return;
    const PowerUp& chosen = powerUps[std::size_t(engine::random::Range(0, int(powerUps.size())))];
    // An entry without a template uses up the draw; no other entry is tried.
    if (!chosen.powerUpTemplate) return;
    engine::Object& made = engine::Instantiate(*chosen.powerUpTemplate, &transform());
    made.SetActive(true);
    // Set after parenting, so position and scale are relative to the spawner.
    made.transform().SetLocalPosition(chosen.spawnPos);
    made.transform().SetLocalScale(glm::vec3(chosen.spawnScale));
}

}  // namespace MiniGames::Runner
