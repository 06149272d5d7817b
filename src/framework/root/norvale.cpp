#include "framework/root/norvale.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/log.hpp"
#include "framework/config/ab_testing.hpp"
#include "framework/config/app_config.hpp"
#include "framework/config/framework_links.hpp"
#include "framework/config/system_info.hpp"
#include "framework/core/system_utils.hpp"
#include "framework/debug_service/sdk_debug.hpp"

namespace Norvale {
namespace {
constexpr const char* LOADER_PAGE = "Loader";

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
    FrameworkLinks& links = Links();
    engine::log::Info("Bundle ID: {}, platform: {}, package version: {}", SystemUtils::GetBundleID(),
                      SystemInfo::RUNNING_PLATFORM, AppConfig::PACKAGE_VERSION);
    CallLink(links.store.init);
    AppConfig::Init();
    ABTesting::Init();
    CallLink(links.ad_services.init);
    CallLink(links.analytics.init);
    fps_tracker = std::make_unique<FPSTracker>();
    fps_tracker->Init();
    CallLink(links.analytics.track_pageview, std::string(LOADER_PAGE));
    Utils::Debug::SDKDebug::InitDebugService(Utils::Debug::SDKDebug::ServiceName::StatsTracker);
}

void Norvale::Update() {
    if (instance.get() != this) return;
    FrameworkLinks& links = Links();
    CallLink(links.store.update);
    AppConfig::Update();
    ABTesting::Update();
    CallLink(links.ad_services.update);
    CallLink(links.analytics.update);
    fps_tracker->Update();
    SetOverlay(CallLink(links.ad_services.showing_ad, false));
}

void Norvale::OnApplicationQuit() {
    if (instance.get() != this) return;
    CallLink(Links().store.save, false);
}

void Norvale::OnApplicationPause(bool paused) {
    if (instance.get() != this) return;
    CallLink(Links().ad_services.on_application_pause, paused);
}

}  // namespace Norvale
