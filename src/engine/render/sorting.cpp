#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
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

const std::vector<const SortingGroup*>& Renderer::sortingGroups() const {
    if (groups_.version == StructureVersion()) return groups_.groups;
    // Every change that can add, remove, switch or move a group moves the structure version.
    groups_.groups.clear();
    for (const Transform* t = &transform(); t; t = t->parent())
        for (SortingGroup* group : t->object().GetComponents<SortingGroup>())
            if (group->isActiveAndEnabled()) {
                groups_.groups.push_back(group);
                break;
            }
    std::reverse(groups_.groups.begin(), groups_.groups.end());
    groups_.version = StructureVersion();
    return groups_.groups;
}

}  // namespace engine
