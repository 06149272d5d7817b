/*
 * Collects pickups by their distance to the pet, and runs the magnet that pulls coins and
 * platforms towards it. Pickup::Update calls OnTouched, which marks the pickup collected so that
 * this happens once. A coin then flies to its target and pays on arrival; a magnet hides its
 * visual and works from its own Update until a timer or the pet ends it. Pulled coins are only
 * brought close, and the ordinary distance test collects them.
 */
#include "Scripts/MiniGames/Jumper/collectable.hpp"

#include "Scripts/MiniGames/Jumper/bunny.hpp"
#include "Scripts/MiniGames/Jumper/level_generator.hpp"
#include "Scripts/MiniGames/Jumper/level_manager.hpp"
#include "Scripts/MiniGames/Jumper/platforms.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/render/line_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "framework/logging/log.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

namespace MiniGames::Jumper {
namespace tween = engine::tween;
namespace {
constexpr float kCoinVolume = 0.4f;
constexpr float kLineFadedAlpha = 0.26f;
constexpr float kShakeDistance = 0.001f;
constexpr float kRowSlowdown = 0.1f;
// The pet's body, from its feet up, against which pickups are measured.
constexpr float kBodyMiddle = 0.5f;

// The position is put back after the parent is dropped, so the object stays where it was seen and
// no longer follows its platform.
void Detach(engine::Object& object) {
    glm::vec3 at = object.transform().position();
    object.transform().SetParent(nullptr);
    object.transform().SetPosition(at);
}
}  // namespace

void Pickup::Update() {
    if (collected) return;
    LevelManager* manager = LevelManager::instance();
    Bunny* bunny = manager ? manager->bunny.get() : nullptr;
    if (!bunny || !bunny->object().activeInHierarchy()) return;
    glm::vec2 pet = bunny->Position() + glm::vec2(0.0f, kBodyMiddle);
    glm::vec3 at = transform().position();
    // The pet counts as a circle of radius 0.5 around a point 0.5 above its feet, so a pickup of
    // radius 0.3 is touched within 0.8.
    if (glm::distance(pet, glm::vec2(at.x, at.y)) <= radius + kBodyMiddle) OnTouched(*bunny);
}

void Collectable::OnTouched(Bunny& bunny) {
    (void)bunny;
    // Stops a magnet pull still in progress, which runs on this component too. It has to come
    // before the flight below is started, or the flight would be cancelled as well.
    tween::Cancel(*this);
    tween::Cancel(object());
    Detach(object());
    collected = true;
    if (shadow) shadow->SetActive(false);
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(CLICK_SOUND, kCoinVolume);
    if (animControl) animControl->SetAnimation("active", 0).SetLoop(true);
    LevelManager* manager = LevelManager::instance();
    if (!manager) return;
    manager->CollectableStartFly(FLY_SECONDS);
    glm::vec3 from = transform().position();
    engine::Ref<Collectable> self(this);
    int amount = rewardAmount;
    tween::Value(*this, 0.0f, 1.0f, FLY_SECONDS, [self, from](float t) {
        LevelManager* flow = LevelManager::instance();
        engine::Object* target = flow ? flow->GetCollectableFlyTarget() : nullptr;
        if (!self || !target) return;
        glm::vec3 to = target->transform().position();
        to.z = from.z;
        self->transform().SetPosition(from + (to - from) * std::clamp(t, 0.0f, 1.0f));
    }).OnComplete([self, amount] {
        if (LevelManager* flow = LevelManager::instance()) flow->AddMoney(amount);
        if (self) engine::Destroy(self->object());
    });
}

void Collectable::CollectWithMagnet(Bunny& bunny) {
    if (magnetUsed || collected) return;
    magnetUsed = true;
    if (shadow) shadow->SetActive(false);
    Detach(object());
    glm::vec3 from = transform().position();
    engine::Ref<Collectable> self(this);
    engine::Ref<Bunny> pet(&bunny);
    tween::Value(*this, 0.0f, 1.0f, MAGNET_PULL_SECONDS, [self, pet, from](float t) {
        if (!self || !pet || self->collected) return;
        glm::vec2 to = pet->Position() + glm::vec2(0.0f, kBodyMiddle);
        // Blends from the fixed start to where the pet is now, so at t = 1 the coin is on the pet
        // however it has moved.
        self->transform().SetPosition(from + (glm::vec3(to, from.z) - from) * t);
    });
}

void MagnetPowerup::OnTouched(Bunny& pet) {
    collected = true;
    bunny = engine::Ref<Bunny>(&pet);
    if (shadow) shadow->SetActive(false);
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(POWERUP_TAKE_SOUND);
    Log::Message("Magnet taken!");
    Detach(object());
    pet.EnableMagnetPowerup(*this);
    if (visualGO) visualGO->SetActive(false);
    tween::Cancel(*this);
    tween::Cancel(object());
    magnetStartTime = float(engine::Time::time());
    enableMagnet = true;
    engine::Ref<MagnetPowerup> self(this);
    // During the fading clip enableMagnet is still true, so the pull goes on until
    // DisableMagnetEffect. If the pet's fall ended the magnet first, the flag is already false and
    // this timer does nothing.
    tween::DelayedCall(*this, BASE_DURATION, [self] {
        if (!self || !self->enableMagnet || !self->bunny) return;
        float fading = self->bunny->SetMagnetFadingAnimation();
        tween::DelayedCall(*self, fading, [self] {
            if (self) self->DisableMagnetEffect();
        });
    });
}

void MagnetPowerup::Update() {
    Pickup::Update();
    if (enableMagnet) ApplyMagnet();
}

float MagnetPowerup::PullSpeed(float distance, int rowCount) {
    // Rows 0 and 1 ahead are pulled at full speed, row 3 at 0.7, and from row 10 on the factor is
    // 0.
    float factor = rowCount >= 2 ? std::clamp(1.0f - kRowSlowdown * float(rowCount), 0.0f, 1.0f) : 1.0f;
    return (DISTANCE_BETWEEN_PLATFORMS * distance + STRENGTH) * factor;
}

void MagnetPowerup::ApplyMagnet() {
    HideLines();
    LevelGenerator* generator = LevelGenerator::instance();
    if (!generator || !bunny) return;
    const auto& rows = generator->GetPlatformRows();
    int first = generator->GetCurrentRow();
    // Exclusive end: the current row and the next ROWS_AFFECTED_COUNT rows are handled, cut off at
    // the last existing row.
    int last = std::min(first + ROWS_AFFECTED_COUNT + 1, int(rows.size()));
    glm::vec2 pet = bunny->Position();
    float dt = engine::Time::delta();
    for (int r = first; r < last; ++r) {
        const PlatformRow& row = rows[std::size_t(r)];
        if (row.platforms.empty() || !row.platforms.front() || row.platforms.front()->isBase) continue;
        std::vector<PlatformBase*> left;
        for (const auto& each : row.platforms)
            if (each) left.push_back(each.get());
        int sides[2] = {0, 0};
        bool firstTaken = true;
        // Nearest platform first: it is drawn to the pet's x, and the others line up beside it on
        // the side where they stand. If the width were 2 and the gap 1, the next two on the right
        // would aim for 3 and 6 to the right of the pet.
        while (!left.empty()) {
            auto nearest = std::min_element(left.begin(), left.end(), [pet](PlatformBase* a, PlatformBase* b) {
                return glm::distance(glm::vec2(a->transform().position()), pet) <
                       glm::distance(glm::vec2(b->transform().position()), pet);
            });
            PlatformBase* platform = *nearest;
            platform->shouldMove = false;
            if (platform->IsVisible())
                if (Collectable* coin = platform->GetCollectable(); coin && platform->HasCollectable())
                    coin->CollectWithMagnet(*bunny);
            float offset = 0;
            if (!firstTaken) {
                int side = platform->transform().position().x < pet.x ? -1 : 1;
                int& count = sides[side < 0 ? 0 : 1];
                count += 1;
                offset = float(side) * (platform->GetWidth() + DISTANCE_BETWEEN_PLATFORMS) * float(count);
            }
            firstTaken = false;
            // Removed before the visibility test below; skipping a platform that is still listed
            // would make the loop endless.
            left.erase(nearest);
            if (!platform->object().activeInHierarchy() || !platform->IsVisible()) continue;
            glm::vec3 at = platform->transform().position();
            float targetX = pet.x + offset;
            float distance = std::abs(at.x - targetX);
            if (distance <= kShakeDistance && !platform->wasTouched) platform->StartShake();
            float step = PullSpeed(distance, r - first) * dt;
            // Snaps to the target when it is within one step: from 1.0 towards 1.3, a step of 0.5
            // ends at 1.3 and one of 0.1 at 1.1.
            float moved = std::abs(targetX - at.x) <= step ? targetX : at.x + (targetX > at.x ? step : -step);
            platform->transform().SetPosition({moved, at.y, at.z});
            DrawMagnetLine(at);
        }
    }
}

void MagnetPowerup::DrawMagnetLine(glm::vec3 to) {
    engine::Object* line = nullptr;
    // ApplyMagnet has hidden the lines of the last frame, so an inactive one is free for use; a
    // new one is made only when none is left.
    for (auto& pooled : lineRendPool)
        if (pooled && !pooled->activeSelf()) {
            line = pooled.get();
            break;
        }
    if (!line) {
        bool water = bunny && bunny->GetEnvironment() == Environment::Sand;
        engine::Object* original =
            water && lineRendWaterTemplate ? lineRendWaterTemplate.get() : lineRendTemplate.get();
        if (!original) return;
        line = &engine::Instantiate(*original);
        lineRendPool.emplace_back(line);
    }
    line->SetActive(true);
    auto* renderer = line->GetComponent<engine::LineRenderer>();
    if (!renderer || !bunny) return;
    glm::vec2 pet = bunny->Position();
    renderer->points = {{pet.x, pet.y + kBodyMiddle, 0.0f}, {to.x, to.y, lineRendZValue}};
    float elapsed = float(engine::Time::time()) - magnetStartTime;
    if (elapsed > BASE_DURATION) {
        // The end colour's alpha goes from 1 to 0.26; halfway through the fade it is 0.63.
        float t = std::clamp((elapsed - BASE_DURATION) / (LINES_FADED_AT - BASE_DURATION), 0.0f, 1.0f);
        renderer->endColor = engine::Color{1.0f, 1.0f, 1.0f, 1.0f + (kLineFadedAlpha - 1.0f) * t};
    }
}

void MagnetPowerup::HideLines() {
    for (auto& line : lineRendPool)
        if (line) line->SetActive(false);
}

void MagnetPowerup::DisableMagnetEffect() {
    // Both the timer and the pet's fall can end the magnet; a second call leaves the platforms
    // alone.
    if (!enableMagnet) return;
    enableMagnet = false;
    if (LevelGenerator* generator = LevelGenerator::instance())
        for (const PlatformRow& row : generator->GetPlatformRows())
            for (const auto& platform : row.platforms)
                if (platform && !platform->wasTouched && !platform->isBase) {
                    platform->shouldMove = true;
                    platform->SetSpeedMultiplier(1.0f);
                }
    HideLines();
}

void MagnetLineController::Awake() {
    if (!lineRend) lineRend = object().GetComponent<engine::LineRenderer>();
    // textureIndex has to be a valid position in lineTextures by now.
    if (lineRend && !lineTextures.empty()) lineRend->sprite = lineTextures[std::size_t(textureIndex)];
}

void MagnetLineController::Update() {
    if (!lineRend || lineTextures.size() < 2 || durationForTextureChange <= 0) return;
    shownFor_ += engine::Time::delta();
    // A long frame can move on by several textures: with 0.1 s each and 0.25 s gathered, two
    // changes are made and 0.05 s is kept. The duration test above keeps a zero from looping
    // forever.
    while (shownFor_ >= durationForTextureChange) {
        shownFor_ -= durationForTextureChange;
        textureIndex = (textureIndex + 1) % int(lineTextures.size());
        lineRend->sprite = lineTextures[std::size_t(textureIndex)];
    }
}

}  // namespace MiniGames::Jumper
