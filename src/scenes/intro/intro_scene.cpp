/*
 * Builds the opening scene by creating named objects one after another and adding a component to
 * each, while helpers place the ads, the wipe, the loader and the console. Two things reach beyond
 * their own step: the framework's root object, made early and needed again for the console at the
 * end, and a static callback on the data handler, which stays set after the build has returned.
 * The link settings are put together on their own and handed over once their component exists.
 */
#include "scenes/intro/intro_scene.hpp"

#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "framework/analytics/firebase_wrapper.hpp"
#include "framework/analytics/singular_wrapper.hpp"
#include "framework/deeplinks/deep_linking_manager.hpp"
#include "framework/native/norva_tools.hpp"
#include "framework/persistence/file_wrapper.hpp"
#include "framework/root/norvale.hpp"
#include "platform/sdk/attribution_sdk.hpp"
#include "scenes/prefabs/saving_failed_notice.hpp"
#include "shell/game/data_handler.hpp"
#include "shell/game/game_manager.hpp"

namespace scenes {
namespace {
// The phone build's platform; links are only routed for it.
constexpr const char* kLinkPlatform = "android";

Norvale::DeepLinking::DeepLinkConfigObject DeepLinkConfig() {
    Norvale::DeepLinking::DeepLinkConfigObject config;
    Norvale::DeepLinking::DeepLinkConfigObject::PlatformDeepLinkData android;
    android.enabled = true;
    android.platform = kLinkPlatform;
    config.platform_deep_link_data.push_back(std::move(android));
    return config;
}
}  // namespace

void BuildIntroScene(engine::Scene& scene) {
    scene.Create("DataHandler").AddComponent<DataHandler>();
    // The lambda captures nothing and looks up the active scene when it is called, so the notice
    // appears in whatever scene is running then. Capturing the scene passed in here would tie it
    // to the intro.
    DataHandler::showSavingFailed = [] { prefabs::ShowSavingFailedNotice(engine::Engine::Current().activeScene()); };
    engine::Object& root = Norvale::PlaceFrameworkObjects(scene);
    PlaceIntroAds(scene);
    scene.Create(kNativeToolsObject).AddComponent<Norvale::NorvaTools>();
    scene.Create("FileWrapper").AddComponent<Norvale::FileWrapper>();
    scene.Create("FirebaseWrapper").AddComponent<Norvale::FirebaseWrapper>();
    scene.Create("SingularSDKObject").AddComponent<platform::sdk::AttributionSdk>();
    scene.Create("SingularWrapper").AddComponent<Norvale::SingularWrapper>();
    engine::Object& links = scene.Create("DeepLinkingManager");
    // The settings are assigned after AddComponent has returned, so code that runs while the
    // component is being added can't see them yet.
    links.AddComponent<Norvale::DeepLinking::DeepLinkingManager>().deep_link_config = DeepLinkConfig();
    scene.Create("IntroSceneController").AddComponent<Norvale::IntroSceneController>();
    PlaceSceneWipe(scene);
    scene.Create("GameManager").AddComponent<GameManager>();
    PlaceIntroLoader(scene);
    // Last: making its hidden parts wakes what was built before them, and the root must have its ad client by then.
    PlaceIntroConsole(root);
}

}  // namespace scenes
