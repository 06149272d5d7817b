/*
 * Keeps the launch link and the signal in function-local statics, built at first use whatever the
 * start-up order. Activate passes its link to the signal and doesn't store it.
 */
#include "platform/app_links.hpp"

namespace platform {
namespace {
std::string& Launch() {
    static std::string url;
    return url;
}
}  // namespace

void AppLinks::SetLaunchUrl(std::string url) {
    Launch() = std::move(url);
}

const std::string& AppLinks::LaunchUrl() {
    return Launch();
}

void AppLinks::Activate(const std::string& url) {
    activated().Emit(url);
}

engine::Signal<const std::string&>& AppLinks::activated() {
    static engine::Signal<const std::string&> signal;
    return signal;
}

}  // namespace platform
