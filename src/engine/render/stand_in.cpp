/*
 * Implements the render service, sprite lookup and sorting layers without drawing: overlays are
 * only stored, Find reports every name as missing, and each layer has index 0. It defines some of
 * the same Sprites functions as sprites.cpp, so one program cannot link both.
 */
#include "engine/core/log.hpp"
#include "engine/render/render_service.hpp"
#include "engine/render/sprites.hpp"

#include <algorithm>

namespace engine {

RenderService::RenderService(Engine&) {}

std::uint64_t RenderService::AddOverlay(int order, std::function<void(DrawContext&)> pass) {
    overlays_.push_back({++last_id_, order, std::move(pass)});
    return last_id_;
}

void RenderService::RemoveOverlay(std::uint64_t id) {
    std::erase_if(overlays_, [id](const Overlay& o) { return o.id == id; });
}

int RenderService::drawCalls() const {
    return 0;
}

const Sprite* Sprites::Find(std::string_view name) {
    ReportMissing("sprite", name);
    return nullptr;
}

void Sprites::LoadAtlasFolder(const std::filesystem::path&) {}

std::shared_ptr<Texture> Sprites::FromPixels(int w, int h, std::span<const std::uint8_t>, std::string) {
    // Only the size is kept; the pixels and name are ignored.
    return std::make_shared<Texture>(w, h);
}

}  // namespace engine

namespace engine {
int SortingLayers::IndexOf(std::string_view) {
    return 0;
}
void SortingLayers::Define(std::initializer_list<std::string_view>) {}
}  // namespace engine
