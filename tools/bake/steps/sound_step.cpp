/*
 * Bakes score and recipe sources into levelled Ogg clips, redoing only those that are out of date.
 * BakeSounds gathers the sources, renders each stale one through RenderSoundSource, writes the
 * clip, records it, and finally deletes clips that no source claims. Rendering runs in a fixed
 * order: parse, play, check, level. The check must see the sound before levelling, because
 * levelling would change the loudness and peaks it judges.
 */
#include "bake/steps/sound_step.hpp"

#include "bake/steps/bake_step.hpp"
#include "bake/steps/fresh.hpp"
#include "bake/steps/recipe.hpp"
#include "bake/steps/score_player.hpp"
#include "bake/steps/synth.hpp"
#include "bake/steps/text_lines.hpp"

#include <fmt/format.h>

#include <map>
#include <set>

namespace bake {

namespace fs = std::filesystem;

namespace {

constexpr int kMusicChannels = 2;
constexpr int kEffectChannels = 1;

bool IsMusic(const fs::path& source) {
    // Only the folder directly above the file counts: music/a.score is music, music/old/a.score is
    // not.
    return source.parent_path().filename() == "music";
}

std::vector<fs::path> FindSources(const fs::path& sounds) {
    std::vector<fs::path> found = FilesIn(sounds / "music", ".score");
    for (const char* extension : {".recipe", ".score"}) {
        std::vector<fs::path> effects = FilesIn(sounds / "effects", extension);
        found.insert(found.end(), effects.begin(), effects.end());
    }
    // The game plays clips by name alone, so a name may be used once.
    std::map<std::string, fs::path> names;
    for (const fs::path& source : found) {
        // A stem is shared across folders and extensions, so effects/pop.recipe and
        // effects/pop.score collide; the second one found throws and names the first.
        auto [place, added] = names.emplace(source.stem().string(), source);
        if (!added) {
            throw BakeError(
                source, "",
                fmt::format("clip \"{}\" is also made by {}", source.stem().string(), place->second.string()));
        }
    }
    return found;
}

// A render that is silent or cut flat at full scale stops the bake rather than being levelled into something wrong.
void CheckRendered(const fs::path& source, const Sound& sound) {
    double loudness = LoudnessDb(sound);
    if (sound.Frames() == 0 || loudness < kSilenceFloorDb) {
        throw BakeError(
            source, "",
            fmt::format("the clip is silent: its loudest stretch is {:.0f} dB, under the floor of {:.0f} dB", loudness,
                        kSilenceFloorDb));
    }
    std::size_t clipped = LongestClippedRun(sound);
    if (clipped >= kClippedRunFrames) {
        throw BakeError(
            source, "",
            fmt::format("the clip clips: {} samples in a row stand at full scale; lower its gain", clipped));
    }
}

}  // namespace

Sound RenderSoundSource(const fs::path& source) {
    std::string text = ReadFile(source);
    if (source.extension() == ".recipe") {
        Recipe recipe = ParseRecipe(source, text);
        Sound sound = PlayRecipe(recipe);
        CheckRendered(source, sound);
        // A recipe carries its own target level, while a score takes the music or effect constant.
        Level(sound, recipe.level_db);
        return sound;
    }
    Score score = ParseScore(source, text);
    bool music = IsMusic(source);
    Sound sound = PlayScore(score, music ? kMusicChannels : kEffectChannels, FindSoundfont(source));
    CheckRendered(source, sound);
    Level(sound, music ? kMusicLoudnessDb : kEffectLoudnessDb);
    return sound;
}

int BakeSounds(const fs::path& sources, const fs::path& outputs) {
    fs::path folder = outputs / "sounds";
    fs::path records = outputs / ".bake" / "sounds";
    std::set<std::string> wanted;
    int baked = 0;
    for (const fs::path& source : FindSources(sources / "sounds")) {
        std::string name = source.stem().string();
        // Noted before the freshness test, so that a clip skipped as fresh still counts as wanted
        // in the clean-up below.
        wanted.insert(name);
        fs::path clip = folder / (name + ".ogg");
        if (Fresh({source}, {clip}, records / name)) continue;
        Sound sound = RenderSoundSource(source);
        fs::create_directories(folder);
        WriteOgg(sound, clip);
        // Recorded only once the clip is written: if rendering or writing throws, the new source
        // is not remembered as baked.
        Remember({source}, records / name);
        ++baked;
    }
    // The clean-up is reached only when every source has gone through; the record goes along with
    // its clip.
    for (const fs::path& clip : FilesIn(folder, ".ogg")) {
        if (wanted.contains(clip.stem().string())) continue;
        fs::remove(clip);
        fs::remove(records / clip.stem());
    }
    return baked;
}

}  // namespace bake
