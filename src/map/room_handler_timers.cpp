// A house's build timer and its skip: the timer's text and bar, the skip pop-up's before and after pictures, the
// rewarded ad that takes time off, and time taken off from outside (the map's time away, the developer hooks).
#include "ads/ad_location.hpp"
#include "ads/panels/no_ads_panel.hpp"
#include "engine/core/object.hpp"
#include "engine/core/transform.hpp"
#include "engine/ui/image.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"
#include "framework/logging/log.hpp"
#include "map/room_handler.hpp"
#include "shell/animation/animations_controller_ui.hpp"
#include "shell/game/game_manager.hpp"
#include "shell/game/google_events_manager.hpp"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace {
constexpr int kSecondsPerHour = 3600;
constexpr int kHoursPerDay = 24;
constexpr int kSecondsPerMinute = 60;

void SetFill(const engine::Ref<engine::Image>& _image, float _amount) {
    if (_image) _image->fillAmount = _amount;
}

void SetText(const engine::Ref<engine::Text>& _text, const std::string& _value) {
    if (_text) _text->text = _value;
}
}  // namespace

std::string RoomHandler::FormTimerString(float _seconds) {
    long total = static_cast<long>(std::floor(std::max(0.0f, _seconds)));
    // Whole days are dropped: the timer shows the hour of the day, the minutes and the seconds.
    long hours = total / kSecondsPerHour % kHoursPerDay;
    long minutes = total % kSecondsPerHour / kSecondsPerMinute;
    long seconds = total % kSecondsPerMinute;
    if (hours == 0) return fmt::format("{:02}:{:02}", minutes, seconds);
    return fmt::format("{:02}:{:02}:{:02}", hours, minutes, seconds);
}

void RoomHandler::UpdateTimers() {
    float fullTime = buildTime > 0 ? buildTime : 1.0f;
    SetText(timerText, FormTimerString(std::max(0.0f, buildTimeLeft)));
    SetFill(timerBarImage, 1.0f - buildTimeLeft / fullTime);
    if (!updateSkipPanelTimers) return;
    float after = std::max(0.0f, buildTimeLeft - timeReduceForAd);
    SetFill(skipTimeBarBeforeImage, 1.0f - buildTimeLeft / fullTime);
    SetFill(skipTimeBarAfterImage, 1.0f - after / fullTime);
    SetText(skipTimeBeforeText, FormTimerString(std::max(0.0f, buildTimeLeft)));
    SetText(skipTimeAfterText, FormTimerString(after));
    if (!skipTimeAfterText) return;
    if (engine::Transform* parent = skipTimeAfterText->transform().parent()) {
        bool shown = after > 0;
        if (parent->object().activeSelf() != shown) parent->object().SetActive(shown);
    }
}

void RoomHandler::PrepareSkipPopup() {
    if (skipTimePopup) {
        bool finishedAfter = buildTimeLeft - timeReduceForAd < 0;
        for (AnimationsControllerUI* picture : skipTimePopup->GetComponentsInChildren<AnimationsControllerUI>(true)) {
            engine::Transform* parent = picture->transform().parent();
            bool after = parent && parent->object().name() == AFTER_PICTURE_PARENT;
            std::string wanted = finishedAfter && after ? houseSkin : ConstructionSkin();
            if (picture->GetCurrentSkinName() == wanted) continue;
            picture->SetSkin(wanted);
            picture->SetAnimation("building", 0, true).SetLoop();
        }
    }
    updateSkipPanelTimers = true;
    UpdateTimers();
    if (!skipTimeButton) return;
    skipTimeButton->onClick.DisconnectAll();
    engine::Ref<RoomHandler> self(this);
    skipTimeButton->onClick.Connect(engine::Ref<RoomHandler>(this), [self] {
        if (!self) return;
        self->ReduceBuildTimeForAd();
        if (self->skipTimePopup) self->skipTimePopup->SetActive(false);
        self->updateSkipPanelTimers = false;
    });
}

void RoomHandler::ReduceBuildTimeForAd() {
    if (!GameManager::showRewarded) {
        ReduceBuildTimeAfterAd(true);
        return;
    }
    engine::Ref<RoomHandler> self(this);
    auto callback = [self](bool _completed) {
        if (self) self->ReduceBuildTimeAfterAd(_completed);
    };
    if (NoAdsPanel::ShowRewardedAd(Norvale::AdLocation::KEYWORD_TIMED_GIFT.keyword(), callback))
        GameManager::SetPauseTime();
    else
        Log::Message("No ads available");
}

void RoomHandler::ReduceBuildTimeAfterAd(bool _completed) {
    // The ad's own time counts once, here; with no ad shown there is no pause time and nothing more comes off. The
    // build counts only while building, like every other reduction.
    ReduceBuildTime(static_cast<float>(GameManager::TakeSecondsSincePause()));
    if (!_completed) {
        Log::Message("Ad was interrupted");
        return;
    }
    Log::Message("Ad watched till the end");
    ReduceBuildTime(timeReduceForAd);
    GoogleEventsManager::SendCustomEvent("Ads", "Rewarded", fmt::format("reduce_{}_build_time", RoomName(room)),
                                         GoogleEventsManager::PlayTimeSeconds());
}

void RoomHandler::ReduceBuildTime(float _seconds) {
    if (room == RoomsEnum::CatsRoom || !IsBuilding()) return;
    buildTimeLeft -= _seconds;
    CheckIfFinishedBuilding();
    UpdateTimers();
}
