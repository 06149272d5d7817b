// The adapters of this build under the names that the configuration's network ids map to.
#include "ads/ad_services.hpp"
#include "ads/adapters/child_safe_wrappers.hpp"
#include "ads/adapters/iron_source_wrapper.hpp"
#include "ads/norva/norva_ads_wrapper.hpp"

namespace Norvale {

void AdServices::RegisterOutsideAdapters() {
    auto& registry = AdapterRegistry();
    registry["Norvale.SuperAwesomeWrapper"] = [] { return std::make_shared<SuperAwesomeWrapper>(); };
    registry["Norvale.KidozWrapper"] = [] { return std::make_shared<KidozWrapper>(); };
    registry["Norvale.IronSourceWrapper"] = [] { return std::make_shared<IronSourceWrapper>(); };
    registry["Norvale.NorvaAdsWrapper"] = [] { return std::make_shared<NorvaAdsWrapper>(); };
}

}  // namespace Norvale
