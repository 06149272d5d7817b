// A HUD panel that springs open from nothing when it is enabled, dims the game behind it (sharing the dimming with
// other open popups) and fades its contents in; `CloseWithScale` shrinks it away.
#pragma once

#include "engine/core/component.hpp"
#include "engine/core/signal.hpp"
#include "engine/tween/tween.hpp"
#include "engine/ui/canvas_group.hpp"

#include <glm/vec3.hpp>

#include <vector>

class PopupPanel : public engine::Component {
public:
    engine::Ref<engine::CanvasGroup> fade;
    bool removeFadeOnDisable = false;
    bool persistentFade = false;
    float scaleDuration = 0.65f;
    float bgFadeDuration = 0.65f;
    engine::Signal<> onStartOpenEvent;
    engine::Signal<> onOpenEvent;
    engine::Signal<> onCloseEvent;
    float fadeInCanvasGroupDuration = 0.3f;
    bool disableInteractibleBeforeFade = true;
    engine::Ease curveType = engine::Ease::OutQuart;
    std::vector<engine::Ref<engine::CanvasGroup>> fadeInCanvasGroups;
    glm::vec3 initialScale{1.0f};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void CloseWithScale();
    bool HasFade() const { return static_cast<bool>(fade); }
    bool HasPersistentFade() const { return persistentFade; }
};
