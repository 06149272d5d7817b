// The pictures the game draws, looked up by name. Baked atlases are loaded from their folder; code-made pictures
// (for tests and generated shapes) are made from straight RGBA pixels.
#pragma once

#include "engine/render/sprite.hpp"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>

namespace engine {

// A baked atlas that cannot be read: the message names the file and what is wrong.
class AtlasError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Sprites {
    // Looks a sprite up by name among all loaded atlases; reports a missing picture and returns null when absent.
    static const Sprite* Find(std::string_view name);
    // The same without reporting, for code that has a fallback.
    static const Sprite* TryFind(std::string_view name);
    // Loads every atlas (`<name>.json` with its page) in the folder; a later sprite of the same name replaces one.
    static void LoadAtlasFolder(const std::filesystem::path& folder);
    static void LoadAtlas(const std::filesystem::path& json_file);
    // Makes a texture from straight RGBA pixels (premultiplied on upload), for code-made pictures and tests.
    static std::shared_ptr<Texture> FromPixels(int w, int h, std::span<const std::uint8_t> rgba, std::string name);
    // Registers a sprite under its name (code-made pictures that game code then finds like baked ones).
    static const Sprite& Add(Sprite sprite);
    // A whole texture as a sprite: pivot in the centre, 100 pixels a unit unless told otherwise.
    static Sprite Whole(std::shared_ptr<Texture> texture, float pixels_per_unit = 100.0f);
    // A small white picture for flat colour: lines, trails, panels.
    static const Sprite& White();
    // Forgets every sprite (tests start clean).
    static void Clear();
};

}  // namespace engine
