/*
 * Finds the picture folders, groups them into pages, then rasterises, packs and describes each
 * page that is no longer fresh. BakeAtlases drives this: it builds the sorted folder list once,
 * checks sprite names across it, and has GroupPages make pages that point back into that list, so
 * the list must stay unchanged until the last page is done. Fresh decides whether BakeAtlas runs
 * for a page, and Remember records the source list only after the outputs are in place. The final
 * sweep deletes outputs whose name no page claimed, so it has to follow the loop over the pages.
 */
#include "bake/steps/atlas_step.hpp"

#include "bake/steps/atlas_settings.hpp"
#include "bake/steps/bake_step.hpp"
#include "bake/steps/fresh.hpp"
#include "bake/steps/outline.hpp"
#include "bake/steps/packer.hpp"
#include "bake/steps/svg_picture.hpp"

#include <fmt/format.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>

namespace bake {

namespace fs = std::filesystem;

namespace {

// Outline corners keep two decimals.
constexpr double kOutlinePrecision = 100;
constexpr const char* kSettingsFile = "atlas.json";

struct AtlasSource {
    std::string name;
    fs::path folder;
    std::vector<fs::path> pictures;
    std::vector<fs::path> all;  // pictures and settings
};

// One baked page: a folder of its own, or every folder that names the same shared page.
struct Page {
    std::string name;
    // Points into the vector given to GroupPages, so that vector must outlive the page and must
    // not grow or be reordered meanwhile.
    std::vector<const AtlasSource*> sources;
    // Each source's own settings, in the same order.
    std::vector<AtlasSettings> settings;
    std::vector<fs::path> all;
};

// Every folder under `art` that holds pictures is an atlas; a folder inside another (the mini-games' art, one folder
// per game under "minigames") is named by its path with "_" between the parts: "minigames_common".
void FindAtlasesIn(const fs::path& folder, const std::string& prefix, std::vector<AtlasSource>& atlases) {
    // With the error code, a folder that cannot be opened yields no atlases instead of an
    // exception. Folders without pictures are listed as well; GroupPages leaves them out.
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (!entry.is_directory()) continue;
        std::string name = prefix + entry.path().filename().string();
        AtlasSource atlas{name, entry.path(), FilesIn(entry.path(), ".svg"), {}};
        atlas.all = atlas.pictures;
        // Listing the settings among the sources makes a page stale when they are edited, added or
        // deleted.
        if (fs::exists(atlas.folder / kSettingsFile)) atlas.all.push_back(atlas.folder / kSettingsFile);
        atlases.push_back(std::move(atlas));
        FindAtlasesIn(entry.path(), name + "_", atlases);
    }
}

std::vector<AtlasSource> FindAtlases(const fs::path& art) {
    std::vector<AtlasSource> atlases;
    FindAtlasesIn(art, "", atlases);
    // Directory order is unspecified. Sorting keeps the packing order and the remembered source
    // list the same from one bake to the next.
    std::sort(atlases.begin(), atlases.end(), [](const auto& a, const auto& b) { return a.name < b.name; });
    return atlases;
}

// The engine finds sprites by name alone, so two pictures of one name would hide each other.
void CheckUniqueNames(const std::vector<AtlasSource>& atlases) {
    std::map<std::string, fs::path> seen;
    for (const AtlasSource& atlas : atlases) {
        for (const fs::path& picture : atlas.pictures) {
            // emplace keeps the first picture of a name. With hero.svg in two folders, the second
            // one gets added == false and place still leads to the first, so the message can give
            // both paths.
            auto [place, added] = seen.emplace(picture.stem().string(), picture);
            if (!added) {
                throw BakeError(
                    picture, "",
                    fmt::format("sprite \"{}\" is also drawn by {}", picture.stem().string(), place->second.string()));
            }
        }
    }
}

// Rounds to the nearest hundredth: 12.3456 becomes 1234.56, then 1235, then 12.35.
double Rounded(double value) {
    return std::round(value * kOutlinePrecision) / kOutlinePrecision;
}

// A folder without a settings file gets the defaults, whose page name GroupPages tests like any
// other. The names handed to the reader are the stems of this folder's own pictures.
AtlasSettings SettingsOf(const AtlasSource& atlas) {
    if (!fs::exists(atlas.folder / kSettingsFile)) return {};
    std::set<std::string> names;
    for (const fs::path& picture : atlas.pictures)
        names.insert(picture.stem().string());
    return ReadAtlasSettings(atlas.folder / kSettingsFile, names);
}

// Pages come out in the order of the sorted atlases, a shared page standing where its first folder
// stood. Sources and settings are pushed together, because BakeAtlas pairs them by index.
std::vector<Page> GroupPages(const std::vector<AtlasSource>& atlases) {
    std::vector<Page> pages;
    std::map<std::string, std::size_t> shared;
    for (const AtlasSource& atlas : atlases) {
        if (atlas.pictures.empty()) continue;
        AtlasSettings settings = SettingsOf(atlas);
        if (settings.page.empty()) {
            pages.push_back({atlas.name, {&atlas}, {std::move(settings)}, atlas.all});
            continue;
        }
        // The map holds an index and not a reference, since pages may reallocate as it grows. If
        // three pages exist when a folder first names "ui", "ui" maps to 3 and an empty page is
        // added there; a later folder naming "ui" finds 3 again and joins it.
        auto [at, added] = shared.emplace(settings.page, pages.size());
        if (added) pages.push_back({settings.page, {}, {}, {}});
        Page& joined = pages[at->second];
        joined.sources.push_back(&atlas);
        joined.settings.push_back(std::move(settings));
        joined.all.insert(joined.all.end(), atlas.all.begin(), atlas.all.end());
    }
    // Two pages of one name would write the same output files. A shared page named like a folder
    // that has its own page is refused here, and so are folders a_b and a/b, which both end up
    // named "a_b".
    std::set<std::string> names;
    for (const Page& page : pages)
        if (!names.insert(page.name).second)
            throw BakeError(page.sources.front()->folder, "", fmt::format("page \"{}\" is also a folder", page.name));
    return pages;
}

// A polygon's corners as pairs of rounded numbers.
nlohmann::ordered_json Corners(const std::vector<Point>& polygon) {
    // Starting from an explicit array makes an empty polygon come out as [] and not as null, which
    // matters for a fully transparent sprite, whose outline has no corners.
    nlohmann::ordered_json corners = nlohmann::ordered_json::array();
    for (Point corner : polygon)
        corners.push_back({Rounded(corner.x), Rounded(corner.y)});
    return corners;
}

// True when no pixel lets anything behind it show through, so the game may skip drawing what the picture hides.
bool Opaque(const Image& sprite) {
    constexpr std::uint8_t kSolid = 255;
    for (int y = 0; y < sprite.height; ++y)
        for (int x = 0; x < sprite.width; ++x)
            if (sprite.Alpha(x, y) != kSolid) return false;
    // An empty sprite passes the loops untouched, so it is ruled out here.
    return sprite.width > 0 && sprite.height > 0;
}

// The vectors pictures, sprites and sizes and the packer's places all share one index, so nothing
// may be skipped or reordered between these steps.
void BakeAtlas(const Page& atlas, const fs::path& png, const fs::path& description) {
    struct Picture {
        fs::path file;
        SpriteSettings meta;
        double scale;
    };
    // Flattens the folders into one list. Each picture takes the settings and scale of its own
    // folder, so one page can mix scales.
    std::vector<Picture> pictures;
    for (std::size_t i = 0; i < atlas.sources.size(); ++i) {
        const AtlasSettings& settings = atlas.settings[i];
        for (const fs::path& picture : atlas.sources[i]->pictures)
            pictures.push_back({picture, settings.For(picture.stem().string()), settings.scale});
    }

    std::vector<Image> sprites;
    std::vector<PackRect> sizes;
    for (const Picture& picture : pictures) {
        sprites.push_back(RasteriseSvg(picture.file, picture.scale));
        sizes.push_back({0, 0, sprites.back().width, sprites.back().height});
    }
    std::optional<Packing> packing = Pack(sizes, kSpritePadding, kMaxPageSide);
    if (!packing) {
        throw BakeError(atlas.sources.front()->folder, "",
                        fmt::format("the pictures of page \"{}\" do not fit on one {}x{} page", atlas.name,
                                    kMaxPageSide, kMaxPageSide));
    }

    Image page(packing->width, packing->height);
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (std::size_t i = 0; i < sprites.size(); ++i) {
        const Image& sprite = sprites[i];
        // The place is the corner of the padded slot, so the sprite starts kSpritePadding further
        // in. A slot at (0, 0) puts a sprite 10 pixels wide at x = 2, and its repeated edges fill
        // columns 0 to 1 and 12 to 13.
        int x = packing->places[i].x + kSpritePadding;
        int y = packing->places[i].y + kSpritePadding;
        BlitExtruded(sprite, page, x, y, kSpritePadding);
        std::string name = pictures[i].file.stem().string();
        const SpriteSettings& meta = pictures[i].meta;
        double scale = pictures[i].scale;
        nlohmann::ordered_json border = nlohmann::ordered_json::array();
        // Borders are scaled like the picture and rounded to whole pixels, halves away from zero:
        // a side of 5 at scale 1.5 is 7.5 and is written as 8.
        for (double side : meta.border)
            border.push_back(int(std::lround(side * scale)));
        // x and y count from the top left of the page, while the outline and mesh corners count
        // from the bottom left of the sprite with y upwards. ppu grows with the scale, so 100 at
        // scale 2 is written as 200; the pivot is written unscaled.
        list.push_back({{"name", name},
                        {"x", x},
                        {"y", y},
                        {"w", sprite.width},
                        {"h", sprite.height},
                        {"pivot", {meta.pivot[0], meta.pivot[1]}},
                        {"border", border},
                        {"ppu", meta.ppu * scale},
                        {"outline", Corners(Outline(sprite))}});
        // Both keys are optional: "opaque" appears only when true, and "mesh" only when DrawnShape
        // finds a shape that saves enough area.
        if (Opaque(sprite)) list.back()["opaque"] = true;
        if (std::vector<Point> shape = DrawnShape(sprite); !shape.empty()) list.back()["mesh"] = Corners(shape);
    }
    // The smallest scale of the folders on the page: how much detail every picture on it has to spare.
    double least_scale = pictures.empty() ? 1.0 : pictures.front().scale;
    for (const Picture& picture : pictures)
        least_scale = std::min(least_scale, picture.scale);
    // One sprite a line keeps the description easy to read and to compare between bakes.
    nlohmann::ordered_json header{
        {"page", png.filename().string()}, {"width", page.width}, {"height", page.height}, {"scale", least_scale}};
    std::string text = header.dump();
    // Takes off the header's closing brace so that the sprite list can be added to the same
    // object; the last line of the text closes it again.
    text.pop_back();
    text += ",\n \"sprites\": [";
    for (std::size_t i = 0; i < list.size(); ++i)
        text += (i == 0 ? "\n  " : ",\n  ") + list[i].dump();
    text += "\n ]\n}\n";
    // The rename puts the finished PNG in place in one step, so a bake stopped while encoding
    // leaves the earlier page intact.
    fs::path temporary = png;
    temporary += ".part";
    WritePng(page, temporary);
    fs::rename(temporary, png);
    // Written after the PNG so that it is not the older of the two, which BakeAtlases would take
    // as a reason to write it again.
    WritePixels(page, fs::path(png).replace_extension(".pixels"));
    // The description comes last. A bake stopped before this point leaves it missing or old, and
    // Fresh then has the page redone.
    WriteText(description, text);
}

}  // namespace

int BakeAtlases(const fs::path& sources, const fs::path& outputs) {
    std::vector<AtlasSource> atlases = FindAtlases(sources / "art");
    CheckUniqueNames(atlases);
    fs::path folder = outputs / "atlases";
    fs::path records = outputs / ".bake" / "atlases";
    std::set<std::string> wanted;
    int baked = 0;
    for (const Page& atlas : GroupPages(atlases)) {
        // Fresh pages are claimed too; otherwise the sweep below would delete them.
        wanted.insert(atlas.name);
        fs::path png = folder / (atlas.name + ".png");
        fs::path description = folder / (atlas.name + ".json");
        fs::path record = records / atlas.name;
        if (Fresh(atlas.all, {png, description}, record)) {
            // A bake from before the pages had their plain pixels beside them only needs those written.
            fs::path pixels = fs::path(png).replace_extension(".pixels");
            if (!fs::exists(pixels) || fs::last_write_time(pixels) < fs::last_write_time(png))
                WritePixels(ReadPng(png), pixels);
            continue;
        }
        fs::create_directories(folder);
        BakeAtlas(atlas, png, description);
        Remember(atlas.all, record);
        ++baked;
    }
    // Atlases whose folder is gone would still offer their sprites to the engine.
    for (const fs::path& output : FilesIn(folder)) {
        if (wanted.contains(output.stem().string())) continue;
        fs::remove(output);
        fs::remove(records / output.stem());
    }
    return baked;
}

}  // namespace bake
