// What an ad network reports of one shown ad's revenue. The ad services hand it to the analytics fan-out.
#pragma once

#include <string>

namespace platform::ads {
struct AdImpression;
}

namespace Norvale {

struct ImpressionData {
    std::string ad_platform;
    std::string ad_source;
    std::string ad_unit_name;
    std::string ad_format;
    std::string currency;
    double value = 0;

    // Filled from an impression of the mediation network: its network is the source, its instance the unit, its ad
    // unit the format, in dollars, with no revenue read as 0.
    void InitWithIronSource(const platform::ads::AdImpression& _impression);
};

}  // namespace Norvale
