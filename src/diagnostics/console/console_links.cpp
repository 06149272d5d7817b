// How the console meets the layers below it: the framework asks whether it is open, the ad services report finished
// ads and privacy changes to the Ads page, and the own ad network adds its page. All of it is plugged in while the
// console lives; the tap area is here too.
#include "ads/ad_reporting.hpp"
#include "ads/norva/norva_ads_wrapper.hpp"
#include "diagnostics/console/console_tabs.hpp"
#include "diagnostics/console/content_ads.hpp"
#include "diagnostics/console/debug_console.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/input/event_system.hpp"
#include "engine/input/input.hpp"
#include "engine/ui/rect_transform.hpp"
#include "engine/ui/selectable.hpp"
#include "framework/config/framework_links.hpp"

namespace Norvale::Utils::Debug::Console {
namespace {
// Makes the page from a resource, adds a copy as a tab and drops the made template with the holder it came in.
bool AddResourceTab(const std::string& _name, const std::string& _resource) {
    if (!DebugConsole::instance || !DebugConsole::loadResource) return false;
    engine::Object* made = DebugConsole::loadResource(_resource);
    if (!made) {
        engine::log::Error("DebugConsole: no resource \"{}\" for the page {}", _resource, _name);
        return false;
    }
    DebugConsole::AddTab(_name, *made);
    engine::Transform* holder = made->transform().parent();
    engine::Engine::Current().DestroyImmediate(holder ? holder->object() : *made);
    return true;
}
// The best hit under the point belongs to a control that takes taps.
bool OnGameButton(glm::vec2 _at) {
    std::vector<engine::RaycastHit> hits = engine::Engine::Current().Get<engine::EventSystem>().RaycastAll(_at);
    return !hits.empty() && hits.front().object && hits.front().object->GetComponentInParent<engine::Selectable>();
}
}  // namespace

void ActionButton::Start() {
    rect_transform = object().GetComponent<engine::RectTransform>();
    Reset();
}

void ActionButton::Update() {
    if (!engine::Input::GetMouseButtonDown(0) || !rect_transform) return;
    glm::vec2 at = engine::Input::mousePosition();
    // A press on one of the game's buttons is that button's, even in the corner: a child tapping the wardrobe button
    // again and again must not bring up the code field.
    if (rect_transform->ContainsScreenPoint(at) && !OnGameButton(at))
        ++actions_couted;
    else
        actions_couted = 0;
}

void DebugConsole::PlugIn() {
    Links().console.is_open = [] { return instance && instance->console_active(); };
    AdConsoleLinks& ads = AdReporting::Console();
    ads.update_last_ad_info = [](const std::string& _network, const std::string& _type, bool _reward) {
        if (instance) instance->UpdateLastAdInfo(_network, _type, _reward);
    };
    ads.update_ads_info = [] {
        if (instance && instance->console && instance->console->content_ads)
            instance->console->content_ads->UpdateInfo();
    };
    ads.add_tab = AddResourceTab;
    NorvaAdsWrapper::debugConsoleExists = [] { return bool(instance); };
    NorvaAdsWrapper::addDebugConsoleTab = [](const std::string& _page, const std::string& _resource) {
        AddResourceTab(_page, _resource);
    };
}

void DebugConsole::Unplug() {
    Links().console.is_open = nullptr;
    AdConsoleLinks& ads = AdReporting::Console();
    ads.update_last_ad_info = nullptr;
    ads.update_ads_info = nullptr;
    ads.add_tab = nullptr;
    NorvaAdsWrapper::debugConsoleExists = nullptr;
    NorvaAdsWrapper::addDebugConsoleTab = nullptr;
}

}  // namespace Norvale::Utils::Debug::Console
