#include "framework/bundles/asset_bundles_wrapper.hpp"

#include "engine/core/log.hpp"
#include "engine/io/files.hpp"

namespace Norvale {
namespace {
using State = AssetBundleTask::State;

// Looks at the load every POLL_SECONDS until it has finished.
engine::Routine Watch(std::shared_ptr<State> state, std::filesystem::path path) {
    try {
        platform::AssetBundleLoad load = platform::LoadAssetBundleFromFileAsync(path);
        while (!load.isDone())
            co_await engine::RealSeconds(AssetBundlesWrapper::POLL_SECONDS);
        state->bundle = load.bundle();
    } catch (...) {
        state->error = std::current_exception();
    }
    state->finished = true;
}
}  // namespace

std::shared_ptr<platform::AssetBundle> AssetBundleTask::result() const {
    if (state_->error) std::rethrow_exception(state_->error);
    return state_->bundle;
}

void AssetBundleTask::await_suspend(std::coroutine_handle<>) const {
    engine::routines::SetWait({engine::routines::WaitKind::Condition, 0, [state = state_] { return state->finished; }});
}

std::optional<std::string> AssetBundlesWrapper::FolderFor(std::string_view _platform) {
    if (_platform == "Android") return "CustomPlatform";
    if (_platform == "IPhonePlayer") return "iOS";
    if (_platform == "WindowsEditor" || _platform == "OSXEditor") return "Editor";
    return std::nullopt;
}

AssetBundleTask AssetBundlesWrapper::LoadAssetBundle(std::string _name, std::string_view _platform) {
    std::optional<std::string> folder = FolderFor(_platform);
    if (folder) return GetAssetBundle(std::move(*folder), std::move(_name));
    engine::log::Info("Platform not supported: {}", _platform);
    auto none = std::make_shared<State>();
    none->finished = true;
    return AssetBundleTask(none);
}

AssetBundleTask AssetBundlesWrapper::GetAssetBundle(std::string _folder, std::string _name) {
    auto state = std::make_shared<State>();
    engine::StartRoutine(Watch(state, engine::io::AssetsFolder() / "AssetBundles" / _folder / _name));
    return AssetBundleTask(state);
}

}  // namespace Norvale
