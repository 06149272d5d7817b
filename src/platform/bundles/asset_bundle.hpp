// The desktop's asset bundles: a bundle file is a JSON object {"assets": [{"name": ..., "text": ...}, ...]} that packs
// named text assets. Bundles load on a worker thread, and the loader is asked whether it has finished, as a phone's is.
#pragma once

#include "engine/io/tasks.hpp"

#include <filesystem>
#include <map>
#include <memory>
#include <string>

namespace platform {

struct AssetBundle {
    std::string name;
    std::map<std::string, std::string> assets;

    // Null when the bundle holds no asset of that name.
    const std::string* Find(const std::string& asset) const;
};

// A running load; its bundle is null when the file is missing or is no bundle.
class AssetBundleLoad {
public:
    explicit AssetBundleLoad(engine::io::Task<std::shared_ptr<AssetBundle>> task) : task_(std::move(task)) {}
    bool isDone() const { return task_.done(); }
    std::shared_ptr<AssetBundle> bundle() const { return task_.result(); }

private:
    engine::io::Task<std::shared_ptr<AssetBundle>> task_;
};

AssetBundleLoad LoadAssetBundleFromFileAsync(const std::filesystem::path& path);

}  // namespace platform
