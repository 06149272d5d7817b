// Sprites by name, and textures made from pixels.
#pragma once

#include "engine/render/sprite.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace engine {

struct Sprites {
    static const Sprite* Find(std::string_view name);
    static void LoadAtlasFolder(const std::filesystem::path& folder);
    static std::shared_ptr<Texture> FromPixels(int w, int h, std::span<const std::uint8_t> rgba, std::string name);
};

}  // namespace engine
