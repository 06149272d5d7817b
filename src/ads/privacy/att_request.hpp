// The platform's request for permission to track. This platform has no such request: the calls keep their callback
// and never answer, which the game treats as tracking not allowed.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace Norvale {

class ATTRequest {
public:
    static constexpr std::string_view ATT_MESSAGE =
        "By allowing tracking, we'll be able to continue developing the game and improving your in-game experience, "
        "including better tailored-ads";
    static constexpr std::string_view ATT_CALLBACK_AUTHORIZED = "ATTrackingManagerAuthorizationStatusAuthorized";
    static constexpr std::string_view ATT_CALLBACK_DENIED = "ATTrackingManagerAuthorizationStatusDenied";
    static constexpr std::string_view ATT_CALLBACK_RESTRICTED = "ATTrackingManagerAuthorizationStatusRestricted";
    static constexpr std::string_view ATT_CALLBACK_NOT_DETERMINED = "ATTrackingManagerAuthorizationStatusNotDetermined";
    static constexpr std::string_view ATT_CALLBACK_IOS_LOWER_THAN_14 = "iOSVersionLowerThan14";
    static constexpr std::string_view ATT_CALLBACK_NOT_SUPPORTED = "ATTrackingManagerNotSupported";

    using ATTRequestResponse = std::function<void(const std::string& _status)>;
    using ATTStatusResponse = std::function<void(const std::string& _status)>;

    static inline ATTRequestResponse att_request_response;
    static inline ATTStatusResponse att_status_response;

    static void Request(ATTRequestResponse _callback) { att_request_response = std::move(_callback); }
    static void GetStatus(ATTStatusResponse _callback) { att_status_response = std::move(_callback); }
};

}  // namespace Norvale
