// The own ad network's adapter for the mediation service: it pushes the configuration's own-network settings to the
// client and starts it, turns load and show requests into client calls, and the client's events into unit states,
// the end of a show and tracking. It serves interstitials, interstitial videos, rewarded videos, playables and
// panels, and offers the debug console a page once the console is there.
#pragma once

#include "ads/ad_service.hpp"
#include "ads/norva/conversion_model.hpp"
#include "ads/norva/event_list.hpp"
#include "ads/norva/norva_ads_event.hpp"

#include <functional>
#include <optional>
#include <string>

namespace Norvale {

class NorvaAdsWrapper : public AdService {
public:
    using ConversionModelEvent = Ads::EventList<std::optional<ConversionModel>>;
    static ConversionModelEvent ConversionModelUpdatedEvent;
    // The app group whose data the maker's apps share.
    static inline std::string shared_data_name = "group.com.norvale.shared";

    // Registration points for the debug console, which comes later: whether it exists, and how to add a page.
    static inline std::function<bool()> debugConsoleExists;
    static inline std::function<void(const std::string& _page, const std::string& _resource)> addDebugConsoleTab;
    static constexpr const char* DEBUG_CONSOLE_RESOURCE = "Prefabs/DebugConsole_ContentNorvaAds";
    static constexpr const char* DEBUG_CONSOLE_PAGE = "NorvaAds";

    NorvaAdsWrapper();

    bool completed = false;

    void Init() override;
    bool LoadAd(const std::shared_ptr<AdData>& _ad, const std::optional<AdPreferences>& _preferences) override;
    void HidePanelAd(bool show_animation) override;
    bool ShowAd(const std::shared_ptr<AdData>& _ad) override;
    void Update() override;

    // Looks for the console up to `_attempts` times, about a second apart, and adds the page when it is there.
    void AddDebugConsoleTab(int _attempts);

    // One handler per client event.
    void OnLoaded(std::string_view _type);
    void OnOpened(std::string_view _type);
    void OnCompleted(std::string_view _type);
    void OnClicked(std::string_view _type);
    void OnClosed(std::string_view _type);
    void OnNoFill(std::string_view _type);
    void OnError(std::string_view _type, const Ads::NorvaAdsEvent& _event);
    void OnConversionModelUpdated();

private:
    void Subscribe();
    void Debug(const std::string& _line);
    void Track(std::string_view _event, std::string_view _type);
    bool Showing(std::string_view _type) const;

    int console_attempts_ = 0;
    double console_wait_ = 0;
};

}  // namespace Norvale
