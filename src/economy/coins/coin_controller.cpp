/*
 * Spawns coins, flies collected ones to the counter and books their reward. SpawnCoins throws
 * paying coins, while SpawnCoinsFromBox registers its payment separately and spawns coins worth
 * nothing. Either kind comes back through OnCoinClick, whose tween ends in OnCoinGain, where the
 * counter bounces and any reward is added to the wallet and the room's gold. The flight and the
 * burst share offset, the counter's point relative to the camera, which is refreshed at each
 * collection.
 */
#include "economy/coins/coin_controller.hpp"

#include "economy/gifts/gift_coin_payments.hpp"
#include "economy/player_controller.hpp"
#include "engine/animator/animator.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/time.hpp"
#include "engine/core/transform.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace {
constexpr const char* kAppearSound = "QV-coins-appear";
constexpr const char* kClickSound = "QV-coins-click";
constexpr const char* kCollectedSound = "QV-coins-collected";
// Need bursts show a little in front of the spot, so the pet does not hide them.
constexpr float kSpawnParticlesTowardsCamera = 0.1f;
// Where gift-box coins appear around the box, and how their automatic collection is spread out.
constexpr float kBoxSpread = 0.3f;
constexpr float kBoxRise = 0.3f;
constexpr float kBoxForward = 0.5f;
constexpr float kBoxCollectStep = 0.04f;

float GameTime() {
    return static_cast<float>(engine::Time::time());
}

Sounds::SoundsController* SoundManager() {
    return Sounds::SoundsController::instance();
}
}  // namespace

void CoinController::Awake() {
    MonoSingleton::Awake();
    if (!registered()) return;
    if (spawnParams.empty()) engine::log::Error("{}: the coins have no spawn places", object().name());
}

// Falls back to the first entry when no state matches, so null means the list is empty. The result
// points into spawnParams and holds only while that vector is unchanged.
const CoinController::SpawnParams* CoinController::FindSpawnParams(int _state) const {
    if (spawnParams.empty()) return nullptr;
    auto found = std::find_if(spawnParams.begin(), spawnParams.end(),
                              [_state](const SpawnParams& entry) { return entry.actionState == _state; });
    return found != spawnParams.end() ? &*found : &spawnParams.front();
}

void CoinController::SpawnCoins(bool _hadNeed, int _state) {
    // Coins without a need come at most once in 12 s: after one at 30 s, a call at 35 s does
    // nothing and one at 42 s succeeds. Coins for a need neither wait for this timer nor restart
    // it.
    if (!_hadNeed && GameTime() - lastDefaultRewardGiven < DEFAULT_REWARD_TIMER) return;
    if (Sounds::SoundsController* sounds = SoundManager(); sounds && audioSource)
        sounds->PlayOneShot(kAppearSound, audioSource.get(), 1.0f);
    const SpawnParams* entry = FindSpawnParams(_state);
    if (!entry || !coinPrefab) return;
    glm::vec3 at = entry->spawnTransform ? entry->spawnTransform->transform().position() : transform().position();
    int count = _hadNeed ? COIN_AMOUNT_FOR_NEED : DEFAULT_COIN_AMOUNT;
    for (int i = 0; i < count; ++i) {
        // The controller becomes the parent; OnCoinClick later compares against it to find which
        // object to destroy.
        engine::Object& coin = engine::Instantiate(*coinPrefab, &transform());
        coin.SetActive(true);
        coin.transform().SetPosition(at);
        if (!entry->overrideSpawnForce) continue;
        if (Coin* body = coin.GetComponentInChildren<Coin>())
            body->OverrideForceRanges(entry->forceRangeX, entry->forceRangeY, entry->forceRangeZ, entry->excludeZRange,
                                      entry->exludeForceRangeZ);
    }
    if (_hadNeed) {
        if (coinSpawnParticles) {
            coinSpawnParticles->transform().SetPosition(at - glm::vec3(0, 0, kSpawnParticlesTowardsCamera));
            coinSpawnParticles->Play();
        }
    } else {
        // Set only after spawning, so a call that returned early for lack of a place or prefab
        // does not use up the wait.
        lastDefaultRewardGiven = GameTime();
    }
}

void CoinController::SpawnCoinsFromBox(int _count, int _rewardAmount, glm::vec3 _position) {
    if (_rewardAmount != 0) {
        // Kept as due until paid, so a save before the delay pays it (once) instead of losing it.
        int payment = GiftCoinPayments::Add(_rewardAmount);
        // The default delay is 0.8 + 0.4 = 1.2 s. The call holds only the value returned by Add,
        // so it does not depend on this controller or on the coins.
        engine::tween::DelayedCall(animDuration + BOX_PAYMENT_DELAY, [payment] { GiftCoinPayments::Pay(payment); });
    }
    if (!coinsFromBoxPrefab) return;
    for (int i = 0; i < _count; ++i) {
        engine::Object& coin = engine::Instantiate(*coinsFromBoxPrefab, &transform());
        coin.SetActive(true);
        glm::vec3 at{_position.x + engine::random::Range(0.0f, kBoxSpread), _position.y + kBoxRise,
                     _position.z + kBoxForward + engine::random::Range(0.0f, kBoxSpread)};
        coin.transform().SetPosition(at);
        if (Coin* body = coin.GetComponentInChildren<Coin>()) {
            // The box's amount is already registered above; a reward of 0 makes OnCoinGain stop
            // before paying again.
            body->SetRewardAmount(0);
            // Coins go one after another: the tenth, with i = 9, waits 0.36 s longer than the
            // first.
            body->IncreaseAutoCollectTimer(static_cast<float>(i) * kBoxCollectStep);
        }
    }
}

// Turns the centre of the counter's screen rectangle into a world point and keeps its distance
// from the camera. With the camera at x = 10 and the point at 12 the offset is 2, so if the camera
// moves to 15 the coins aim at 17. Without a camera or counter the previous offset stays.
void CoinController::AimAtCounter() {
    if (!cam || !coinUI) return;
    engine::Rect rect = coinUI->screenRect();
    glm::vec3 target = cam->ScreenToWorldPoint({rect.center(), counterDepth});
    offset = target - cam->transform().position();
}

void CoinController::OnCoinClick(Coin& _coin, bool _isAutoCollected) {
    if (Sounds::SoundsController* sounds = SoundManager(); sounds && audioSource) {
        if (_isAutoCollected)
            sounds->PlayOnce(kClickSound, false, audioSource.get(), 0.0f);
        else
            sounds->PlayOneShot(kClickSound, audioSource.get(), 1.0f);
    }
    AimAtCounter();
    engine::Ref<Coin> coin(&_coin);
    engine::Ref<CoinController> self(this);
    glm::vec3 start = _coin.transform().position();
    int reward = _coin.GetRewardAmount();
    engine::tween::Value(_coin, 0.0f, 1.0f, animDuration, [self, coin, start](float v) {
        if (!self || !coin) return;
        float t = std::clamp(v, 0.0f, 1.0f);
        // Worked out on every step rather than once, so a coin in flight follows a moving camera.
        glm::vec3 end = (self->cam ? self->cam->transform().position() : glm::vec3(0.0f)) + self->offset;
        glm::vec3 at = start + (end - start) * t;
        // The curve is added to the straight path: halfway from x = 0 to 4, a curve value of 0.3
        // gives 2.3. It has to end at 0 for the coin to meet the counter exactly.
        at.x += self->curve.Evaluate(t);
        coin->transform().SetPosition(at);
    }).OnComplete([self, coin, _isAutoCollected, reward] {
        if (self) self->OnCoinGain(_isAutoCollected, reward);
        if (!coin) return;
        engine::Transform* parent = coin->transform().parent();
        // The Coin may sit on a child of the spawned prefab. Its parent is then not the
        // controller, and the parent is destroyed so that no empty shell remains; a coin directly
        // under the controller is destroyed itself.
        bool inTemplate = parent && (!self || parent != &self->transform());
        engine::Destroy(inTemplate ? parent->object() : coin->object());
    });
}

void CoinController::OnCoinGain(bool _isAutoCollected, int _rewardAmount) {
    ScaleOnceUICoin();
    Sounds::SoundsController* sounds = SoundManager();
    if (_isAutoCollected) {
        // This field holds the time after which the next burst may play, not a duration. Automatic
        // coins arriving together share one burst: after one at 10 s, the next needs more than
        // 10.35 s. Tapped coins bypass it.
        if (GameTime() > particlesSpawnedCooldown) {
            particlesSpawnedCooldown = GameTime() + PARTICLES_COOLDOWN;
            PlayCounterBurst();
            if (sounds && audioSource) sounds->PlayOnce(kCollectedSound, false, audioSource.get(), 0.0f);
        }
    } else {
        PlayCounterBurst();
        if (sounds && audioSource) sounds->PlayOneShot(kCollectedSound, audioSource.get(), TAP_COLLECT_VOLUME);
    }
    // Decorative box coins end here, after the bounce and burst but before the wallet and the
    // stats.
    if (_rewardAmount == 0) return;
    if (PlayerController* wallet = PlayerController::instance()) wallet->IncreaseMoney(_rewardAmount, true);
    int gained = SavedStats::GetStat(ROOM_GOLD_STAT, 0) + _rewardAmount;
    SavedStats::SetStat(ROOM_GOLD_STAT, gained);
    SendGoldGainedEvent(gained);
}

void CoinController::PlayCounterBurst() {
    if (!coinParticles) return;
    if (cam) coinParticles->transform().SetPosition(cam->transform().position() + offset);
    coinParticles->Play();
}

void CoinController::ScaleOnceUICoin() {
    // A coin arriving during a bounce does not start another.
    if (!coinUI || engine::tween::IsTweening(*coinUI)) return;
    // The animator is off for the whole bounce, 0.55 s, so that it cannot overwrite the tweened
    // scale.
    if (coinBarAnimator) coinBarAnimator->SetEnabled(false);
    engine::Ref<CoinController> self(this);
    engine::Ref<engine::RectTransform> icon = coinUI;
    engine::tween::Scale(*coinUI, ICON_BOUNCE_SCALE, ICON_BOUNCE_HALF).OnComplete([self, icon] {
        if (!icon) return;
        engine::tween::Scale(*icon, 1.0f, ICON_BOUNCE_HALF).OnComplete([self] {
            if (self && self->coinBarAnimator) self->coinBarAnimator->SetEnabled(true);
        });
    });
}

void CoinController::SendGoldGainedEvent(int _goldGained) {
    if (_goldGained >= ROOM_MILESTONE_LIMIT) return;
    // The integer division rounds down to a full step: 27 gold gives 20, so 10 and 20 are checked.
    // Starting from the first step catches milestones that one large reward jumped over.
    for (int n = ROOM_MILESTONE_STEP; n <= _goldGained / ROOM_MILESTONE_STEP * ROOM_MILESTONE_STEP;
         n += ROOM_MILESTONE_STEP) {
        std::string stat = fmt::format("{0}_{1}", n, ROOM_GOLD_STAT);
        if (SavedStats::GetStat(stat, 0) != 0) continue;
        // A stat such as 10_gold_gained_in_room marks the milestone as sent, so later gains skip
        // it.
        SavedStats::SetStat(stat, 1);
        GoogleEventsManager::SendCustomEvent("Progress", "Gold Gained In Room",
                                             fmt::format("{0}_{1}", n, "gold_gained"), 1);
    }
}
