/*
 * Poses baked rigs and paints them into cells without the engine's renderer. CellsOfRig reads all
 * atlases into a map of pictures, makes that map the engine's sprite lookup, and loads the rigs.
 * For each skin it builds a Posed, advances it frame by frame and has Painter turn the pose into a
 * picture, together with the companions from a second rig if one is asked for. The picture map is
 * shared by the lookup and the Painter and has to outlive both uses.
 */
#include "sheet/rig_cells.hpp"

#include "bake/steps/bake_step.hpp"
#include "bake/steps/text_lines.hpp"
#include "engine/render/sprite.hpp"
#include "engine/skeleton/animation_state.hpp"
#include "engine/skeleton/rig_format.hpp"
#include "engine/skeleton/rigs.hpp"
#include "engine/skeleton/skeleton.hpp"
#include "engine/skeleton/skeleton_data.hpp"

#include <cairo.h>
#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

namespace sheet {

namespace fs = std::filesystem;

namespace {

// Age poses get tracks of their own, away from track 0, where Posed::Play puts the filmed
// animation, so both can run at once.
constexpr int kAgeTrack = 6;
constexpr int kAccessoryTrack = 7;
constexpr float kChildAge = 0.5f;
constexpr const char* kAgeBlend = "06age";
constexpr const char* kGrownUp = "07ageDiaperPacifier";

// The sprite holds the measures used to place a picture on a bone; the image holds its pixels,
// already cut from the page.
struct Picture {
    engine::Sprite sprite;
    bake::Image image;
};

using Pictures = std::map<std::string, Picture, std::less<>>;

// Gathers the sprites of all atlases in the folder under their names. When a name occurs twice,
// emplace keeps the one read first, and the order in which a folder is listed is not specified.
Pictures ReadAtlases(const fs::path& folder) {
    Pictures pictures;
    for (const auto& entry : fs::directory_iterator(folder)) {
        if (entry.path().extension() != ".json") continue;
        nlohmann::json atlas = nlohmann::json::parse(bake::ReadFile(entry.path()));
        bake::Image page = bake::ReadPng(folder / atlas.at("page").get<std::string>());
        for (const auto& item : atlas.at("sprites")) {
            Picture picture;
            int x = item.at("x").get<int>();
            int y = item.at("y").get<int>();
            int w = item.at("w").get<int>();
            int h = item.at("h").get<int>();
            picture.image = bake::Image(w, h);
            for (int row = 0; row < h; ++row)
                std::copy_n(page.At(x, y + row), std::size_t(w) * 4, picture.image.At(0, row));
            picture.sprite.name = item.at("name").get<std::string>();
            picture.sprite.pixelSize = {float(w), float(h)};
            picture.sprite.pivot = {item.at("pivot").at(0).get<float>(), item.at("pivot").at(1).get<float>()};
            // An atlas entry without its own "ppu" counts as 100 pixels per rig unit.
            picture.sprite.pixelsPerUnit = item.value("ppu", 100.0f);
            pictures.emplace(picture.sprite.name, std::move(picture));
        }
    }
    return pictures;
}

// A premultiplied copy of the picture multiplied by a tint, as the engine's shader draws it.
cairo_surface_t* Tinted(const bake::Image& image, engine::Color tint) {
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, image.width, image.height);
    unsigned char* data = cairo_image_surface_get_data(surface);
    int stride = cairo_image_surface_get_stride(surface);
    // The stored colours are already multiplied by their own alpha, so the tint's alpha has to
    // scale them as well as the alpha byte. Red 128 with alpha 128 under a tint of r = 0.5, a =
    // 0.5 becomes red 32 and alpha 64.
    const float factors[4] = {tint.r * tint.a, tint.g * tint.a, tint.b * tint.a, tint.a};
    for (int y = 0; y < image.height; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(data + std::size_t(y) * stride);
        for (int x = 0; x < image.width; ++x) {
            const std::uint8_t* p = image.At(x, y);
            std::uint32_t c[4];
            for (int i = 0; i < 4; ++i)
                c[i] = std::uint32_t(std::lround(p[i] * factors[i]));
            row[x] = c[3] << 24 | c[0] << 16 | c[1] << 8 | c[2];
        }
    }
    cairo_surface_mark_dirty(surface);
    return surface;
}

// Paints skeletons into a picture that shows one fixed window of rig space. The view is left,
// bottom, right, top in rig units, and scale is pixels per unit, so every picture from one Painter
// has the same size. It reads the poses as they stand: Posed::Step must have run first.
class Painter {
public:
    Painter(const Pictures& pictures, double scale, std::array<double, 4> view)
        : pictures_(pictures), scale_(scale), view_(view) {}

    // `others` are drawn just before the slot `behind` of `skeleton`, or after all of it.
    bake::Image Paint(const engine::Skeleton& skeleton, const std::vector<const engine::Skeleton*>& others = {},
                      std::string_view behind = {}) const {
        int w = int(std::lround((view_[2] - view_[0]) * scale_));
        int h = int(std::lround((view_[3] - view_[1]) * scale_));
        std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)> surface(
            cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h), cairo_surface_destroy);
        std::unique_ptr<cairo_t, decltype(&cairo_destroy)> owner(cairo_create(surface.get()), cairo_destroy);
        cairo_t* cairo = owner.get();
        // Starts out true when there are no others, which switches off both places that would draw
        // them.
        bool othersDrawn = others.empty();
        auto paintOthers = [&] {
            for (const engine::Skeleton* other : others)
                PaintAll(cairo, *other);
            othersDrawn = true;
        };
        for (const engine::Slot* slot : skeleton.drawOrder()) {
            // The flag lets the others be drawn once only, at the first slot of that name.
            if (!othersDrawn && slot->data().name == behind) paintOthers();
            PaintSlot(cairo, skeleton, *slot);
        }
        // Reached when `behind` is empty or names no slot in the draw order: the others then go on
        // top.
        if (!othersDrawn) paintOthers();
        // Pending drawing has to reach the surface's memory before the pixels are read directly.
        cairo_surface_flush(surface.get());
        bake::Image image(w, h);
        unsigned char* data = cairo_image_surface_get_data(surface.get());
        int stride = cairo_image_surface_get_stride(surface.get());
        for (int y = 0; y < h; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + std::size_t(y) * stride);
            for (int x = 0; x < w; ++x) {
                std::uint8_t* p = image.At(x, y);
                // Takes Cairo's 0xAARRGGBB word apart into R, G, B, A bytes. The colours stay
                // premultiplied, as bake::Image holds them.
                p[0] = std::uint8_t(row[x] >> 16);
                p[1] = std::uint8_t(row[x] >> 8);
                p[2] = std::uint8_t(row[x]);
                p[3] = std::uint8_t(row[x] >> 24);
            }
        }
        return image;
    }

private:
    // Flips y, since rig units grow upwards and picture rows downwards. With the view -1, 0, 1, 3
    // and scale 100, the rig point (0, 1) lands at (100, 200) in a picture of 200 by 300.
    glm::dvec2 ToCell(glm::vec2 rig) const { return {(rig.x - view_[0]) * scale_, (view_[3] - rig.y) * scale_}; }

    void PaintAll(cairo_t* cairo, const engine::Skeleton& skeleton) const {
        for (const engine::Slot* slot : skeleton.drawOrder())
            PaintSlot(cairo, skeleton, *slot);
    }

    // Draws only region attachments whose picture was found in the atlases; an empty slot, another
    // kind of attachment or an unknown sprite name is passed over without an error.
    void PaintSlot(cairo_t* cairo, const engine::Skeleton& skeleton, const engine::Slot& slot) const {
        const engine::Attachment* attachment = slot.attachment();
        if (!attachment || attachment->kind != engine::AttachmentKind::Region) return;
        auto found = pictures_.find(attachment->spriteName);
        if (found == pictures_.end()) return;
        const engine::Sprite& sprite = found->second.sprite;
        const bake::Image& image = found->second.image;
        engine::Color tint = skeleton.color * slot.color * attachment->color;
        if (tint.a <= 0) return;
        glm::vec2 size = sprite.size();
        // Puts the pivot at the attachment's local origin. For a size of 2 by 1 and a centred
        // pivot, low is (-1, -0.5), and the picture's top left pixel maps to (-1, 0.5).
        glm::vec2 low = -sprite.pivot * size;
        // Picture pixels run from the top left; rig units from the bottom left.
        auto place = [&](double u, double v) {
            glm::vec2 local{low.x + float(u / image.width) * size.x, low.y + size.y - float(v / image.height) * size.y};
            return ToCell(slot.bone().LocalToWorld(attachment->ToBone(local)));
        };
        // Three mapped corners are enough to fix the whole transform, because bones and
        // attachments map straight lines to straight lines. The differences divided by the
        // picture's size say how far one picture pixel moves in the cell, so rotation, scale,
        // shear and mirroring all come through the matrix.
        glm::dvec2 origin = place(0, 0);
        glm::dvec2 across = (place(image.width, 0) - origin) / double(image.width);
        glm::dvec2 down = (place(0, image.height) - origin) / double(image.height);
        cairo_matrix_t matrix;
        cairo_matrix_init(&matrix, across.x, across.y, down.x, down.y, origin.x, origin.y);
        cairo_surface_t* picture = Tinted(image, tint);
        // Save and restore keep this slot's matrix from adding to that of the next.
        cairo_save(cairo);
        cairo_transform(cairo, &matrix);
        cairo_set_source_surface(cairo, picture, 0, 0);
        cairo_pattern_set_filter(cairo_get_source(cairo), CAIRO_FILTER_GOOD);
        cairo_paint(cairo);
        cairo_restore(cairo);
        cairo_surface_destroy(picture);
    }

    const Pictures& pictures_;
    double scale_;
    std::array<double, 4> view_;
};

bool EndsWith(const std::string& text, std::string_view end) {
    // The length is compared first, as the subtraction would wrap around for a text shorter than
    // the ending.
    return text.size() >= end.size() && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Chooses the age by the end of the skin's name: "Child" plays the age animation at half strength,
// "Adult" at full strength plus the accessory animation if the rig has it. Other skins, and rigs
// without the age animation, are left alone.
void ShowAge(engine::AnimationState& state, const engine::SkeletonData& rig, const std::string& skin) {
    if (!rig.FindAnimation(kAgeBlend)) return;
    if (EndsWith(skin, "Child")) state.SetAnimation(kAgeTrack, kAgeBlend, true)->alpha = kChildAge;
    if (!EndsWith(skin, "Adult")) return;
    state.SetAnimation(kAgeTrack, kAgeBlend, true);
    if (rig.FindAnimation(kGrownUp)) state.SetAnimation(kAccessoryTrack, kGrownUp, true);
}

}  // namespace

namespace {

// Also hands back the path through `file`, which callers need to name the rig in later errors.
std::shared_ptr<const engine::SkeletonData> LoadRig(const fs::path& assets, const std::string& name, fs::path& file) {
    file = assets / "rigs" / (name + std::string(engine::rig::kBakedExtension));
    return engine::rig::LoadBaked(file);
}

// A skeleton wearing `name` with the overlays composed over it, posed at its age.
struct Posed {
    Posed(std::shared_ptr<const engine::SkeletonData> data, const fs::path& file, const std::string& name,
          const std::vector<std::string>& overlays, const std::vector<std::string>& wear)
        : skeleton(data), state(data) {
        // Builds a new skin rather than changing the rig's own, which are shared by every Posed of
        // that rig. The named skin goes in first, then the overlays in the order given, then the
        // worn pictures.
        auto look = std::make_shared<engine::Skin>(name);
        std::vector<std::string> parts{name};
        parts.insert(parts.end(), overlays.begin(), overlays.end());
        for (const std::string& part : parts) {
            auto skin = data->FindSkin(part);
            if (!skin) throw bake::BakeError(file, "", "has no skin '" + part + "'");
            look->AddSkin(*skin);
        }
        for (const std::string& worn : wear)
            Wear(*data, file, *look, worn);
        skeleton.SetSkin(look);
        skeleton.SetToSetupPose();
        // Only sets the age animations going; they reach the skeleton at the first Step.
        ShowAge(state, *data, name);
    }

    // "place=picture": the picture in the place of the clothes stand-in of that name, at the stand-in's placement.
    static void Wear(const engine::SkeletonData& data, const fs::path& file, engine::Skin& look,
                     const std::string& worn) {
        // The first '=' divides the two, so a picture's name may itself contain one.
        const std::size_t equals = worn.find('=');
        if (equals == std::string::npos) throw bake::BakeError(file, "", "--wear wants PLACE=PICTURE, not " + worn);
        const std::string place = worn.substr(0, equals);
        const engine::Sprite* picture = engine::Rigs::FindSprite(worn.substr(equals + 1));
        std::shared_ptr<const engine::Skin> stand_ins = data.FindSkin("clothes");
        if (!picture || !stand_ins) throw bake::BakeError(file, "", "cannot wear " + worn);
        for (const auto& [key, attachment] : stand_ins->attachments())
            if (key.second == place && attachment)
                look.SetAttachment(key.first, place, attachment->RemappedTo(*picture));
    }

    // Loops the animation on track 0; an empty name leaves the rig in its setup and age pose.
    void Play(const fs::path& file, const std::string& animation) {
        if (animation.empty()) return;
        const engine::Animation* found = skeleton.data().FindAnimation(animation);
        if (!found) throw bake::BakeError(file, "", "has no animation '" + animation + "'");
        state.SetAnimation(0, *found, true);
    }

    // Moves time on and rebuilds the pose from the setup pose, so nothing of the previous frame is
    // left in it. World transforms are worked out last, from the finished local pose, which is why
    // a new skeleton position must be set before this call.
    void Step(float seconds) {
        state.Update(seconds);
        skeleton.SetToSetupPose();
        state.Apply(skeleton);
        skeleton.UpdateWorldTransform();
    }

    engine::Skeleton skeleton;
    engine::AnimationState state;
};

}  // namespace

std::vector<Cell> CellsOfRig(const RigShot& shot) {
    Pictures pictures = ReadAtlases(shot.assets / "atlases");
    // The lookup refers to the local map, so it is installed before the rigs are loaded and skins
    // are put together, and taken out again before returning. Pointers to the sprites stay good in
    // between, because map entries do not move.
    engine::Rigs::SetSpriteLookup([&](std::string_view name) -> const engine::Sprite* {
        auto found = pictures.find(name);
        return found == pictures.end() ? nullptr : &found->second.sprite;
    });
    fs::path file;
    std::shared_ptr<const engine::SkeletonData> rig = LoadRig(shot.assets, shot.rig, file);
    fs::path otherFile;
    std::shared_ptr<const engine::SkeletonData> other;
    if (!shot.with.rig.empty()) other = LoadRig(shot.assets, shot.with.rig, otherFile);
    std::vector<std::string> skins = shot.skins;
    // The list of skins to leave out matters only here: skins named outright are drawn even if
    // they are also in it.
    if (skins.empty()) {
        for (const auto& skin : rig->skins)
            if (std::find(shot.overlays.begin(), shot.overlays.end(), skin->name()) == shot.overlays.end() &&
                std::find(shot.without.begin(), shot.without.end(), skin->name()) == shot.without.end())
                skins.push_back(skin->name());
    }
    // Looked up here for its duration; a missing name then fails before any skin is drawn.
    const engine::Animation* animation = nullptr;
    if (!shot.animation.empty()) {
        animation = rig->FindAnimation(shot.animation);
        if (!animation) throw bake::BakeError(file, "", "has no animation '" + shot.animation + "'");
    }
    Painter painter(pictures, shot.scale, shot.view);
    std::vector<Cell> cells;
    for (const std::string& name : skins) {
        // A new Posed for each skin starts its animations from zero again. Cells come out skin by
        // skin with the frames of each in order, so a sheet with as many columns as frames shows
        // one skin per row.
        Posed posed(rig, file, name, shot.overlays, shot.wear);
        posed.Play(file, shot.animation);
        std::vector<std::unique_ptr<Posed>> companions;
        // One companion per followed bone, or a single one standing at `at` when no bone is named;
        // none without a second rig.
        std::size_t count = other ? std::max<std::size_t>(1, shot.with.follow.size()) : 0;
        for (std::size_t i = 0; i < count; ++i) {
            auto& companion = companions.emplace_back(std::make_unique<Posed>(
                other, otherFile, shot.with.skin, std::vector<std::string>{}, std::vector<std::string>{}));
            companion->Play(otherFile, shot.with.animation);
            companion->skeleton.scaleX = shot.with.mirrored ? -1.0f : 1.0f;
        }
        int frames = std::max(1, shot.frames);
        float duration = animation ? animation->duration : 0;
        // The frames split one pass evenly, so a strip of a loop ends one step before it starts again.
        float step = frames > 1 ? duration / float(frames) : 0;
        for (int frame = 0; frame < frames; ++frame) {
            // The first frame still needs its Step, with no time passing, for the pose to be
            // applied at all.
            float seconds = frame == 0 ? 0 : step;
            posed.Step(seconds);
            std::vector<const engine::Skeleton*> drawn;
            for (std::size_t i = 0; i < companions.size(); ++i) {
                Posed& companion = *companions[i];
                glm::vec2 at{float(shot.with.at[0]), float(shot.with.at[1])};
                // Here `at` is an offset from the bone. The bone's position is that of this frame
                // because posed.Step has already run above, and the companion's own Step follows
                // once its root is set.
                if (i < shot.with.follow.size()) at += posed.skeleton.FindBone(shot.with.follow[i])->worldPosition();
                companion.skeleton.x = at.x;
                companion.skeleton.y = at.y;
                companion.Step(seconds);
                drawn.push_back(&companion.skeleton);
            }
            Cell cell;
            cell.label = animation ? fmt::format("{} {:.2f}s", name, step * float(frame)) : name;
            cell.picture = painter.Paint(posed.skeleton, drawn, shot.with.behind);
            cells.push_back(std::move(cell));
        }
    }
    // The map goes away with this function, so the engine must not keep a lookup into it. The
    // cells own their pixels and are not affected.
    engine::Rigs::SetSpriteLookup(nullptr);
    return cells;
}

}  // namespace sheet
