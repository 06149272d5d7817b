/*
 * Runs the framework's services from one component that outlives scene loads. The first root to
 * wake claims the static instance and starts the services, and the later engine callbacks check
 * that claim before they pass anything on. The ad services are reached through links that may be
 * unset, in which case their steps are skipped.
 */
#include "framework/root/norvale.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "framework/analytics/google_analytics.hpp"
#include "framework/config/ab_testing.hpp"
#include "framework/config/app_config.hpp"
#include "framework/config/framework_links.hpp"
#include "framework/config/system_info.hpp"
#include "framework/core/system_utils.hpp"
#include "framework/debug_service/sdk_debug.hpp"
#include "framework/persistence/saved_data.hpp"

namespace Norvale {
namespace {
constexpr const char* LOADER_PAGE = "Loader";

// Looks at immediate children only and takes the first match. Null when there is none, which
// SetOverlay accepts.
engine::Object* DirectChild(engine::Object& parent, std::string_view name) {
    for (engine::Transform* child : parent.transform().children())
        if (child->object().name() == name) return &child->object();
    return nullptr;
}
}  // namespace

engine::Ref<Norvale> Norvale::instance;
engine::Ref<engine::Object> Norvale::adOverlay;

void Norvale::SetOverlay(bool _active) {
    if (!adOverlay) return;
    if (adOverlay->activeSelf() != _active) adOverlay->SetActive(_active);
}

void Norvale::Awake() {
    // Leaves before the statics are touched, so the instance and the overlay stay those of the
    // first root.
    if (instance) {
        engine::Engine::Current().DestroyImmediate(object());
        return;
    }
    adOverlay = DirectChild(object(), AD_OVERLAY_NAME);
    SetOverlay(false);
    instance = this;
    engine::Engine::Current().DontDestroyOnLoad(object());
    StartServices();
}

void Norvale::StartServices() {
    AdServicesLink& ads = Links().ad_services;
    engine::log::Info("Bundle ID: {}, platform: {}, package version: {}", SystemUtils::GetBundleID(),
                      SystemInfo::RUNNING_PLATFORM, AppConfig::PACKAGE_VERSION);
    SavedData::Init();
    AppConfig::Init();
    ABTesting::Init();
    if (ads.init) ads.init();
    GoogleAnalytics::Init();
    fps_tracker = std::make_unique<FPSTracker>();
    fps_tracker->Init();
    GoogleAnalytics::TrackPageview(LOADER_PAGE);
    Utils::Debug::SDKDebug::InitDebugService(Utils::Debug::SDKDebug::ServiceName::StatsTracker);
}

void Norvale::Update() {
    // Only the claiming root goes on. It has run StartServices, which makes the fps_tracker used
    // below.
    if (instance.get() != this) return;
    AdServicesLink& ads = Links().ad_services;
    SavedData::Update();
    AppConfig::Update();
    ABTesting::Update();
    if (ads.update) ads.update();
    GoogleAnalytics::Update();
    fps_tracker->Update();
    // Asked after the ads' own update, so the overlay follows this frame's state. With no link set
    // the overlay is hidden.
    SetOverlay(ads.showing_ad && ads.showing_ad());
}

void Norvale::OnApplicationQuit() {
    if (instance.get() != this) return;
    SavedData::OnApplicationQuit();
}

void Norvale::OnApplicationPause(bool paused) {
    if (instance.get() != this) return;
    AdServicesLink& ads = Links().ad_services;
    if (ads.on_application_pause) ads.on_application_pause(paused);
}

}  // namespace Norvale
