/*
 * Runs the party as a chain of callbacks: the closed screen leads to Stage, each completed jubilee
 * animation leads to the next step, and two delays time the growing up. The chain ends in
 * ReturnToRoom, reached through FinishBirthdaySequence or directly when the jubilee is gone.
 * running_ and finishing_ are the shared state: the steps after an animation or a delay go on only
 * while Staged() holds, so a finish silences whatever is still pending. The game stays paused from
 * the start until ReturnToRoom.
 */
#include "pets/party/birthday_sequence_controller.hpp"

#include "economy/gifts/gift_box_progress_handler.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"
#include "engine/input/input.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/tween/tween.hpp"
#include "framework/persistence/saved_stats.hpp"
#include "pets/party/birthday_spot.hpp"
#include "pets/pet_behaviour.hpp"
#include "pets/pet_drag_controller.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/camera/camera_movement_controller.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/hud/buttons_controller.hpp"
#include "shell/scenes/scenes_management.hpp"
#include "shell/sound/sounds_controller.hpp"

namespace {
constexpr const char* kCheatsStat = "cheats_enabled";
// The cake's own animations in playing order; each starts alongside the jubilee's APPEAR, JUBILEE,
// BLOW or EAT.
constexpr const char* kCakeAppear = "appear";
constexpr const char* kCakeIdle = "idle";
constexpr const char* kCakeBlow = "blow";
constexpr const char* kCakeEat = "eat";

// Without a sounds controller there is nothing to run the fade, so the source stops at once.
void FadeOutMusic(engine::AudioSource* _source, float _seconds) {
    auto* sounds = Sounds::SoundsController::instance();
    if (!_source) return;
    if (sounds)
        sounds->FadeOutSourceIn(_seconds, *_source);
    else
        _source->Stop();
}

// The mute is asked before the source starts, so muted music stays silent through the party's
// changes of track. Without a controller there is no mute to ask and the source plays at full
// start.
void FadeInMusic(engine::AudioSource* _source, float _seconds) {
    auto* sounds = Sounds::SoundsController::instance();
    if (!_source || (sounds && sounds->GetMusicMuted())) return;
    if (sounds)
        sounds->FadeInSourceIn(_seconds, *_source, true);
    else
        _source->Play();
}

void PlayParticles(engine::ParticleSystem* _particles, bool _play) {
    if (!_particles) return;
    if (_play)
        _particles->Play();
    else
        _particles->Stop();
    // The list can hold the system itself, which has been handled above, so the loop skips it.
    for (engine::ParticleSystem* child : _particles->object().GetComponentsInChildren<engine::ParticleSystem>(true)) {
        if (child == _particles) continue;
        if (_play)
            child->Play();
        else
            child->Stop();
    }
}
}  // namespace

void BirthdaySequenceController::Awake() {
    MonoSingleton::Awake();
    if (!registered()) return;
    if (cakeAnimationsController) cakeAnimationsController->object().SetActive(false);
}

void BirthdaySequenceController::Update() {
    // An unset stat reads as 0, which leaves the keys off. With both keys pressed in one frame,
    // the start wins.
    if (SavedStats::GetStat(kCheatsStat, 0) != 1) return;
    const bool start = engine::Input::GetKeyDown("up");
    const bool finish = engine::Input::GetKeyDown("down");
    if (!start && !finish) return;
    std::vector<Pet::PetBehaviour*> pets = Pet::PetBehaviour::Pets();
    if (pets.empty()) return;
    if (start)
        StartBirthdaySequence(*pets.front());
    else
        FinishBirthdaySequence(*pets.front());
}

void BirthdaySequenceController::StartBirthdaySequence(Pet::PetBehaviour& _jubilee) {
    if (running_) return;
    // Set before the wipe begins, so a second call while the screen is still closing returns at
    // once.
    running_ = true;
    PlayParticles(birthdayIdleParticles.get(), true);
    GameManager::SetGamePaused(true);
    engine::Ref<Pet::PetBehaviour> jubilee(&_jubilee);
    CloseScreen([this, jubilee] { Stage(jubilee); });
}

// Runs behind the closed screen, where pets and camera can jump to their places unseen. The pet
// may have vanished during the wipe, hence the test before anything is staged.
void BirthdaySequenceController::Stage(engine::Ref<Pet::PetBehaviour> _jubilee) {
    if (!_jubilee) return ReturnToRoom(_jubilee);
    FadeOutMusic(mainSoundtrackSource.get(), MUSIC_FADE);
    FadeInMusic(birthdaySoundtrackSource.get(), MUSIC_FADE);
    if (CameraMovementController* camera = CameraMovementController::instance()) {
        camera->UpdatePosition(cameraPos);
        camera->SetEnabled(false);
    }
    ShowRoom(false);
    // PreparePets hands out the spots that GuestsStep reads its animations from, so it has to come
    // first.
    PreparePets(*_jubilee);
    GuestsStep(*_jubilee, 0);
    PlayJubilee(_jubilee, SURPRISED, [this, _jubilee] {
        GuestsStep(*_jubilee, 1);
        PlayJubilee(_jubilee, HAPPY_THIRD, [this, _jubilee] { CakeArrives(_jubilee); });
    });
    OpenScreen();
}

void BirthdaySequenceController::CakeArrives(engine::Ref<Pet::PetBehaviour> _jubilee) {
    if (cakeAnimationsController) {
        cakeAnimationsController->object().SetActive(true);
        cakeAnimationsController->SetAnimation(kCakeAppear, TRACK, true);
    }
    if (auto* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(CAKE_SOUND);
    GuestsStep(*_jubilee, 2);
    PlayJubilee(_jubilee, APPEAR, [this, _jubilee] { GrowUp(_jubilee); });
}

void BirthdaySequenceController::GrowUp(engine::Ref<Pet::PetBehaviour> _jubilee) {
    GuestsStep(*_jubilee, 3);
    // Looped because the next step waits for a delay, not for the end of this animation.
    _jubilee->petAnimationsController->SetAnimation(JUBILEE, TRACK).SetLoop(true);
    if (cakeAnimationsController) cakeAnimationsController->SetAnimation(kCakeIdle, TRACK).SetLoop(true);
    engine::tween::DelayedCall(*this, ADULT_TRANSITION_DELAY, [this, _jubilee] {
        // A finish begun during the wait brings the room back itself, so the missing-pet path
        // below is taken only while the party is still staged.
        if (!Staged()) return;
        if (!_jubilee) return ReturnToRoom(_jubilee);
        // The grown look comes while the party goes on: the pet's own update runs its age step, and no more.
        _jubilee->ignoreGamePause = true;
        // The pet confirms itself 0.3 seconds after this call, within the BLOW_DELAY of 1.0.
        // Counted from GrowUp, the call comes at 0.5, the adult look at 0.8 and the blowing at 1.5
        // seconds.
        _jubilee->SetAdultTransitionConfirmed();
        engine::tween::DelayedCall(*this, BLOW_DELAY, [this, _jubilee] {
            if (!Staged()) return;
            if (!_jubilee) return ReturnToRoom(_jubilee);
            GuestsStep(*_jubilee, 4);
            if (cakeAnimationsController) cakeAnimationsController->SetAnimation(kCakeBlow, TRACK);
            PlayJubilee(_jubilee, BLOW, [this, _jubilee] {
                if (cakeAnimationsController) cakeAnimationsController->SetAnimation(kCakeEat, TRACK);
                PlayJubilee(_jubilee, EAT, [this, _jubilee] {
                    GuestsStep(*_jubilee, 5);
                    PlayJubilee(_jubilee, HAPPY_THIRD, [this, _jubilee] { LeaveParty(_jubilee); });
                });
            });
        });
    });
}

// The game is still paused during the close-up, so the pet keeps ignoring the pause until
// ReturnToRoom clears the flag.
void BirthdaySequenceController::LeaveParty(engine::Ref<Pet::PetBehaviour> _jubilee) {
    _jubilee->SetBirthdayEnabled(false);
    if (_jubilee->petDragController) _jubilee->petDragController->SetCanDrag(true);
    _jubilee->ignoreGamePause = true;
    _jubilee->StartCloseUpSequence(true);
    engine::tween::DelayedCall(*this, CLOSE_UP_DURATION, [this, _jubilee] {
        if (!Staged()) return;
        // With the pet gone there is no one to finish with, so the room returns without the
        // closing wipe.
        if (_jubilee)
            FinishBirthdaySequence(*_jubilee);
        else
            ReturnToRoom(_jubilee);
    });
}

// Links one step to the next: _then runs when the animation completes. Without a pet or its
// animations no completion would ever come and the game would stay paused, so the party ends here
// instead.
void BirthdaySequenceController::PlayJubilee(engine::Ref<Pet::PetBehaviour> _jubilee, const char* _animation,
                                             std::function<void()> _then) {
    if (!_jubilee || !_jubilee->petAnimationsController) return ReturnToRoom(_jubilee);
    engine::Ref<BirthdaySequenceController> self(this);
    _jubilee->petAnimationsController->SetAnimation(_animation, TRACK)
        .SetOnComplete([self, then = std::move(_then)](engine::TrackEntry&) {
            // The steps capture a bare this, so the reference is tested before any of them runs.
            if (self && self->Staged()) then();
        });
}

void BirthdaySequenceController::FinishBirthdaySequence(Pet::PetBehaviour& _jubilee) {
    if (!running_ || finishing_) return;
    // Makes Staged() false from here on, which stops the pending steps, and turns away a second
    // finish during the wipe.
    finishing_ = true;
    FadeOutMusic(birthdaySoundtrackSource.get(), MUSIC_FADE_AT_END);
    engine::Ref<Pet::PetBehaviour> jubilee(&_jubilee);
    CloseScreen([this, jubilee] { ReturnToRoom(jubilee); });
}

void BirthdaySequenceController::ReturnToRoom(engine::Ref<Pet::PetBehaviour> _jubilee) {
    FadeInMusic(mainSoundtrackSource.get(), MUSIC_FADE);
    if (_jubilee) _jubilee->ignoreGamePause = false;
    PlayParticles(birthdayIdleParticles.get(), false);
    GameManager::SetGamePaused(false);
    if (CameraMovementController* camera = CameraMovementController::instance()) camera->SetEnabled(true);
    ShowRoom(true);
    if (cakeAnimationsController) cakeAnimationsController->object().SetActive(false);
    if (_jubilee) ReturnPets(*_jubilee);
    // Both flags fall just before the screen starts to open, so a new party is refused up to this
    // point and accepted from here on.
    running_ = false;
    finishing_ = false;
    OpenScreen();
}

// Hides or restores the room around the party; pets' UI modules follow for every pet, the jubilee
// included. Only showing touches the buttons controller.
void BirthdaySequenceController::ShowRoom(bool _show) {
    if (GiftBoxProgressHandler* gifts = GiftBoxProgressHandler::instance()) gifts->SetGiftsTo(_show);
    for (const engine::Ref<engine::Object>& hidden : objectsToDisable)
        if (hidden) hidden->SetActive(_show);
    if (_show)
        if (ButtonsController* buttons = ButtonsController::instance()) buttons->TryToEnableButtons();
    for (Pet::PetBehaviour* pet : Pet::PetBehaviour::Pets()) {
        if (_show)
            pet->EnableUiModule();
        else
            pet->DisableUiModule();
    }
}

void BirthdaySequenceController::CloseScreen(std::function<void()> _then) {
    ScenesManagement* scenes = ScenesManagement::instance();
    // Without a scenes manager the step runs immediately, so the party goes on without a wipe.
    if (!scenes) return _then();
    engine::Ref<BirthdaySequenceController> self(this);
    scenes->FadeInScreen(fadeSprite, false, [self, then = std::move(_then)] {
        if (self) then();
    });
}

void BirthdaySequenceController::OpenScreen() {
    if (ScenesManagement* scenes = ScenesManagement::instance()) scenes->FadeOut(nullptr);
}
