/*
 * Carries a request for a test ad from the ad services to a screen and the tester's answer back.
 * LoadAd fills a slot at once, ShowAd only raises try_show_ad, and a later Update opens the screen
 * through the controller. A button's click reaches CloseAd, and close_callback hands the result to
 * AdCompleted. The network and the screen meet in TestAdsController::instance, so the controller
 * has to be awake before Init runs, or no callback is bound.
 */
#include "diagnostics/tests/test_ads.hpp"

#include "ads/ad_location.hpp"
#include "ads/ad_services.hpp"
#include "engine/core/engine.hpp"
#include "engine/core/object.hpp"
#include "engine/ui/selectable.hpp"
#include "engine/ui/text.hpp"

namespace Norvale {

engine::Ref<TestAdsController> TestAdsController::instance;

TestAdsWrapper::TestAdsWrapper() {
    service_id = SERVICE_TEST_ADS;
}

AppConfigAdNetwork TestAdsWrapper::GetAdnetworkParameters() {
    AppConfigAdNetwork network;
    network.ad_network_id = SERVICE_TEST_ADS;
    network.keyword = "testads";
    network.title = "Test Ads";
    network.settings.enabled = true;
    network.settings.test_mode = 0;
    network.settings.allow_no_comp = true;
    return network;
}

void TestAdsWrapper::InstallAdapter() {
    // The factory gives each new network its parameters before handing it over. Both the
    // controller's Awake and Register come here, and a second call just writes the same entry
    // again.
    AdServices::AdapterRegistry()[AdServices::TEST_ADS_ADAPTER] = [] {
        auto service = std::make_shared<TestAdsWrapper>();
        service->SetData(GetAdnetworkParameters());
        return std::shared_ptr<AdService>(service);
    };
}

std::shared_ptr<TestAdsWrapper> TestAdsWrapper::Register() {
    InstallAdapter();
    AdServices::SetupTestAds();
    // SetupTestAds hands nothing back here, so the network is looked up by its type in the
    // services' list; null means the setup added none.
    for (const auto& service : AdServices::ad_services)
        if (auto found = std::dynamic_pointer_cast<TestAdsWrapper>(service)) return found;
    return nullptr;
}

bool TestAdsWrapper::Serves(std::string_view _type) {
    return _type == "interstitial" || _type == "interstitial_video" || _type == "video";
}

void TestAdsWrapper::Init() {
    if (TestAdsController::instance) {
        // The ad services own the network; a screen closed after they dropped it ends nothing.
        std::weak_ptr<TestAdsWrapper> self = weak_from_this();
        TestAdsController::instance->close_callback = [self](bool _completed) {
            if (auto service = self.lock()) service->EventAdClosed(_completed);
        };
    }
    state = STATE_ENABLED;
}

bool TestAdsWrapper::LoadAd(const std::shared_ptr<AdData>& _ad, const std::optional<AdPreferences>&) {
    // Only an empty slot of a served type is filled, and SetAdLoaded runs inside this very call,
    // so a caller may find the ad loaded before LoadAd returns.
    if (!_ad || _ad->state != AdData::STATE_EMPTY || !Serves(_ad->type)) return false;
    SetAdLoaded(std::nullopt, _ad->type);
    return true;
}

bool TestAdsWrapper::ShowAd(const std::shared_ptr<AdData>& _ad) {
    AdService::ShowAd(_ad);
    if (!_ad || !Serves(_ad->type)) return false;
    // Only arms the show: the screen opens from Update, once location_showing is known. The
    // counter restarts so that each show gets its full number of tries.
    try_show_ad = true;
    state = STATE_SHOWING_AD;
    tries_counter = 0;
    UpdateSessionAdStats("show", _ad->type);
    return true;
}

void TestAdsWrapper::Update() {
    if (try_show_ad) TryShowAd();
}

void TestAdsWrapper::TryShowAd() {
    TestAdsController* controller = TestAdsController::instance.get();
    // The flag drops before the screen opens, so one ShowAd opens at most one screen.
    if (location_showing) {
        try_show_ad = false;
        std::string type = location_showing->ad ? location_showing->ad->type : std::string(UNDEFINED);
        if (controller) controller->ShowAd(type, location_showing->keyword.getKeyword());
        return;
    }
    // With a limit of 5, the first five updates without a location just wait; the sixth gives up
    // waiting and opens the screen with both labels "undefined".
    if (++tries_counter <= TRIES_LIMIT) return;
    try_show_ad = false;
    if (controller) controller->ShowAd(UNDEFINED, UNDEFINED);
}

void TestAdsWrapper::EventAdClosed(bool _completed) {
    AdCompleted(_completed);
}

void TestAdsController::Awake() {
    // The first controller stays; a second one destroys itself and leaves the instance and the
    // adapter alone.
    if (instance && instance.get() != this) {
        engine::Destroy(*this);
        return;
    }
    instance = this;
    TestAdsWrapper::InstallAdapter();
}

void TestAdsController::OnDestroy() {
    // A rejected duplicate is destroyed too, and must not clear the instance that the first
    // controller holds.
    if (instance.get() == this) instance = nullptr;
}

void TestAdsController::ShowAd(const std::string& _ad_type, const std::string& _ad_location) {
    if (!test_ad_template) return;
    engine::Object& screen = engine::Engine::Current().Instantiate(*test_ad_template, &transform());
    testAdsReferences = screen.GetComponentInChildren<TestAdsReferences>(true);
    if (!testAdsReferences) return;
    if (testAdsReferences->textAdLocationName) testAdsReferences->textAdLocationName->text = _ad_location;
    if (testAdsReferences->textAdTypeName) testAdsReferences->textAdTypeName->text = _ad_type;
}

void TestAdsController::CloseAd(bool _completed) {
    if (testAdsReferences) engine::Destroy(testAdsReferences->object());
    // Cleared before the callback runs, so that an ad opened from within it keeps its own
    // reference.
    testAdsReferences = nullptr;
    if (close_callback) close_callback(_completed);
}

void TestAdsEvents::Awake() {
    auto* button = object().GetComponent<engine::Button>();
    if (!button) return;
    engine::Ref<TestAdsEvents> self(this);
    button->onClick.Connect(self, [self] {
        // The click handler may outlive this component, hence the check through the Ref.
        if (!self) return;
        if (self->completes)
            self->CloseCompleted();
        else
            self->CloseNotCompleted();
    });
}

void TestAdsEvents::CloseCompleted() {
    if (TestAdsController::instance) TestAdsController::instance->CloseAd(true);
}

void TestAdsEvents::CloseNotCompleted() {
    if (TestAdsController::instance) TestAdsController::instance->CloseAd(false);
}

}  // namespace Norvale
