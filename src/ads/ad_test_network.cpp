// The test network's place among the ad services: it is made by its registered adapter and given its own three units
// at the console's placement, so that the whole show flow can be tried without any outside network.
#include "ads/ad_data.hpp"
#include "ads/ad_location.hpp"
#include "ads/ad_services.hpp"
#include "engine/core/log.hpp"

#include <algorithm>

namespace {
constexpr const char* kTestTypes[] = {"interstitial", "interstitial_video", "video"};
}  // namespace

namespace Norvale {

void AdServices::SetupTestAds() {
    auto factory = AdapterRegistry().find(TEST_ADS_ADAPTER);
    if (factory == AdapterRegistry().end()) {
        engine::log::Warning("AdServices: no test ad network in this build");
        return;
    }
    auto existing = std::find_if(ad_services.begin(), ad_services.end(), [](const std::shared_ptr<AdService>& service) {
        return service && service->service_id == AdService::SERVICE_TEST_ADS;
    });
    if (existing != ad_services.end()) return;
    std::shared_ptr<AdService> service = factory->second();
    if (!service) return;
    ad_services.push_back(service);
    service->Init();
    for (const char* type : kTestTypes) {
        auto placement = std::make_shared<AdLocation>();
        placement->keyword = AdLocationKeyword(TEST_ADS_LOCATION);
        placement->fill_rate = 1;
        ad_locations.push_back(placement);
        auto unit = std::make_shared<AdData>(AdService::SERVICE_TEST_ADS, "", "", type, placement);
        placement->ad = unit;
        unit->SetAdService(service.get());
        service->ads.push_back(unit);
        unique_ads.push_back(unit);
    }
    engine::log::Info("AdServices: the test ad network is on at the placement {}", TEST_ADS_LOCATION);
}

}  // namespace Norvale
