/*
 * Overwrites all six fields of the record, so one object can serve impression after impression
 * without keeping anything of the last.
 */
#include "framework/analytics/impression_data.hpp"

#include "platform/ads/scripted_ad_network.hpp"

namespace Norvale {

void ImpressionData::InitWithIronSource(const platform::ads::AdImpression& _impression) {
    ad_platform = "ironSource";
    ad_source = _impression.ad_network;
    ad_unit_name = _impression.instance_name;
    ad_format = _impression.ad_unit;
    currency = "USD";
    value = _impression.revenue.value_or(0.0);
}

}  // namespace Norvale
