// The egg: its time runs down in its cradle, the player confirms a ripe egg, and it hatches into a child. A rewarded
// ad shortens the wait; a breed that hatched once hatches again at once whenever its room loads.
#include "pets/pet_behaviour.hpp"

#include "ads/ad_location.hpp"
#include "ads/panels/no_ads_panel.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/time.hpp"
#include "pets/ui/pet_ui_module.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <algorithm>

namespace Pet {

namespace {

constexpr const char* kHatchSound = "JQV-pet-hatch";

}  // namespace

void PetBehaviour::Hatch() {
    currentState = State::Hatching;
    if (kidAdultStage) kidAdultStage->SetActive(false);
    if (babyStage) babyStage->SetActive(true);
    curHatchTime -= engine::Time::delta();
    remainingStateTime = curHatchTime;
    const bool hatchedBefore = GetStatByBreed("previously_hatched") == 1;
    if (hatchedBefore || curHatchTime <= 0) {
        if (!hatchedBefore && !hatchConfirmed) {
            if (petUiModule) petUiModule->EnableHatchButton();
        } else {
            if (petAudioSource) petAudioSource->Stop();
            if (kidAdultStage) kidAdultStage->SetActive(true);
            if (babyStage) babyStage->SetActive(false);
            currentStage = Stage::Child;
            LeaveCradle();
            animNames.UpdateNames(*this);
            if (hatchedBefore || curSleepTime <= 0) SetState(State::Idling);
            SetStatByBreed("previously_hatched", 1);
            defaultSkin = SkinName(currentStage);
            if (petAnimationsController) petAnimationsController->SetSkin(defaultSkin);
            PutOnClothes();
        }
    }
    if (petUiModule) petUiModule->UpdateTimer(remainingStateTime, *this);
}

void PetBehaviour::PlayBurst(const engine::Ref<engine::Object>& _burst, glm::vec3 _at) {
    // The effect is a switched-off template: a copy plays once where it happens, then goes.
    if (!_burst) return;
    engine::Object& copy = engine::Engine::Current().Instantiate(*_burst);
    copy.transform().SetPosition(_at);
    copy.SetActive(true);
}

void PetBehaviour::SitInCradle() {
    // The egg waits on its shelf, high on the wall; the pet waits a little below its cradle, so that its canvas,
    // which stands over the pet, stands just over the egg, though never above the room's view, and in front of the
    // shelf.
    if (!babyStage || currentStage != Stage::Baby) return;
    glm::vec3 at = babyStage->transform().position() - glm::vec3(0.0f, EGG_CANVAS_DROP, EGG_CANVAS_FORWARD);
    at.y = std::min(at.y, EGG_CANVAS_HIGHEST);
    transform().SetPosition(at);
}

void PetBehaviour::LeaveCradle() {
    // The kitten comes down onto the floor below its cradle.
    glm::vec3 at = transform().position();
    if (at.y <= 0) return;
    const float x = std::clamp(at.x, xClampsWalk.x, xClampsWalk.y);
    transform().SetPosition({x, 0.0f, (zClampsSpawn.x + zClampsSpawn.y) * 0.5f});
}

void PetBehaviour::SetHatchConfirmed() {
    SetStatByBreed("hatch_confirmed", 1);
    PlayBurst(hatchParticlesPrefab, babyStage ? babyStage->transform().position() : transform().position());
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOnce(kHatchSound);
    hatchConfirmed = true;
    if (TutorialFinished()) {
        SetNextNeedStats(false);
    } else {
        DisableTutorialHands();
        IncreaseTutorialStep();
    }
    if (petUiModule) petUiModule->DisableHatchButton();
    GoogleEventsManager::SendCustomEvent("Progress", "Pets", std::string(BreedName(breed)) + "_hatched",
                                         GoogleEventsManager::PlayTimeSeconds());
}

void PetBehaviour::ReduceHatchTimeForAd(float _reduceBy) {
    timerSkipValue = _reduceBy;
    if (!GameManager::showRewarded) {
        // With rewarded ads switched off the skip counts as a watched ad at once. No ad ran, so no pause of its own
        // is caught up: a pause time left behind by something else stays for its owner.
        ApplyHatchSkip();
        return;
    }
    engine::Ref<PetBehaviour> self(this);
    auto callback = [self](bool _completed) {
        if (self) self->ReduceHatchTime(_completed);
    };
    if (NoAdsPanel::ShowRewardedAd(Norvale::AdLocation::KEYWORD_TIMED_GIFT.keyword(), callback))
        GameManager::SetPauseTime();
}

void PetBehaviour::ReduceHatchTime(bool _completed) {
    UpdateTimersBy(GameManager::TakeSecondsSincePause());
    if (_completed) ApplyHatchSkip();
}

void PetBehaviour::ApplyHatchSkip() {
    curHatchTime -= timerSkipValue;
    GoogleEventsManager::SendCustomEvent("Ads", "Rewarded", "reduce_" + std::string(BreedName(breed)) + "_hatch_time",
                                         GoogleEventsManager::PlayTimeSeconds());
}

void PetBehaviour::SetHatchTime(float _hatchTime, double _timeSinceSave) {
    curHatchTime = _hatchTime - float(std::max(0.0, _timeSinceSave));
}

void PetBehaviour::SetupNewPet(float _unlockTime) {
    hatchTime = _unlockTime;
    curHatchTime = _unlockTime;
}

}  // namespace Pet
