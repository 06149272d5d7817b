// What an ad network reports of one shown ad's revenue. The ad services hand it to the analytics fan-out.
#pragma once

#include <string>

namespace Norvale {

struct ImpressionData {
    std::string ad_platform;
    std::string ad_source;
    std::string ad_unit_name;
    std::string ad_format;
    std::string currency;
    double value = 0;
};

}  // namespace Norvale
