// The library's messages: each callback raises its own event, when it has handlers, with the message text as data.
#include "ads/norva/norva_ads.hpp"

#include <map>

Norvale::Ads::NorvaAdsEvent NorvaAds::parseEvent(Norvale::Ads::NorvaAdsEvent::eventId _event,
                                                 const std::string& _message) {
    return Norvale::Ads::NorvaAdsEvent(_event, _message);
}

#define NORVA_ADS_EVENT(event, id, method)                                           \
    void NorvaAds::event##Callback(const std::string& _message) {                    \
        if (event.empty()) return;                                                   \
        event.Raise(parseEvent(Norvale::Ads::NorvaAdsEvent::eventId::id, _message)); \
    }
#include "ads/norva/norva_ads_event_table.hpp"
#undef NORVA_ADS_EVENT

void NorvaAds::OnNativeMessage(std::string_view method, const std::string& text) {
    using Callback = void (NorvaAds::*)(const std::string&);
    static const std::map<std::string_view, Callback, std::less<>> callbacks = {
#define NORVA_ADS_EVENT(event, id, name) {Norvale::Ads::Utils::name, &NorvaAds::event##Callback},
#include "ads/norva/norva_ads_event_table.hpp"
#undef NORVA_ADS_EVENT
    };
    // A name the client has no method for (the production app id request) reaches nothing.
    auto found = callbacks.find(method);
    if (found != callbacks.end()) (this->*found->second)(text);
}
