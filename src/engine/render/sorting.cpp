#include "engine/core/log.hpp"
#include "engine/render/drawing.hpp"
#include "engine/render/sorting_group.hpp"

#include <algorithm>
#include <set>
#include <vector>

namespace engine {
namespace {
struct LayerNames {
    std::vector<std::string> names{"Default"};
    std::set<std::string, std::less<>> reported;
};

LayerNames& Layers() {
    static LayerNames layers;
    return layers;
}
}  // namespace

int SortingLayers::IndexOf(std::string_view name) {
    LayerNames& layers = Layers();
    for (std::size_t i = 0; i < layers.names.size(); ++i)
        if (layers.names[i] == name) return int(i);
    // Reported once a name, so that a frame loop does not count the same fault over and over.
    if (layers.reported.emplace(name).second) ReportMissing("sorting layer", name);
    return 0;
}

void SortingLayers::Define(std::initializer_list<std::string_view> names) {
    LayerNames& layers = Layers();
    layers.names.assign(names.begin(), names.end());
    layers.reported.clear();
    if (std::find(layers.names.begin(), layers.names.end(), "Default") == layers.names.end())
        layers.names.insert(layers.names.begin(), "Default");
}

int SortingGroup::sortingLayer() const {
    return SortingLayers::IndexOf(sortingLayerName);
}

}  // namespace engine
