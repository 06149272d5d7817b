/*
 * Runs the pet beside the board: it sends cleared tiles flying to the bowl, lets the pet eat them,
 * shows a bubble with a wanted goal and answers taps. Landed pieces gather in foodInBowl; Update
 * starts a meal once there are enough or a wanted one lands, and the meal goes from StartEating
 * through a chain of callbacks to FinishEating and back to idling. The flags shouldEat and
 * isEating keep taps and idling from breaking into a meal. Callbacks outlive the state that set
 * them up, so those of a meal carry its round number and do nothing once eatRound_ has moved on.
 */
#include "Scripts/MiniGames/Match2/pet_controller.hpp"

#include "Scripts/MiniGames/Common/goal_ui_container.hpp"
#include "Scripts/MiniGames/Common/particle_burst.hpp"
#include "Scripts/MiniGames/Match2/level_manager.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/core/scene.hpp"
#include "engine/core/time.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/skeleton/skeleton_graphic.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/ui_objects.hpp"
#include "framework/logging/log.hpp"
#include "shell/animation/animations_controller_ui.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace MiniGames::Match2 {

namespace {
constexpr float FOOD_SIZE = 64.0f;

// Plays through the controller, which turns the animation's events into sounds; the entry, or null when none plays.
engine::TrackEntry* Play(const engine::Ref<AnimationsControllerUI>& animations, const char* name, bool loop) {
    if (!animations) return nullptr;
    animations->SetAnimation(name, 0);
    if (loop) animations->SetLoop();
    return animations->currentAnimation.get();
}

float Sign(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

// Shifts a value by a random amount and then pushes it further from zero by a fixed step. A
// shifted 3 grows by OFFSET_ADDITION and a shifted -3 sinks by it; zero counts as positive.
float Pushed(float value, float range0, float range1) {
    float moved = value + engine::random::Range(range0, range1);
    return moved + Sign(moved) * PetController::OFFSET_ADDITION;
}
}  // namespace

void PetController::Start() {
    if (!registered()) return;
    if (gameAreaPetSkeleton)
        petParams = engine::Ref<PetParams>(gameAreaPetSkeleton->object().GetComponent<PetParams>());
    gameAnimations_ = ControllerOf(gameAreaPetSkeleton, "gameAreaPetSkeleton");
    winAnimations_ = ControllerOf(gameWonPopupSkeleton, "gameWonPopupSkeleton");
    ScenesManagement* scenes = ScenesManagement::instance();
    std::string name = scenes ? scenes->GetMiniGamePetName() : std::string();
    std::string skin = scenes ? scenes->GetMiniGamePetSkin() : std::string();
    // The skeleton must initialise before its data is searched for the skin, and the order of the
    // tests sees to that. A name whose skin the skeleton lacks gives way to the default pet.
    bool skinExists = gameAreaPetSkeleton && !skin.empty() && gameAreaPetSkeleton->Initialize(false) &&
                      gameAreaPetSkeleton->data().FindSkin(skin);
    petName = !name.empty() && skinExists ? name : DEFAULT_PET_NAME;
    SetParent(petDefaultContainer);
    if (petParams && petParams->foodBubble) petParams->foodBubble->SetActive(false);
    if (LevelManager* manager = LevelManager::instance()) goalUIContainers = manager->goalUiContainers;
    Idle();
}

// Logs a missing controller once at the start and returns an empty reference, which Play accepts
// by playing nothing.
engine::Ref<AnimationsControllerUI> PetController::ControllerOf(const engine::Ref<engine::SkeletonGraphic>& skeleton,
                                                                std::string_view field) {
    auto* found = skeleton ? skeleton->object().GetComponent<AnimationsControllerUI>() : nullptr;
    if (!found) Log::Error(fmt::format("The tile game's pet has no animation controller on its {}", field), &object());
    return engine::Ref<AnimationsControllerUI>(found);
}

engine::AudioSource* PetController::PetSource() const {
    return petParams && petParams->petAudioSource ? petParams->petAudioSource.get() : nullptr;
}

bool PetController::BubbleOpen() const {
    return petParams && petParams->foodBubble && petParams->foodBubble->activeSelf();
}

void PetController::Update() {
    // Once set, shouldEat stays on until ResetEatParams, so a meal that has to wait for the click
    // animation still starts afterwards.
    if ((int(foodInBowl.size()) >= MIN_FOOD_COUNT_BEFORE_EATING || shouldEat)) {
        shouldEat = true;
        if (!IsClickAnimPlaying() && !isEating) StartEating();
    }
    LevelManager* manager = LevelManager::instance();
    // The timer runs only while the game is live, no bubble is open and no meal is due, so pauses
    // and meals do not bring the next bubble closer.
    if (bubbleTimer > timeForBubble) {
        bubbleTimer = 0;
        EnableFoodBubble();
    } else if (manager && !manager->IsGamePaused() && manager->gameInputAllowed && !BubbleOpen() && !shouldEat) {
        bubbleTimer += engine::Time::delta();
    }
}

void PetController::StartEating() {
    if (!gameAreaPetSkeleton) return;
    isEating = true;
    // Marks this meal. ResetEatParams raises the number as well, so callbacks still pending from
    // an ended meal find a different round and stop.
    int round = ++eatRound_;
    const char* first = EAT_FIRST_ANIMS[engine::random::Range(0, 1)];
    SetParent(petDefaultContainer);
    engine::TrackEntry* entry = Play(gameAnimations_, first, false);
    if (!entry) return;
    engine::Ref<PetController> self(this);
    // Moves the pet to its eating place part of the way through the first animation, at a set
    // share of its length.
    engine::tween::DelayedCall(*this, EATING_PARENT_AT * entry->animation().duration, [self, round] {
        if (self && self->eatRound_ == round) self->SetParent(self->petEatingContainer);
    });
    entry->complete.Connect(engine::Ref<engine::Component>(this), [self, round](engine::TrackEntry&) {
        if (!self || self->eatRound_ != round || !self->isEating) return;
        // Set again here, so the pet is in place for the loop even if the delayed call above has
        // not run yet.
        self->SetParent(self->petEatingContainer);
        Play(self->gameAnimations_, EAT_SECOND_ANIM, true);
        if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
            sounds->PlayOnce(EAT_SOUND, true, self->PetSource(), EAT_SOUND_START);
        engine::tween::DelayedCall(*self, EAT_LOOP_TIME, [self, round] {
            if (self && self->eatRound_ == round) self->FinishEating();
        });
    });
}

// Ends the meal only once no food has come for EAT_QUIET_TIME. Otherwise it waits that long and
// asks again, so the pet goes on eating for as long as tiles keep arriving.
void PetController::FinishEating() {
    if (!isEating) return;
    int round = eatRound_;
    engine::Ref<PetController> self(this);
    if (float(engine::Time::time()) - lastFoodAddedTime <= EAT_QUIET_TIME) {
        engine::tween::DelayedCall(*this, EAT_QUIET_TIME, [self, round] {
            if (self && self->eatRound_ == round) self->FinishEating();
        });
        return;
    }
    // Comes before the closing animation: it empties the bowl, stops the eating sound and clears
    // isEating, which the callback at the end of that animation checks before it lets the pet
    // idle.
    ResetEatParams(false);
    if (!gameAreaPetSkeleton) return;
    engine::TrackEntry* entry = Play(gameAnimations_, EAT_THIRD_ANIM, false);
    engine::tween::DelayedCall(*this, 0.1f, [self] {
        if (self) self->SetParent(self->petDefaultContainer);
    });
    if (entry)
        entry->complete.Connect(engine::Ref<engine::Component>(this), [self](engine::TrackEntry&) {
            // A new meal may have begun during the closing animation; idling then would replace
            // its animation.
            if (self && !self->isEating) self->Idle();
        });
}

// Ends any meal, empties the bowl and sets the bubble timer. Raising the round first cuts off the
// meal's remaining callbacks.
void PetController::ResetEatParams(bool _fullyResetTimer) {
    ++eatRound_;
    isEating = shouldEat = false;
    if (wantedFoodEaten || _fullyResetTimer)
        bubbleTimer = 0;
    else
        bubbleTimer = std::clamp(bubbleTimer, 0.4f * timeForBubble, std::max(0.4f * timeForBubble, timeForBubble - 1));
    wantedFoodEaten = false;
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
        sounds->StopPlaying(EAT_SOUND, PetSource());
    for (const auto& piece : foodInBowl)
        if (piece) engine::Destroy(*piece);
    foodInBowl.clear();
}

// Picks at random among the goals that are on show and not yet completed; null when none is left,
// which also keeps the random index off an empty list.
const engine::Sprite* PetController::GetActiveGoalSprite() const {
    std::vector<const GoalUIContainer*> open;
    for (const auto& goal : goalUIContainers)
        if (goal && goal->object().activeInHierarchy() && !goal->goalCompleted) open.push_back(goal.get());
    if (open.empty()) return nullptr;
    return open[engine::random::Range(0, int(open.size()) - 1)]->GetGoalSprite();
}

void PetController::EnableFoodBubble() {
    wantedFoodSprite = GetActiveGoalSprite();
    if (!petParams || !petParams->foodBubble) return;
    if (wantedFoodSprite && petParams->foodBubbleImage) petParams->foodBubbleImage->sprite = wantedFoodSprite;
    petParams->foodBubble->SetActive(true);
}

void PetController::DisableFoodBubble() {
    wantedFoodSprite = nullptr;
    // Lifts a timer that SpawnFoodToBowl has pushed below zero. The wish and the timer are reset
    // even with no bubble open; the burst plays only when one closes.
    bubbleTimer = std::max(0.0f, bubbleTimer);
    if (!BubbleOpen()) return;
    petParams->foodBubble->SetActive(false);
    if (foodBubbleParticles && petParams->bubbleParticleContainer)
        MiniGames::PlayBurst(*foodBubbleParticles, &petParams->bubbleParticleContainer->transform());
}

glm::vec2 PetController::ToFoodSpace(glm::vec2 screen) const {
    glm::vec2 local(0.0f);
    if (foodContainer) foodContainer->ScreenToLocal(screen, local);
    return local;
}

void PetController::SpawnFoodToBowl(glm::vec2 _spawnPos, const std::vector<const engine::Sprite*>& _sprites,
                                    int _tilesCleared) {
    // Stamped before the early return, so a call that spawns nothing still makes a running meal
    // wait.
    lastFoodAddedTime = float(engine::Time::time());
    if (_sprites.empty() || !foodContainer || !bowlTarget) return;
    // Shares the cleared tiles out among the kinds, with at least one piece each: 7 tiles of 2
    // kinds give 3 pieces each if the cap allows, and 2 tiles of 3 kinds divide to 0 and are
    // raised to 1.
    int pieces = std::clamp(_tilesCleared / int(_sprites.size()), 1, MAX_PIECES_PER_KIND);
    glm::vec2 screen =
        gameCam ? glm::vec2(gameCam->WorldToScreenPoint({_spawnPos.x, _spawnPos.y, 0.0f})) : glm::vec2(0);
    // Start and bowl are both brought into the food container's space, so the flight can be
    // interpolated between them.
    glm::vec2 start = ToFoodSpace(screen);
    glm::vec2 bowl = ToFoodSpace(bowlTarget->screenRect().center());
    engine::Ref<PetController> self(this);
    for (const engine::Sprite* sprite : _sprites) {
        wantedFoodEaten = IsFoodWanted(sprite);
        // Copied for the landing callback, which runs after the member may have changed.
        bool wanted = wantedFoodEaten;
        if (wanted) {
            DisableFoodBubble();
            // Must follow DisableFoodBubble, which lifts a negative timer to zero. From 0 with a
            // flight of 1 second the timer goes to -1, so the flight does not count towards the
            // next bubble.
            bubbleTimer -= animDuration;
        }
        for (int i = 0; i < pieces; ++i) {
            engine::RectTransform& piece = engine::CreateElement(*foodContainer, "Food", glm::vec2(FOOD_SIZE), start);
            auto& image = piece.object().AddComponent<engine::Image>();
            image.sprite = sprite;
            image.preserveAspect = true;
            image.raycastTarget = false;
            engine::Ref<engine::Object> food(&piece.object());
            spawnedFood.push_back(food);
            // Each start is pushed on from the last one, so the pieces spread out step by step;
            // the targets below all scatter from the bowl's own middle, and only sideways.
            start = {Pushed(start.x, offsetRange.x, offsetRange.y), Pushed(start.y, offsetRange.x, offsetRange.y)};
            glm::vec2 target{Pushed(bowl.x, offsetRange.x, offsetRange.y), bowl.y};
            glm::vec2 from = start;
            engine::Ref<engine::RectTransform> moved(&piece);
            float arc = arcHeight;
            engine::tween::Value(piece.object(), 0.0f, 1.0f, animDuration, [moved, from, target, arc](float v) {
                if (!moved) return;
                float t = std::clamp(v, 0.0f, 1.0f);
                // A straight line plus a parabola that is zero at both ends: a quarter of the way
                // along the piece is lifted by 0.75 of the arc's height, and halfway by all of it.
                moved->anchoredPosition = from + (target - from) * t + glm::vec2(0.0f, arc * 4.0f * t * (1.0f - t));
            }).OnComplete([self, food, wanted] {
                // Food destroyed in flight, as by a new level, must not land in the bowl.
                if (!self || !food) return;
                auto& flying = self->spawnedFood;
                // A piece moves from the flying list to the bowl as it lands. OnNewLevel destroys
                // the flying ones and ResetEatParams those in the bowl, so both lists must stay
                // true.
                flying.erase(std::remove(flying.begin(), flying.end(), food), flying.end());
                self->foodInBowl.push_back(food);
                // A wanted piece starts the meal on its own, however little is in the bowl.
                if (wanted) self->shouldEat = true;
            });
            engine::tween::Scale(piece.transform(), targetScale, animDuration).Ease(engine::Ease::InQuad);
            engine::tween::Rotate(piece.transform(),
                                  {1.0f, 1.0f, engine::random::Range(rotationRange.x, rotationRange.y)}, animDuration);
        }
    }
}

// Takes the pet back to a fresh state: no bubble, no food in the air or in the bowl, no meal and a
// timer at zero. Idle comes last and replaces whatever animation was playing.
void PetController::OnNewLevel() {
    DisableFoodBubble();
    for (const auto& piece : spawnedFood)
        if (piece) engine::Destroy(*piece);
    spawnedFood.clear();
    ResetEatParams(true);
    SetParent(petDefaultContainer);
    Idle();
}

void PetController::Idle() {
    Play(gameAnimations_, DEFAULT_ANIM, true);
}

void PetController::SetParent(const engine::Ref<engine::RectTransform>& parent) {
    if (gameAreaPetSkeleton && parent) gameAreaPetSkeleton->transform().SetParent(&parent->transform(), false);
}

// Fades from full volume to silence over the given time. Any earlier fade is cancelled first, so
// two never set the volume against each other.
void PetController::GraduallyMuteSound(float _duration) {
    engine::tween::Cancel(audioTweenId_);
    engine::Ref<PetController> self(this);
    audioTweenId_ = engine::tween::Value(*this, 1.0f, 0.0f, _duration, [self](float volume) {
                        if (self && self->PetSource()) self->PetSource()->SetVolume(volume);
                    }).id();
}

void PetController::UnmuteSound() {
    // A fade still running would turn the sound down again after the volume is restored.
    engine::tween::Cancel(audioTweenId_);
    if (engine::AudioSource* source = PetSource()) source->SetVolume(1.0f);
}

// Looks at the animation on track 0, the one Play sets. Update holds a meal back while this is
// true, and OnPetClicked does not restart the reaction.
bool PetController::IsClickAnimPlaying() const {
    if (!gameAreaPetSkeleton || !gameAreaPetSkeleton->valid()) return false;
    engine::TrackEntry* current = gameAreaPetSkeleton->state().GetCurrent(0);
    return current && current->animationName() == ON_CLICK_ANIM;
}

void PetController::OnPetClicked() {
    float now = float(engine::Time::time());
    // Taps in quick succession each give one puff of hearts instead of the whole shower.
    bool quick = now - lastClickTime < DOUBLE_TAP;
    if (heartParticles && gameAreaPetSkeleton)
        MiniGames::PlayBurst(*heartParticles, &gameAreaPetSkeleton->transform(),
                             [quick](engine::ParticleSystem& hearts) {
                                 if (quick)
                                     for (engine::Burst& burst : hearts.bursts)
                                         burst.cycles = 1;
                             });
    // Noted for every tap, even one that gets no reaction below, so each tap of a quick run is
    // measured from the one just before it.
    lastClickTime = now;
    if (IsClickAnimPlaying() || shouldEat || isEating || !gameAreaPetSkeleton) return;
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
        sounds->PlayOnce(ON_CLICK_SOUND, false, PetSource(), CLICK_START);
    engine::TrackEntry* entry = Play(gameAnimations_, ON_CLICK_ANIM, false);
    if (!entry) return;
    // Skips the same opening stretch that was passed to the sound above, so bark and movement stay
    // together.
    entry->SetTrackTime(CLICK_START);
    engine::Ref<PetController> self(this);
    entry->complete.Connect(engine::Ref<engine::Component>(this), [self](engine::TrackEntry&) {
        // If a meal has become due or begun meanwhile, the pet is left to it.
        if (self && !self->shouldEat && !self->isEating) self->Idle();
    });
}

// The win popup has a skeleton, controller and audio source of its own, so this runs apart from
// the pet beside the board. One bark is followed by the looping walk, and the source is stopped at
// that change.
void PetController::PlayBarkingAnimOnWinScreen() {
    if (!gameWonPopupSkeleton || !gameWonPopupSkeleton->Initialize(false)) return;
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance())
        sounds->PlayOnce(ON_CLICK_SOUND, false, gameWonAudioSource.get(), CLICK_START);
    engine::TrackEntry* entry = Play(winAnimations_, ON_CLICK_ANIM, false);
    if (!entry) return;
    entry->SetTrackTime(CLICK_START);
    engine::Ref<PetController> self(this);
    entry->complete.Connect(engine::Ref<engine::Component>(this), [self](engine::TrackEntry&) {
        if (!self) return;
        Play(self->winAnimations_, WIN_WALK_ANIM, true);
        if (self->gameWonAudioSource) self->gameWonAudioSource->Stop();
    });
}

void PetController::ResetWinScreenSkeleton() {
    if (!gameWonPopupSkeleton || !gameWonPopupSkeleton->Initialize(false)) return;
    // The track is cleared and the setup pose restored before the default loop starts, so nothing
    // of the last bark or walk stays in the pose when the popup opens again.
    gameWonPopupSkeleton->state().ClearTrack(0);
    gameWonPopupSkeleton->skeleton().SetToSetupPose();
    Play(winAnimations_, DEFAULT_ANIM, true);
    if (gameWonAudioSource) gameWonAudioSource->Stop();
}

}  // namespace MiniGames::Match2
