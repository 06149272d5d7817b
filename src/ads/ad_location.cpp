/*
 * Tells whether a placement name is one of the header's forced or soft keywords, by exact string
 * comparison; an unknown name is neither.
 */
#include "ads/ad_location.hpp"

#include <algorithm>

namespace Norvale {
namespace {
template <std::size_t N>
bool Contains(const std::array<AdLocationKeyword, N>& keywords, std::string_view location) {
    return std::any_of(keywords.begin(), keywords.end(),
                       [location](const AdLocationKeyword& keyword) { return keyword.keyword() == location; });
}
}  // namespace

// KEYWORD_BRANCH_END carries the text "forced", so that string matches here.
bool AdLocation::IsLocationForced(std::string_view _location) {
    return Contains(forced_locations, _location);
}

bool AdLocation::IsLocationSoft(std::string_view _location) {
    return Contains(soft_locations, _location);
}

}  // namespace Norvale
