/*
 * Runs the camera's trips into and out of the bread box and the juicer finale as chains of tweens,
 * delayed calls and animation callbacks, where one step starts the next. TransitionToBox leads
 * through FadeOut to AfterFadeOut; TransitionOutOfBox leads through FadeIn, AfterFadeIn and the
 * glide home to ReturnItemsToTable. StartJuicerSequence is a separate chain that ends by reporting
 * to LevelManager. The camera trips share the camera, its two tween ids and the cover's alpha, so
 * a step that cuts the camera first cancels what may still be changing it. Start must have
 * recorded the holder's position and the culling mask before the way out restores them.
 */
#include "Scripts/MiniGames/FindMissingObjects/transition_controller.hpp"

#include "Scripts/MiniGames/FindMissingObjects/difficulty.hpp"
#include "Scripts/MiniGames/FindMissingObjects/level_creator.hpp"
#include "Scripts/MiniGames/FindMissingObjects/level_manager.hpp"
#include "Scripts/MiniGames/FindMissingObjects/racoon_controller.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/render/camera.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/sound/sounds_controller.hpp"
#include "shell/ui/aspect_ratio_listener.hpp"

namespace MiniGames::FindMissingObjects {
namespace {
constexpr const char* kTransitionSound = "QV-findMissing-breadbox-transition";
constexpr const char* kJuiceSound = "JQV-trashPanda-juice-machine";
const std::vector<std::string> kTintedSlots = {"juice", "drop", "juiceGlass", "running"};
}  // namespace

void Glass::Awake() {
    if (fill) fill->SetActive(false);
}

void Glass::Fill(engine::Color color) {
    // The colour goes on before the fill is shown, so the fill does not appear in its previous
    // colour. Empty renderer entries are skipped.
    for (auto& renderer : fillRenderers)
        if (renderer) renderer->color = color;
    if (fill) fill->SetActive(true);
}

// Keeps the sizes as they stand now in original, which SetupCamSize starts from at each fit. A
// later change to insideBoxCamSize or exitBoxCamSize alone is overwritten by the next fit, so such
// values must be in place before this runs. Without a camera the base size is 5.
void TransitionController::Awake() {
    MonoSingleton::Awake();
    if (!cam) cam = engine::Camera::main();
    initialCamSize = cam ? cam->orthographicSize : 5.0f;
    original.camSize = initialCamSize;
    original.insideBoxCamSize = insideBoxCamSize;
    original.exitBoxCamSize = exitBoxCamSize;
}

void TransitionController::Start() {
    if (insideBox) insideBox->SetActive(false);
    // AfterFadeIn puts this mask back, and the holder position read below is where its glide home
    // ends, so both must be taken before the first trip.
    if (cam) initialCullingMask = cam->cullingMask;
    if (cameraHolder) initialCamHolderPos = cameraHolder->transform().position();
    AspectRatioListener::Initialize();
    engine::Ref<TransitionController> self(this);
    // The connection is kept so that OnDestroy can remove the callback again.
    aspectListener_ = AspectRatioListener::AddAspectChangeCallback(id(), [self](float aspect) {
        if (self) self->SetupCamSize(aspect);
    });
}

void TransitionController::OnDestroy() {
    AspectRatioListener::RemoveAspectChangeCallback(aspectListener_);
    MonoSingleton::OnDestroy();
}

// Refits the three camera sizes and the manager's drop height. Starting from original and not from
// the current fields keeps resizes from piling up: a fit for 1.3 and then one for 1.8 begins from
// the same numbers as the second alone.
void TransitionController::SetupCamSize(float aspect) {
    LevelManager* manager = LevelManager::instance();
    CamFit from = original;
    // The manager's dropPosY is overwritten further down, so the fit has to start from
    // originalDropPosY.
    if (manager) from.dropPosY = manager->originalDropPosY;
    CamFit fit = FitCamera(aspect, from, manager ? manager->dropPosYMaxZoomOut : from.dropPosY);
    initialCamSize = fit.camSize;
    insideBoxCamSize = fit.insideBoxCamSize;
    exitBoxCamSize = fit.exitBoxCamSize;
    if (manager) manager->dropPosY = fit.dropPosY;
    if (!cam) return;
    // A resize during a glide lands the glide on the new size.
    if (engine::tween::IsTweening(camSizeTweenId_)) return;
    cam->orthographicSize = isInsideBox ? insideBoxCamSize : initialCamSize;
}

void TransitionController::GenerateFinalJuiceColor(const std::vector<InitialItem*>& items) {
    // Without a LevelCreator the previous colour stays, which is white at first.
    if (LevelCreator* creator = LevelCreator::instance()) juiceColor = creator->GetFinalJuiceColor(items);
}

// Moves the holder and zooms the camera as two tweens of equal delay and length. The callback
// hangs on the move, so the zoom may still have its last step to run when finished is called. Both
// ids are stored so that later steps can cancel them.
void TransitionController::SetCamera(glm::vec3 position, float size, float delay, float duration,
                                     std::function<void()> finished) {
    if (!cameraHolder || !cam) {
        // With nothing to move, the callback still comes after the same time, so the sequence goes
        // on at its usual pace.
        if (finished) engine::tween::DelayedCall(*this, delay + duration, std::move(finished));
        return;
    }
    // Only x and y are taken from position; the holder keeps its own z.
    glm::vec3 to{position.x, position.y, cameraHolder->transform().position().z};
    auto move = engine::tween::Move(cameraHolder->transform(), to, duration).Delay(delay).Ease(engine::Ease::InOutQuad);
    if (finished) move.OnComplete(std::move(finished));
    camMoveTweenId_ = move;
    engine::Ref<engine::Camera> held(cam);
    // The zoom's starting size is read at the call, not when the delay has run out.
    float from = cam->orthographicSize;
    camSizeTweenId_ = engine::tween::Value(*cam, from, size, duration,
                                           [held](float value) {
                                               if (held) held->orthographicSize = value;
                                           })
                          .Delay(delay)
                          .Ease(engine::Ease::InOutQuad);
}

void TransitionController::PlayTransitionSound() {
    if (auto* sounds = Sounds::SoundsController::instance())
        sounds->PlayOnce(kTransitionSound, false, audioSource ? audioSource.get() : nullptr, 0.0f);
}

void TransitionController::CoverTo(float from, float to, float seconds, std::function<void()> finished) {
    // Without a cover, finished runs inside this call. On the way out, AfterFadeIn then cancels
    // the zoom that has just begun and cuts at once.
    if (!canvasGroup) {
        if (finished) finished();
        return;
    }
    // Set here and not left to the tween's first step: FadeOut needs the cover opaque in the same
    // call that cuts the camera.
    canvasGroup->alpha = from;
    engine::Ref<engine::CanvasGroup> held(canvasGroup);
    auto tween = engine::tween::Value(canvasGroup->object(), from, to, seconds, [held](float alpha) {
                     if (held) held->alpha = alpha;
                 }).Ease(engine::Ease::InOutQuad);
    if (finished) tween.OnComplete(std::move(finished));
}

void TransitionController::TransitionToBox() {
    PlayTransitionSound();
    // Despite its name, breadBoxOpenSpeed is passed as a duration, so a larger value means a
    // slower lid.
    if (RacoonController* racoon = RacoonController::instance()) racoon->OpenBreadBox(breadBoxOpenSpeed);
    engine::Ref<TransitionController> self(this);
    SetCamera(enterBoxCamPos, enterBoxCamSize, 0.0f, camMoveDuration, [self] {
        if (self) self->FadeOut();
    });
    if (auto* sounds = Sounds::SoundsController::instance(); sounds && beachAmbienceAudioSource)
        sounds->FadeOutSourceIn(camMoveDuration, *beachAmbienceAudioSource);
}

void TransitionController::PlaceHolder(glm::vec3 at) {
    // The holder keeps its distance from the picture.
    if (cameraHolder) cameraHolder->transform().SetPosition({at.x, at.y, cameraHolder->transform().position().z});
}

void TransitionController::FadeOut() {
    // The glide's zoom may end in this same frame, after its move: it must not undo the cut.
    engine::tween::Cancel(camSizeTweenId_);
    // The scene, position, mask and size of the inside view all change in this one call, which
    // ends by raising the cover to 1, so the cover hides the jump.
    if (insideBox) insideBox->SetActive(true);
    PlaceHolder(insideBoxCamPos);
    if (cam) {
        cam->cullingMask = cameraCullingMaskInsideBox;
        cam->orthographicSize = insideBoxCamSize;
    }
    if (dustParticles)
        if (auto* dust = dustParticles->GetComponent<engine::ParticleSystem>()) dust->Play();
    engine::Ref<TransitionController> self(this);
    CoverTo(1.0f, 0.0f, fadeOutDuration, [self] {
        if (self) self->AfterFadeOut();
    });
}

void TransitionController::AfterFadeOut() {
    // While this is set, a resize gives the camera insideBoxCamSize.
    isInsideBox = true;
    if (RacoonController* racoon = RacoonController::instance()) racoon->ShowInsideBox();
    if (CatController* cat = CatController::instance()) cat->ShowInsideBox();
}

void TransitionController::TransitionOutOfBox() {
    engine::Ref<TransitionController> self(this);
    engine::tween::DelayedCall(*this, delayBeforeExitingBox, [self] {
        if (!self) return;
        self->isInsideBox = false;
        if (auto* sounds = Sounds::SoundsController::instance(); sounds && self->beachAmbienceAudioSource)
            sounds->FadeInSourceIn(self->fadeInDuration, *self->beachAmbienceAudioSource, true);
        if (RacoonController* racoon = RacoonController::instance()) racoon->HideFromBox(self->fadeInDuration);
        if (CatController* cat = CatController::instance()) cat->HideFromBox(self->fadeInDuration);
        self->PlayTransitionSound();
        // The target is the holder's own position, so this only zooms: with the header's defaults
        // from 4.2 to 6 in 0.45 seconds, while the cover closes over it. No callback is given
        // because FadeIn carries the sequence on.
        glm::vec3 at = self->cameraHolder ? self->cameraHolder->transform().position() : glm::vec3(0.0f);
        self->SetCamera(at, self->exitBoxCamSize, 0.0f, self->fadeInDuration, nullptr);
        self->FadeIn();
    });
}

void TransitionController::FadeIn() {
    engine::Ref<TransitionController> self(this);
    CoverTo(0.0f, 1.0f, fadeInDuration, [self] {
        if (self) self->AfterFadeIn();
    });
}

void TransitionController::AfterFadeIn() {
    // The exit zoom lasts as long as the cover's fade and may have a last step left in this frame.
    // Either tween, if left running, could pull the camera back to the inside view after the cut
    // below.
    engine::tween::Cancel(camMoveTweenId_);
    engine::tween::Cancel(camSizeTweenId_);
    PlaceHolder(enterBoxCamPos);
    if (cam) {
        cam->cullingMask = initialCullingMask;
        cam->orthographicSize = enterBoxCamSize;
    }
    // The cover goes at once, without a fade, because the camera already stands at the box's
    // opening with its first mask restored.
    if (canvasGroup) canvasGroup->alpha = 0;
    if (insideBox) insideBox->SetActive(false);
    engine::Ref<TransitionController> self(this);
    // initialCamSize is read only now, so the glide home ends on the size fitted by a resize
    // during the search.
    SetCamera(initialCamHolderPos, initialCamSize, 0.0f, camMoveDuration, [self] {
        if (self) self->ReturnItemsToTable();
    });
}

void TransitionController::ReturnItemsToTable() {
    if (LevelManager* manager = LevelManager::instance()) manager->ReturnItemsToTable();
    engine::Ref<TransitionController> self(this);
    // The lid starts to close half a second after the items are sent back.
    engine::tween::DelayedCall(*this, CLOSE_BOX_DELAY, [self] {
        if (!self) return;
        if (RacoonController* racoon = RacoonController::instance()) racoon->CloseBreadBox(self->breadBoxOpenSpeed);
    });
}

// Starts the glass's move and the juicer's animations side by side. glassFillCount is only read in
// this file, and later steps use it again to find the glass, so it must not change until
// AfterGlassFill has run. When it is past the end of glasses, the juicer runs without a glass.
void TransitionController::StartJuicerSequence() {
    if (glassFillCount < int(glasses.size()) && glasses[std::size_t(glassFillCount)]) {
        Glass& glass = *glasses[std::size_t(glassFillCount)];
        // AfterGlassFill sends the glass back to this spot.
        prevGlassPos = glm::vec2(glass.transform().position());
        engine::Ref<TransitionController> self(this);
        engine::Ref<Glass> held(&glass);
        // This clock does not wait for the animations: with the default durations the glass sets
        // off at 3 seconds and arrives at 3.5. The target's position is read when the delay ends.
        engine::tween::DelayedCall(*this, GLASS_DELAY, [self, held] {
            if (self && held && self->glassFillTarget)
                self->MoveGlass(*held, glm::vec2(self->glassFillTarget->transform().position()), nullptr);
        });
    }
    StartJuicer();
}

void TransitionController::MoveGlass(Glass& glass, glm::vec2 to, std::function<void()> finished) {
    auto move = engine::tween::Move(glass.transform(), {to, glass.transform().position().z}, glassMoveDuration)
                    .Ease(engine::Ease::InOutQuad);
    if (finished) move.OnComplete(std::move(finished));
}

void TransitionController::StartJuicer() {
    if (CatController* cat = CatController::instance()) cat->PlayJuicerAnimation();
    engine::Ref<TransitionController> self(this);
    engine::tween::DelayedCall(*this, JUICE_SOUND_DELAY, [self] {
        if (!self) return;
        if (auto* sounds = Sounds::SoundsController::instance())
            sounds->PlayOnce(kJuiceSound, false, self->audioSource ? self->audioSource.get() : nullptr, 0.0f);
    });
    // Without a juicer there are no animations to wait for, so the filling follows directly.
    if (!juicerAnimControl) {
        FillGlass();
        return;
    }
    // Neither "turnOn" nor "mixing" loops, since the completion of one starts the other and the
    // second leads to FillGlass.
    juicerAnimControl->SetAnimation("turnOn", 0)
        .SetLoop(false)
        .PlaySound(false)
        .SetOnComplete([self](engine::TrackEntry&) {
            if (!self || !self->juicerAnimControl) return;
            self->juicerAnimControl->SetAnimation("mixing", 0)
                .SetLoop(false)
                .PlaySound(false)
                .SetOnComplete([self](engine::TrackEntry&) {
                    if (!self) return;
                    if (CatController* cat = CatController::instance()) cat->PlayGameWonAnimation();
                    self->FillGlass();
                });
        });
}

void TransitionController::FillGlass() {
    engine::log::Info("Fill glass!");
    Glass* glass = glassFillCount < int(glasses.size()) ? glasses[std::size_t(glassFillCount)].get() : nullptr;
    // The glass object is hidden while "juiceRunning" plays, and that animation's completion shows
    // it again.
    if (glass) glass->object().SetActive(false);
    if (!juicerAnimControl) {
        AfterGlassFill();
        return;
    }
    engine::Ref<TransitionController> self(this);
    // Tinted before the animation starts, so the juice runs in the level's colour from the
    // beginning.
    juicerAnimControl->SetColor(juiceColor, kTintedSlots);
    juicerAnimControl->SetAnimation("juiceRunning", 0, true)
        .SetLoop(false)
        .PlaySound(false)
        .SetOnComplete([self](engine::TrackEntry&) {
            if (!self) return;
            Glass* glass = self->glassFillCount < int(self->glasses.size())
                               ? self->glasses[std::size_t(self->glassFillCount)].get()
                               : nullptr;
            if (glass) glass->object().SetActive(true);
            if (self->juicerAnimControl) self->juicerAnimControl->SetAnimation("idle", 0).SetLoop(true);
            self->AfterGlassFill();
        });
}

void TransitionController::AfterGlassFill() {
    Glass* glass = glassFillCount < int(glasses.size()) ? glasses[std::size_t(glassFillCount)].get() : nullptr;
    if (glass) {
        glass->Fill(juiceColor);
        // The filled glass travels back on its own; the manager is told in this same call, not
        // when the glass arrives glassMoveDuration later.
        MoveGlass(*glass, prevGlassPos, nullptr);
    }
    // The manager is told even when there was no glass to fill.
    if (LevelManager* manager = LevelManager::instance()) manager->OnJuicerSequenceFinished();
}

}  // namespace MiniGames::FindMissingObjects
