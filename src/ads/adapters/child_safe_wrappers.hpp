// Adapters of the two child-safe networks. Both serve interstitials and rewarded videos only, send no privacy flags
// and take the plain keys for a child and the "_no_comp" keys over the age limit.
#pragma once

#include "ads/ad_service.hpp"

#include <string>
#include <vector>

namespace platform::ads {
struct AdEvent;
}

namespace Norvale {

class KidozWrapper : public AdService {
public:
    KidozWrapper();

    bool completed = false;
    std::string dev_id;
    std::string token;

    void SetData(const AppConfigAdNetwork& _data) override;
    void Init() override;
    bool LoadAd(const std::shared_ptr<AdData>& _ad, const std::optional<AdPreferences>& _preferences) override;
    bool ShowAd(const std::shared_ptr<AdData>& _ad) override;

private:
    void OnEvent(const platform::ads::AdEvent& _event);
};

class SuperAwesomeWrapper : public AdService {
public:
    SuperAwesomeWrapper();

    bool completed = false;
    std::string app_key;

    void SetData(const AppConfigAdNetwork& _data) override;
    void Init() override;
    bool LoadAd(const std::shared_ptr<AdData>& _ad, const std::optional<AdPreferences>& _preferences) override;
    bool ShowAd(const std::shared_ptr<AdData>& _ad) override;

    // A unit's placement ids: its keys split at ";", a part that is no number read as 0.
    static std::vector<int> ParseStringArrToIntArr(const std::vector<std::string>& _strings_array);
    int SelectKeyForLoad(const AdData& _ad) const;
    // The first placement with an ad ready, 0 when none has.
    int SelectKeyForShow(const AdData& _ad) const;
    void InterstitialEvent(int _placement_id, const platform::ads::AdEvent& _event);
    void RewardedVideoEvent(int _placement_id, const platform::ads::AdEvent& _event);

private:
    std::vector<int> Placements(const AdData& _ad) const;
    void OnEvent(const platform::ads::AdEvent& _event, const char* _words, std::string_view _type);
};

}  // namespace Norvale
