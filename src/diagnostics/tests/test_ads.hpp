// A pretend ad network for trying the ad flow without any outside service: it reports every interstitial,
// interstitial video and rewarded video loaded at once and "shows" one by opening a full-screen screen that names the
// ad type and placement, which the tester closes as watched to the end or not. The network's id is 100; nothing
// registers it unless the ad services are asked to set it up (the console's "testads" command), which needs the test
// screen's controller to exist.
#pragma once

#include "ads/ad_service.hpp"
#include "engine/core/component.hpp"

#include <functional>
#include <memory>
#include <string>

namespace engine {
class Object;
class Text;
}  // namespace engine

namespace Norvale {

class TestAdsWrapper : public AdService, public std::enable_shared_from_this<TestAdsWrapper> {
public:
    static constexpr int TRIES_LIMIT = 5;
    static constexpr const char* UNDEFINED = "undefined";

    int tries_counter = 0;
    bool try_show_ad = false;

    TestAdsWrapper();
    static AppConfigAdNetwork GetAdnetworkParameters();
    // Lets the ad services make the network when they are asked to set it up (the controller does it as it wakes).
    static void InstallAdapter();
    // Installs the adapter and sets the network up with its units; the test screen needs a TestAdsController.
    static std::shared_ptr<TestAdsWrapper> Register();

    void Init() override;
    bool LoadAd(const std::shared_ptr<AdData>& _ad, const std::optional<AdPreferences>& _ad_load_preferences) override;
    bool ShowAd(const std::shared_ptr<AdData>& _ad) override;
    // No show lock: a test ad stays until a button closes it.
    void Update() override;
    void EventAdClosed(bool _completed);

    static bool Serves(std::string_view _type);

private:
    void TryShowAd();
};

}  // namespace Norvale

// The labels of the test screen.
class TestAdsReferences : public engine::Component {
public:
    engine::Ref<engine::Text> textAdLocationName;
    engine::Ref<engine::Text> textAdTypeName;
};

namespace Norvale {

class TestAdsController : public engine::Component {
public:
    static engine::Ref<TestAdsController> instance;

    engine::Ref<engine::Object> test_ad_template;
    engine::Ref<TestAdsReferences> testAdsReferences;
    std::function<void(bool)> close_callback;

    void ShowAd(const std::string& _ad_type, const std::string& _ad_location);
    void CloseAd(bool _completed);
    void SetCloseCallback(std::function<void(bool)> _close_callback) { close_callback = std::move(_close_callback); }

    void Awake() override;
    void OnDestroy() override;
};

// Put on the test screen's two buttons: closes the ad as watched, or not.
class TestAdsEvents : public engine::Component {
public:
    bool completes = false;
    void CloseCompleted();
    void CloseNotCompleted();
    void Awake() override;
};

}  // namespace Norvale
