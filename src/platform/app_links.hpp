// Links into the app: the one it was started with (the program's argument) and any that arrive while it runs. The
// program sets the launch link before the first scene; the deep-link service reads it and listens for the rest.
#pragma once

#include "engine/core/signal.hpp"

#include <string>

namespace platform {

struct AppLinks {
    static void SetLaunchUrl(std::string url);
    // Empty when the app was not started by a link.
    static const std::string& LaunchUrl();
    // A link that activates the running app. Main thread.
    static void Activate(const std::string& url);
    static engine::Signal<const std::string&>& activated();
};

}  // namespace platform
