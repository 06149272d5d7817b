/*
 * Reads a bundle file into a map from asset name to text on a worker task, and reports a file that
 * cannot be read or parsed as a logged warning and a null bundle.
 */
#include "platform/bundles/asset_bundle.hpp"

#include "engine/core/log.hpp"
#include "engine/io/files.hpp"
#include "engine/io/json.hpp"

namespace platform {
namespace {
struct PackedAsset {
    std::string name;
    std::string text;
    static auto JsonFields() {
        return engine::io::Fields(engine::io::Field("name", &PackedAsset::name),
                                  engine::io::Field("text", &PackedAsset::text));
    }
};

struct BundleFile {
    std::vector<PackedAsset> assets;
    static auto JsonFields() { return engine::io::Fields(engine::io::Field("assets", &BundleFile::assets)); }
};

std::shared_ptr<AssetBundle> Read(const std::filesystem::path& path) {
    auto text = engine::io::TryReadFile(path);
    if (!text) {
        engine::log::Warning("asset bundle {} cannot be read", path.string());
        return nullptr;
    }
    try {
        auto bundle = std::make_shared<AssetBundle>();
        bundle->name = path.filename().string();
        auto file = engine::io::FromJson<BundleFile>(*text);
        // When two entries share a name the later one wins: texts "1" and "2" under "a" leave "2".
        for (PackedAsset& asset : file.assets)
            bundle->assets[asset.name] = std::move(asset.text);
        return bundle;
    } catch (const engine::io::JsonError& error) {
        engine::log::Warning("asset bundle {} is broken: {}", path.string(), error.what());
        return nullptr;
    }
}
}  // namespace

// The pointer refers into the map, so it is good only while the bundle lives and the entry stays
// in it.
const std::string* AssetBundle::Find(const std::string& asset) const {
    auto found = assets.find(asset);
    return found == assets.end() ? nullptr : &found->second;
}

AssetBundleLoad LoadAssetBundleFromFileAsync(const std::filesystem::path& path) {
    // The path is captured by value because the task may run after the caller's path is gone.
    return AssetBundleLoad(engine::io::Tasks::Start<std::shared_ptr<AssetBundle>>([path] { return Read(path); }));
}

}  // namespace platform
