// Growing up: the age blend runs from 0 (child) to 1 (adult) in play time near the player's actions, waits at the
// halfway mark for the birthday party, then the pet is an adult and grows on to its final look.
#include "pets/pet_behaviour.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/tween/tween.hpp"
#include "framework/logging/custom_colors.hpp"
#include "framework/logging/log.hpp"
#include "pets/party/birthday_sequence_controller.hpp"
#include "pets/ui/pet_ui_module.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <algorithm>
#include <cmath>

namespace Pet {

namespace {

constexpr int kAgeTrack = 6;
constexpr int kAccessoriesTrack = 7;
constexpr float kTransitionDelay = 0.3f;
constexpr const char* kAgeAnimation = "06age";
constexpr const char* kAccessoriesAnimation = "07ageDiaperPacifier";
constexpr const char* kTransitionSound = "JQV-pet-hatch";
// The growing-up lines name the breed in yellow and the age in red.
constexpr const engine::Color& kBreedColour = CustomColors::yellow;
constexpr const engine::Color& kAgeColour = CustomColors::red;

}  // namespace

void PetBehaviour::PlayAgeBlend(float _alpha) {
    if (!petAnimationsController) return;
    petAnimationsController->StopAnimationOnTrack(kAgeTrack);
    petAnimationsController->SetAnimation(kAgeAnimation, kAgeTrack).SetLoop(true);
    agingTrackEntry = petAnimationsController->currentAnimation;
    if (agingTrackEntry) agingTrackEntry->alpha = std::clamp(_alpha, 0.0f, 1.0f);
}

void PetBehaviour::UpdateAgeAlpha(bool _skipAgeCheck) {
    if (ageChangerActive) return;
    if (ageAlpha >= CHILD_TO_ADULT_AGE && !adultTransitionConfirmed && TutorialFinished()) {
        if (bedPositionIndex == -1 && petUiModule) petUiModule->EnableTransitionButton();
        ageAlpha = CHILD_TO_ADULT_AGE;
        return;
    }
    const int step = int(std::floor(ageAlpha * AGE_STEPS));
    if (timeSinceLastAction < STOP_GROWING_WITH_NO_ACTION_IN)
        ageAlpha = std::min(ageAlpha + engine::Time::delta() * agingSpeed, 1.0f);
    if (!_skipAgeCheck && previousAgeStep >= step) return;
    previousAgeStep = step;
    PlayAgeBlend(ageAlpha);
    Log::MessageFormat(LogArea::Aging, "{0} reached age of {1:f2}!", kBreedColour, BreedName(breed), kAgeColour,
                       ageAlpha);
    if (!adultTransitionConfirmed) return;
    if (currentStage != Stage::Adult) {
        if (petUiModule) petUiModule->DisableTransitionButton();
        if (petAnimationsController)
            petAnimationsController->SetAnimation(kAccessoriesAnimation, kAccessoriesTrack).SetLoop(true);
        currentStage = Stage::Adult;
        animNames.UpdateNames(*this);
        Log::MessageFormat(LogArea::Aging, "{0} became adult!", kBreedColour, BreedName(breed));
    }
    if (ageAlpha > FULL_ADULT_AGE) {
        defaultSkin = SkinName(Stage::Adult);
        if (petAnimationsController) petAnimationsController->SetSkin(defaultSkin);
        PutOnClothes();
        ageAlpha = 1;
    }
}

void PetBehaviour::SetAgeAlpha(float _ageAlpha, int _age) {
    // Only a hatched pet grows, also while the player is away; an egg waits at age 0.
    const bool hatched = GetStatByBreed("previously_hatched") == 1;
    const double away = hatched ? std::max(0.0, SecondsSinceRoomSave()) : 0.0;
    float alpha = _ageAlpha + std::clamp(agingSpeed * float(away) * AWAY_AGE_SHARE, 0.0f, AWAY_AGE_LIMIT);
    if (_ageAlpha <= 0 && _age >= 1) alpha = std::min(float(_age) * CHILD_TO_ADULT_AGE, 1.0f);
    ageAlpha = std::isfinite(alpha) ? std::clamp(alpha, 0.0f, 1.0f) : 0.0f;
}

void PetBehaviour::StartBirthday() {
    if (petUiModule) petUiModule->DisableTransitionButton();
    if (BirthdaySequenceController* party = BirthdaySequenceController::instance()) {
        party->StartBirthdaySequence(*this);
        return;
    }
    // A scene without a party (none is placed there) confirms the growing up at once, with its particles and sound,
    // rather than leaving the pet at the halfway mark for good.
    SetAdultTransitionConfirmed();
}

void PetBehaviour::SetAdultTransitionConfirmed() {
    SetStatByBreed("adult_transition_confirmed", 1);
    GoogleEventsManager::SendCustomEvent("Progress", "Pets", std::string(BreedName(breed)) + "_adult_reached",
                                         GoogleEventsManager::PlayTimeSeconds());
    PlayBurst(transitionParticlesPrefab,
              transitionParticlesPrefab ? transitionParticlesPrefab->transform().position() : transform().position());
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOnce(kTransitionSound);
    engine::Ref<PetBehaviour> self(this);
    engine::tween::DelayedCall(*this, kTransitionDelay, [self] {
        if (!self) return;
        self->adultTransitionConfirmed = true;
        self->UpdateAgeAlpha(true);
    });
}

}  // namespace Pet
