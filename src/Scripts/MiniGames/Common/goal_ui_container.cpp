/*
 * Runs one goal counter through a level: `PrepareForLevel` resets it, `SetAmountText` counts to
 * each new amount and `GoalCompleted` swaps the number for the checkmark. Number changes share one
 * tween, kept in `countId_`, and a new count cancels the one before it. The picture's resting
 * scale is taken once in `Awake`, and pulses and resets return to it.
 */
#include "Scripts/MiniGames/Common/goal_ui_container.hpp"

#include "Scripts/MiniGames/Common/particle_burst.hpp"

#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/text.hpp"
#include "shell/hud/popup.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <glm/common.hpp>

#include <string>

void GoalUIContainer::Awake() {
    popup = object().GetComponent<Popup>();
    if (engine::Transform* found = transform().Find(OUTLINE_NAME)) outline = found->object();
    if (thumbnail) thumbnailScale_ = thumbnail->transform().localScale();
}

void GoalUIContainer::PrepareForLevel() {
    object().SetActive(true);
    if (amountObject) amountObject->SetActive(true);
    if (checkmark) checkmark->object().SetActive(false);
    goalCompleted = false;
    // A count left over from the last level would otherwise keep writing its numbers into the
    // text.
    engine::tween::Cancel(countId_);
    transform().SetLocalScale(glm::vec3(0.0f));
    if (popup) popup->ScaleUp();
    // Zero also tells `SetAmountText` that the next amount is the level's first.
    previousGoalAmount = 0;
    if (thumbnail) {
        // The last level may have left the picture in mid-pulse or faded to 0.6, so its tweens are
        // stopped before scale and colour are put back.
        engine::tween::Cancel(thumbnail->object());
        thumbnail->transform().SetLocalScale(thumbnailScale_);
        thumbnail->color = engine::Color::White();
    }
    if (outline) outline->SetActive(true);
}

void GoalUIContainer::SetThumbnailSprite(const engine::Sprite* _sprite) {
    if (thumbnail && thumbnail->sprite != _sprite) thumbnail->sprite = _sprite;
}

void GoalUIContainer::SetAmountText(int _amount) {
    // The same amount again causes neither a count nor a pulse.
    if (_amount == previousGoalAmount) return;
    int from = previousGoalAmount;
    float delay = 0.0f;
    if (from != 0) {
        PulsateThumbnailOnce(nullptr);
    } else {
        // The first count of a level runs up once the counter has popped up.
        if (goalAmountText) goalAmountText->text = std::to_string(0);
        delay = popup ? popup->GetDelay() : 0.0f;
    }
    // Stored at once, not when the count ends. Going from 12 to 9 and quickly on to 7, the second
    // count starts at 9 even if the text still reads 10.
    previousGoalAmount = _amount;
    CountTo(from, _amount, delay);
}

void GoalUIContainer::CountTo(int _from, int _to, float _delay) {
    engine::tween::Cancel(countId_);
    engine::Ref<engine::Text> text = goalAmountText;
    // The value is cut to a whole number: from 10 to 7 the halfway point 8.5 shows as 8.
    countId_ = engine::tween::Value(*this, 0.0f, 1.0f, SCORE_CHANGE_DURATION, [text, _from, _to](float v) {
                   if (text) text->text = std::to_string(int(glm::mix(float(_from), float(_to), v)));
               }).Delay(_delay);
}

void GoalUIContainer::GoalCompleted() {
    // Burst, sound and pulse play once per level, however often the goal is reported done.
    if (goalCompleted) return;
    goalCompleted = true;
    // A count still running would write a number back into the text cleared below.
    engine::tween::Cancel(countId_);
    if (amountObject) amountObject->SetActive(false);
    if (checkmark) checkmark->object().SetActive(true);
    if (goalAmountText) goalAmountText->text.clear();
    engine::Ref<GoalUIContainer> self(this);
    // The fade waits for both halves of the pulse, about 0.4 seconds.
    PulsateThumbnailOnce([self] {
        if (self) self->FadeThumbnailOut();
    });
    Burst();
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(DONE_SOUND);
    DisableOutline();
}

void GoalUIContainer::Burst() {
    if (particles) MiniGames::PlayBurst(*particles, &transform());
}

const engine::Sprite* GoalUIContainer::GetGoalSprite() const {
    return thumbnail ? thumbnail->sprite : nullptr;
}

void GoalUIContainer::DisableOutline() {
    if (outline) outline->SetActive(false);
}

void GoalUIContainer::PulsateThumbnailOnce(std::function<void()> _onComplete) {
    // Without a picture the callback is not called either.
    if (!thumbnail) return;
    engine::Transform& picture = thumbnail->transform();
    // Uses the stored scale, not the current one, so a pulse that starts during another does not
    // add to its size.
    glm::vec3 scale = thumbnailScale_;
    engine::Ref<engine::Image> image = thumbnail;
    engine::tween::Scale(picture, scale * PULSE_SCALE, PULSE_HALF_DURATION)
        .OnComplete([image, scale, done = std::move(_onComplete)] {
            if (!image) return;
            engine::tween::Scale(image->transform(), scale, PULSE_HALF_DURATION).OnComplete([done] {
                if (done) done();
            });
        });
}

void GoalUIContainer::FadeThumbnailOut() {
    if (!thumbnail) return;
    engine::Ref<engine::Image> image = thumbnail;
    // Fades from whatever alpha the picture has now, and the colour itself stays.
    // `PrepareForLevel` undoes it.
    engine::tween::To(
        thumbnail->object(), [image] { return image ? image->color.a : 0.0f; },
        [image](float a) {
            if (image) image->color.a = a;
        },
        FADED_ALPHA, ANIM_DURATION);
}
