/*
 * Scans the assets' sounds folder on each call, keeps the .ogg files whose names mark them as pet
 * clips, and hands those names to the scene. A new clip that fits the name rules is picked up
 * without a change here.
 */
#include "scenes/prefabs/pet_sounds.hpp"

#include "engine/io/files.hpp"
#include "scenes/prefabs/scene_sounds.hpp"

#include <algorithm>
#include <filesystem>
#include <string_view>

namespace scenes::prefabs {
namespace {
constexpr std::string_view kClipExtension = ".ogg";
// The pets' clips that are not animation events of the plain pet or of a species' voice.
constexpr std::string_view kPlayedByName[] = {"QV-heart-pop", "QV-bath-toy-click", "JQV-transition"};

bool IsPetClip(std::string_view clip, std::string_view voice) {
    if (clip.starts_with("JQV-pet-")) return true;
    // The order of tests matters: substr throws past the end, and each check proves the name long
    // enough for the next. With voice "cat", "JQV-cat-purr" passes and "JQV-cattle" fails.
    if (clip.starts_with("JQV-") && clip.substr(4).starts_with(voice) && clip.substr(4 + voice.size()).starts_with("-"))
        return true;
    return std::any_of(std::begin(kPlayedByName), std::end(kPlayedByName),
                       [clip](std::string_view name) { return clip.starts_with(name); });
}
}  // namespace

std::vector<std::string> PetSoundClips(Pet::Species species) {
    std::vector<std::string> clips;
    std::filesystem::path folder = engine::io::AssetsFolder() / "sounds";
    std::error_code error;
    // With the error code, a folder that cannot be opened gives an empty list instead of an
    // exception.
    for (const auto& entry : std::filesystem::directory_iterator(folder, error)) {
        if (entry.path().extension() != kClipExtension) continue;
        std::string clip = entry.path().stem().string();
        if (IsPetClip(clip, Pet::SpeciesName(species))) clips.push_back(std::move(clip));
    }
    // Directory order is unspecified, so sorting makes the result repeatable.
    std::sort(clips.begin(), clips.end());
    return clips;
}

void AddPetSceneSounds(engine::Scene& scene, Pet::Species species) {
    AddSceneClips(scene, PetSoundClips(species));
}

}  // namespace scenes::prefabs
