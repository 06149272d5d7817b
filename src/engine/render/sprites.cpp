/*
 * Keeps the sprites by name and fills that registry from atlas files or from pictures made in
 * code. LoadAtlasFolder passes each JSON file to LoadAtlas, which makes one Texture for the page
 * and registers its entries through AddAtlasSprite and Add. The registry owns its sprites, so a
 * pointer from Find, TryFind or Add holds until the same name is added again or Clear runs. Access
 * to it is not locked.
 */
#include "engine/render/sprites.hpp"

#include "engine/core/log.hpp"
#include "engine/render/png_file.hpp"

#include <nlohmann/json.hpp>

#include <fstream>
#include <map>

namespace engine {
namespace {
constexpr int kChannels = 4;
constexpr int kWhiteSize = 4;
constexpr float kDefaultPixelsPerUnit = 100.0f;

// Made on first use, so it is ready however early a caller comes. The transparent comparison lets
// find take a string_view without building a string.
std::map<std::string, std::unique_ptr<Sprite>, std::less<>>& Registry() {
    static std::map<std::string, std::unique_ptr<Sprite>, std::less<>> registry;
    return registry;
}

glm::vec2 ReadVec2(const nlohmann::json& value, glm::vec2 fallback) {
    // Only null takes the fallback; an array that is too short throws, and LoadAtlas turns that
    // into an AtlasError.
    if (value.is_null()) return fallback;
    return {value.at(0).get<float>(), value.at(1).get<float>()};
}

void AddAtlasSprite(const nlohmann::json& entry, const std::shared_ptr<Texture>& page) {
    Sprite sprite;
    sprite.name = entry.at("name").get<std::string>();
    float x = entry.at("x").get<float>();
    float y = entry.at("y").get<float>();
    float w = entry.at("w").get<float>();
    float h = entry.at("h").get<float>();
    if (w <= 0 || h <= 0 || x < 0 || y < 0 || x + w > float(page->width()) || y + h > float(page->height()))
        throw std::out_of_range("sprite \"" + sprite.name + "\" lies outside its page");
    sprite.texture = page;
    // Texture rows run from the top; uv v grows downwards with them.
    sprite.uvMin = {x / float(page->width()), y / float(page->height())};
    // On a page 256 wide, x 64 and w 128 give u from 0.25 to 0.75.
    sprite.uvMax = {(x + w) / float(page->width()), (y + h) / float(page->height())};
    sprite.pixelSize = {w, h};
    sprite.pivot = ReadVec2(entry.value("pivot", nlohmann::json()), glm::vec2(0.5f));
    sprite.pixelsPerUnit = entry.value("ppu", kDefaultPixelsPerUnit);
    if (sprite.pixelsPerUnit <= 0) throw std::out_of_range("sprite \"" + sprite.name + "\" has no pixels per unit");
    // The order is left, bottom, right, top, as the nine-slice code reads it.
    if (auto border = entry.find("border"); border != entry.end())
        sprite.border = {border->at(0).get<float>(), border->at(1).get<float>(), border->at(2).get<float>(),
                         border->at(3).get<float>()};
    sprite.opaque = entry.value("opaque", false);
    if (auto outline = entry.find("outline"); outline != entry.end())
        for (const auto& point : *outline)
            sprite.outline.push_back(ReadVec2(point, glm::vec2(0.0f)));
    if (auto mesh = entry.find("mesh"); mesh != entry.end()) {
        // Clamped to the picture, so that the drawn shape cannot reach into a neighbour on the
        // page.
        for (const auto& point : *mesh)
            sprite.mesh.push_back(glm::clamp(ReadVec2(point, glm::vec2(0.0f)), glm::vec2(0.0f), sprite.pixelSize));
        // Too few points for a triangle; with an empty mesh the rectangle is drawn instead.
        if (sprite.mesh.size() < 3) sprite.mesh.clear();
    }
    Sprites::Add(std::move(sprite));
}
}  // namespace

const Sprite* Sprites::TryFind(std::string_view name) {
    auto found = Registry().find(name);
    return found == Registry().end() ? nullptr : found->second.get();
}

const Sprite* Sprites::Find(std::string_view name) {
    const Sprite* found = TryFind(name);
    if (!found) ReportMissing("picture", name);
    return found;
}

void Sprites::LoadAtlasFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::directory_iterator entries(folder, error);
    if (error) throw AtlasError(folder.string() + ": cannot read the atlas folder: " + error.message());
    std::vector<std::filesystem::path> files;
    for (const auto& entry : entries)
        if (entry.path().extension() == ".json") files.push_back(entry.path());
    // Directory order is unspecified. Sorting makes the same atlas win a duplicate name on every
    // run.
    std::sort(files.begin(), files.end());
    for (const auto& file : files)
        LoadAtlas(file);
}

void Sprites::LoadAtlas(const std::filesystem::path& json_file) {
    std::ifstream in(json_file);
    if (!in) throw AtlasError(json_file.string() + ": cannot open");
    try {
        nlohmann::json atlas = nlohmann::json::parse(in);
        auto page_path = json_file.parent_path() / atlas.at("page").get<std::string>();
        // Only the header is read now; the pixels follow when the page is first drawn.
        RgbaImage image = ReadPngSize(page_path);
        if (image.width != atlas.at("width").get<int>() || image.height != atlas.at("height").get<int>())
            throw std::out_of_range("page size differs from the atlas's width and height");
        // Shared by all sprites of this atlas, so the page lives at least as long as the last of
        // them.
        auto page = std::make_shared<Texture>(image.width, image.height, page_path, json_file.stem().string());
        page->SetBakedScale(atlas.value("scale", 1.0));
        // Entries are registered one by one: those before a bad entry stay when it throws.
        for (const auto& entry : atlas.at("sprites"))
            AddAtlasSprite(entry, page);
    } catch (const PngError& error) {
        throw AtlasError(error.what());
    } catch (const std::exception& error) {
        throw AtlasError(json_file.string() + ": " + error.what());
    }
}

std::shared_ptr<Texture> Sprites::FromPixels(int w, int h, std::span<const std::uint8_t> rgba, std::string name) {
    // Widening w first keeps the product out of int arithmetic.
    if (w <= 0 || h <= 0 || rgba.size() != std::size_t(w) * h * kChannels)
        throw std::invalid_argument("picture \"" + name + "\" has the wrong number of pixels for its size");
    std::vector<std::uint8_t> premultiplied(rgba.begin(), rgba.end());
    for (std::size_t i = 0; i < premultiplied.size(); i += kChannels) {
        unsigned alpha = premultiplied[i + 3];
        for (std::size_t c = 0; c < 3; ++c)
            premultiplied[i + c] = std::uint8_t((premultiplied[i + c] * alpha + 127) / 255);
    }
    return std::make_shared<Texture>(w, h, std::move(premultiplied), std::move(name));
}

const Sprite& Sprites::Add(Sprite sprite) {
    // The name is read before the sprite is moved away. A sprite already in the slot is destroyed
    // by the assignment below.
    auto& slot = Registry()[sprite.name];
    slot = std::make_unique<Sprite>(std::move(sprite));
    return *slot;
}

Sprite Sprites::Whole(std::shared_ptr<Texture> texture, float pixels_per_unit) {
    Sprite sprite;
    sprite.name = texture->name();
    sprite.pixelSize = {float(texture->width()), float(texture->height())};
    sprite.pixelsPerUnit = pixels_per_unit;
    // Moved last, since the name and size above are read through it.
    sprite.texture = std::move(texture);
    return sprite;
}

const Sprite& Sprites::White() {
    // Lives outside the registry, so Clear leaves it alone and Find does not see it.
    static const Sprite white = [] {
        std::vector<std::uint8_t> pixels(kWhiteSize * kWhiteSize * kChannels, 255);
        Sprite sprite = Whole(FromPixels(kWhiteSize, kWhiteSize, pixels, "white"));
        // Sample the middle only, so that filtering never reaches an edge.
        sprite.uvMin = glm::vec2(0.375f);
        // On 4 pixels, 0.375 and 0.625 are 1.5 and 2.5, the centres of the two middle texels.
        sprite.uvMax = glm::vec2(0.625f);
        return sprite;
    }();
    return white;
}

void Sprites::Clear() {
    Registry().clear();
}

}  // namespace engine
