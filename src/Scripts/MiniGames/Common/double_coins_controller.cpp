/*
 * Pays a level's reward once more after a rewarded ad and counts the shown number up to double.
 * For each showing `Initialize` rearms the button and `SetCurrentReward` supplies the amount; a
 * click then leads, through the ad or directly, to `AfterAdMethod`. That method pays the wallet
 * first and starts `PlayAnimation` afterwards, so the money does not depend on the animation
 * finishing. Two flags, one for an open ad and one for a reward already doubled, keep repeated
 * clicks and answers from paying again.
 */
#include "Scripts/MiniGames/Common/double_coins_controller.hpp"

#include "Scripts/MiniGames/Common/particle_burst.hpp"
#include "ads/ad_location.hpp"
#include "ads/panels/no_ads_panel.hpp"
#include "economy/player_controller.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/text.hpp"
#include "framework/logging/log.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <glm/common.hpp>

#include <string>

void DoubleCoinsController::Awake() {
    Initialize();
}

// Leaves `currentReward` alone, so the caller has to set the new amount for each showing.
void DoubleCoinsController::Initialize() {
    adPending_ = false;
    doubled_ = false;
    SetToDoubleCoinsBar();
}

void DoubleCoinsController::SetToDefaultBar() {
    Layout(false);
}

void DoubleCoinsController::SetToDoubleCoinsBar() {
    Layout(true);
}

void DoubleCoinsController::Layout(bool withButton) {
    if (buttonGO) buttonGO->SetActive(withButton);
    if (coinsContainer) {
        // Only x changes between the two layouts; y and z stay as the scene has them.
        float x = withButton ? coinsContainerWithDoubleCoinsPos.x : coinsContainerDefaultPos.x;
        // An element of the interface is placed by its layout, anything else by its transform.
        if (auto* rect = coinsContainer->GetComponent<engine::RectTransform>()) {
            rect->anchoredPosition.x = x;
        } else {
            glm::vec3 at = coinsContainer->transform().localPosition();
            at.x = x;
            coinsContainer->transform().SetLocalPosition(at);
        }
    }
    if (!coinsBar) return;
    coinsBar->sizeDelta.x = withButton ? coinsBarWithDoubleCoinsWidth : coinsBarDefaultWidth;
    coinsBar->anchoredPosition.x = withButton ? coinsBarWithDoubleCoinsXPos : coinsBarDefaultXPos;
}

void DoubleCoinsController::SetCurrentReward(int rewardAmount) {
    currentReward = rewardAmount;
    if (coinsEarnedText) coinsEarnedText->text = std::to_string(rewardAmount);
}

void DoubleCoinsController::OnWatchAdClicked() {
    // Zero stands for "not set", so a reward of 0 cannot be doubled.
    if (currentReward == 0) {
        Log::Error("Reward was not set yet... double coins unavailable", &object());
        return;
    }
    if (adPending_ || doubled_) return;
    // With rewarded ads switched off the player gets the doubling without watching anything.
    if (!GameManager::showRewarded) {
        AfterAdMethod(true);
        return;
    }
    // The ad may answer after this component is gone, so the callback goes through a checked
    // reference.
    engine::Ref<DoubleCoinsController> self(this);
    // Without an ad the scene's no-ads panel tells the player, and the button stays for a later try.
    adPending_ =
        NoAdsPanel::ShowRewardedAd(Norvale::AdLocation::KEYWORD_DOUBLE_COINS.keyword(), [self](bool completed) {
            if (self) self->AfterAdMethod(completed);
        });
    if (!adPending_) Log::Message("No ads available");
}

void DoubleCoinsController::AfterAdMethod(bool completed) {
    // Cleared whatever the outcome, so an interrupted ad leaves the button usable for another try.
    adPending_ = false;
    if (!completed) {
        Log::Message("Ad was interrupted");
        return;
    }
    if (doubled_) return;
    // Set before the event and the payment, so a listener that calls back in here cannot pay
    // twice.
    doubled_ = true;
    Log::Message("Ad watched till the end");
    GoogleEventsManager::SendCustomEvent(
        "Ads", "Rewarded", std::string(PrefixName(sceneNameEventPrefix)) + "_double_coins", currentReward);
    // Listeners run before the wallet is paid and before the bar changes its layout.
    afterAdEvent.Emit();
    if (PlayerController* wallet = PlayerController::instance()) wallet->IncreaseMoney(currentReward, false);
    PlayAnimation();
}

void DoubleCoinsController::PlayAnimation() {
    SetToDefaultBar();
    if (Sounds::SoundsController* sounds = Sounds::SoundsController::instance()) sounds->PlayOneShot(COINS_SOUND);
    engine::Ref<DoubleCoinsController> self(this);
    // Copied so that a new `currentReward` set during the count does not alter the running
    // animation.
    int reward = currentReward;
    // The highest number shown so far, shared by all steps of the tween. A step that does not
    // raise the whole number asks for no pulse.
    auto lastShown = std::make_shared<int>(0);
    engine::tween::Value(*this, 0.0f, 1.0f, ANIMATION_DURATION, [self, reward, lastShown](float v) {
        if (!self) return;
        // Runs from the reward to twice the reward, cut to whole coins: for 50 it shows 75 at v =
        // 0.5 and 100 at the end.
        int shown = int(glm::mix(float(reward), float(2 * reward), v));
        if (self->coinsEarnedText) self->coinsEarnedText->text = std::to_string(shown);
        if (shown <= *lastShown) return;
        *lastShown = shown;
        self->AnimateCoinGain(PULSE_DURATION, PULSE_SCALE);
    }).OnComplete([] {
        // The wallet was paid without its own count; its counter catches up once the bar has counted.
        if (PlayerController* wallet = PlayerController::instance()) wallet->ShowMoney();
    });
}

void DoubleCoinsController::AnimateCoinGain(float duration, float scaleRatio) {
    // Steps arrive faster than a pulse lasts, so requests during a pulse are dropped. This also
    // means the scale read below is the coin's resting size; read in mid-pulse it would make the
    // coin grow for good.
    if (!coinVisual || engine::tween::IsTweening(*coinVisual)) return;
    if (coinsParticles)
        MiniGames::PlayBurst(*coinsParticles, coinsParticlesContainer ? &coinsParticlesContainer->transform()
                                                                      : coinsParticles->transform().parent());
    engine::Transform& coin = coinVisual->transform();
    glm::vec3 scale = coin.localScale();
    engine::Ref<engine::Object> visual = coinVisual;
    // Half the time goes to growing and half to shrinking back, so a pulse of 1/3 second takes 1/6
    // each way.
    engine::tween::Scale(coin, scale * scaleRatio, duration / 2).OnComplete([visual, scale, duration] {
        if (visual) engine::tween::Scale(visual->transform(), scale, duration / 2);
    });
}

std::string_view DoubleCoinsController::PrefixName(SceneNameEventPrefix prefix) {
    switch (prefix) {
        case SceneNameEventPrefix::runner:
            return "runner";
        case SceneNameEventPrefix::match2:
            return "match2";
        case SceneNameEventPrefix::bubble_shooter:
            return "bubble_shooter";
        case SceneNameEventPrefix::trash_panda:
            return "trash_panda";
        case SceneNameEventPrefix::jumper:
            return "jumper";
    }
    return "";
}
