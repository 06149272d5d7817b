// Loads an asset bundle by name from the read-only assets folder, from the bundle folder of the running platform
// (AssetBundles/<folder>/<name>), and hands it back through a task that a routine can await.
#pragma once

#include "engine/core/routine.hpp"
#include "framework/config/system_info.hpp"
#include "platform/bundles/asset_bundle.hpp"

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace Norvale {

// The outcome of one bundle load: the bundle, none, or the failure it ended with.
class AssetBundleTask {
public:
    struct State {
        bool finished = false;
        std::shared_ptr<platform::AssetBundle> bundle;
        std::exception_ptr error;
    };

    explicit AssetBundleTask(std::shared_ptr<State> state) : state_(std::move(state)) {}
    bool done() const { return state_->finished; }
    // The bundle, or null; rethrows the failure.
    std::shared_ptr<platform::AssetBundle> result() const;

    bool await_ready() const noexcept { return state_->finished; }
    void await_suspend(std::coroutine_handle<>) const;
    std::shared_ptr<platform::AssetBundle> await_resume() const { return result(); }

private:
    std::shared_ptr<State> state_;
};

class AssetBundlesWrapper {
public:
    static constexpr float POLL_SECONDS = 0.1f;

    // The bundle folder of a platform: "CustomPlatform" for Android, "iOS", "Editor" for the authoring tools.
    static std::optional<std::string> FolderFor(std::string_view _platform);
    static AssetBundleTask LoadAssetBundle(std::string _name,
                                           std::string_view _platform = SystemInfo::RUNNING_PLATFORM);
    static AssetBundleTask GetAssetBundle(std::string _folder, std::string _name);
};

}  // namespace Norvale
