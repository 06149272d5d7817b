/*
 * Looks up the timing and label for a level's difficulty, and drives two views of one chef: a
 * figure by the table and a UI figure that slides into and out of the box. One-shot reactions play
 * on track 0 and return to the idle from their completion callbacks, while the looks set at the
 * start loop on higher tracks. Hiding the UI figure also resets the table figure, so the two are
 * back in step when the slide ends. Callbacks hold references that are tested before use, since
 * the chef may be gone by then.
 */
#include "Scripts/MiniGames/FindMissingObjects/difficulty.hpp"

#include "Scripts/MiniGames/FindMissingObjects/level_manager.hpp"
#include "engine/core/object.hpp"
#include "engine/core/random.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/animation/animations_controller_ui.hpp"

#include <fmt/format.h>

namespace MiniGames::FindMissingObjects {
namespace {
constexpr const char* ADULT_POSE = "06age";
constexpr const char* ADULT_CLOTHES = "07ageDiaperPacifier";
constexpr int ADULT_TRACK = 6;
// The inside cat's places are UI places: its anchored position moves between them.
glm::vec2 PlaceOf(const engine::Ref<engine::Object>& marker) {
    // A missing marker counts as the origin, and one without a UI rectangle gives its local
    // position instead.
    if (!marker) return glm::vec2(0.0f);
    if (auto* rect = marker->GetComponent<engine::RectTransform>()) return rect->anchoredPosition;
    return glm::vec2(marker->transform().localPosition());
}

// The object needs a `RectTransform`: without one nothing moves and `done` is not called. The
// slide starts from wherever the object is now and ignores the time scale, so it still runs while
// the game's time is stopped.
void MoveUI(engine::Object& object, glm::vec2 to, float seconds, std::function<void()> done) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    if (!rect) return;
    engine::Ref<engine::RectTransform> held(rect);
    auto tween = engine::tween::Value(object, rect->anchoredPosition, to, seconds, [held](glm::vec2 at) {
                     if (held) held->anchoredPosition = at;
                 }).IgnoreTimeScale();
    if (done) tween.OnComplete(std::move(done));
}
}  // namespace

Difficulty DifficultyController::GetLevelDifficulty(int levelIndex) const {
    return LevelDifficultyOf(difficultyList, levelIndex);
}

DifficultyParams DifficultyController::GetDifficultyParams(int levelIndex) {
    // The tutorial level returns before the label is touched, so the difficulty text keeps what it
    // showed.
    if (levelIndex == 0) return tutorialDifficulty;
    Difficulty difficulty = GetLevelDifficulty(levelIndex);
    if (levelDifficultyText) levelDifficultyText->text = DifficultyName(difficulty);
    for (const DifficultyParams& params : difficultyParams)
        if (params.difficulty == difficulty) return params;
    // A difficulty with no entry yields the defaults: Easy, with all three times at zero.
    return {};
}

// The range's upper end is exclusive, hence the added one: a name with 1 and 2 gets either "1" or
// "2" appended.
std::string CatController::ApplyRandomIndex(const std::string& name, int lowest, int highest) {
    return fmt::format("{}{}", name, engine::random::Range(lowest, highest + 1));
}

void CatController::Awake() {
    MonoSingleton::Awake();
    if (catUI) catUI->SetActive(false);
}

void CatController::Start() {
    if (animControl) {
        // The looks sit on tracks 6 and 7, apart from track 0, so the reactions and idles that
        // replace each other there leave them on.
        animControl->SetAnimation(ADULT_POSE, ADULT_TRACK).SetLoop(true);
        animControl->SetAnimation(ADULT_CLOTHES, ADULT_TRACK + 1).SetLoop(true);
    }
    if (animControlUI) {
        animControlUI->SetAnimation(ADULT_POSE, ADULT_TRACK).SetLoop();
        animControlUI->SetAnimation(ADULT_CLOTHES, ADULT_TRACK + 1).SetLoop();
    }
}

// Plays once on the UI chef, then puts the looping idle back; without that the chef would have no
// animation to follow the reaction.
void CatController::PlayUI(const std::string& name) {
    if (!animControlUI) return;
    engine::Ref<CatController> self(this);
    animControlUI->SetAnimation(name, 0).SetOnComplete([self](engine::TrackEntry&) {
        if (self && self->animControlUI) self->animControlUI->SetAnimation(DEFAULT_ANIM_UI, 0).SetLoop();
    });
}

void CatController::ShowInsideBox() {
    LevelManager* manager = LevelManager::instance();
    if ((manager && manager->isPaused) || !catUI) return;
    catUI->SetActive(true);
    // The start place must be set before `MoveUI`, which reads the current position as the
    // beginning of the slide. The cancel stops an unfinished slide from pulling the figure the
    // other way.
    if (auto* rect = catUI->GetComponent<engine::RectTransform>()) rect->anchoredPosition = PlaceOf(initialBoxPos);
    engine::tween::Cancel(*catUI);
    MoveUI(*catUI, PlaceOf(targetBoxPos), moveSpeedInBox, nullptr);
}

// The figure stays active until it has reached the start place; only then is it switched off and
// the table chef reset. A zero or short `duration` changes the speed, not this order.
void CatController::HideFromBox(float duration) {
    if (!catUI) return;
    engine::tween::Cancel(*catUI);
    engine::Ref<CatController> self(this);
    MoveUI(*catUI, PlaceOf(initialBoxPos), duration, [self] {
        if (!self) return;
        if (self->animControlUI) self->animControlUI->SetAnimation(DEFAULT_ANIM_UI, 0).SetLoop();
        if (self->catUI) self->catUI->SetActive(false);
        self->ResetGameAreaPetParams();
    });
}

void CatController::ResetGameAreaPetParams() {
    // Cleared here as well as in the angry animation's callback, so a reaction replaced by this
    // idle cannot block the next one.
    reactingToSteal = false;
    if (animControl) animControl->SetAnimation(DEFAULT_ANIM, 0, true).SetLoop(true);
}

void CatController::ReactToCorrectClick() {
    PlayUI(ApplyRandomIndex("adult00minigameChefHappy", 1, 2));
}

void CatController::ReactToWrongClick() {
    PlayUI(ApplyRandomIndex("adult00minigameChefConfused", 1, 2));
}

// While one angry reaction runs, further thefts are ignored rather than restarting it. The flag is
// raised only after the controller is known to exist, because that controller's completion
// callback is what lowers it.
void CatController::ReactToStolenItems() {
    if (reactingToSteal || !animControl) return;
    reactingToSteal = true;
    engine::Ref<CatController> self(this);
    animControl->SetAnimation(ApplyRandomIndex("adult00minigameChefAngry", 1, 2), 0)
        .SetLoop(false)
        .SetOnComplete([self](engine::TrackEntry&) {
            if (!self) return;
            self->reactingToSteal = false;
            if (self->animControl) self->animControl->SetAnimation(DEFAULT_ANIM, 0).SetLoop(true);
        });
}

void CatController::PlayJuicerAnimation() {
    if (!animControl) return;
    engine::Ref<CatController> self(this);
    animControl->SetAnimation("adult00minigameChefStartMix", 0)
        .SetLoop(false)
        .SetOnComplete([self](engine::TrackEntry&) {
            if (self && self->animControl) self->animControl->SetAnimation(DEFAULT_ANIM, 0).SetLoop(true);
        });
}

// Loops with no completion callback, so it goes on until something else is set on track 0.
void CatController::PlayGameWonAnimation() {
    if (animControl) animControl->SetAnimation("adult00minigameChefHappy3", 0).SetLoop(true);
}

// Cancelling first leaves a single tween writing the alpha. The fade begins at `from` whatever the
// current alpha is, so reversing halfway jumps to the full start value.
void CatController::Fade(float from, float to) {
    if (!animControl) return;
    engine::tween::Cancel(animControl->object());
    engine::Ref<AnimationsController> held(animControl);
    engine::tween::Value(animControl->object(), from, to, FADE_SECONDS, [held](float alpha) {
        if (held) held->SetAlpha(alpha);
    }).IgnoreTimeScale();
}

void CatController::FadeOut() {
    Fade(1.0f, 0.0f);
}

void CatController::FadeIn() {
    Fade(0.0f, 1.0f);
}

}  // namespace MiniGames::FindMissingObjects
