// Every sound that an animation of the baked rigs names by event is baked, and the cats' animations find their own
// voice for every sound that comes from a pet's throat.
#include "shell/animation/skeleton_controls.hpp"
#include "support/baked_rig.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

fs::path BakedFolder(const char* kind) {
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets" / kind;
}

// A clip group is a clip of that name or its numbered variants.
bool GroupIsBaked(const std::string& name) {
    fs::path sounds = BakedFolder("sounds");
    if (fs::exists(sounds / (name + ".ogg"))) return true;
    return fs::exists(sounds / (name + "-01.ogg"));
}

std::set<std::string> SoundEvents(const std::string& rig) {
    std::set<std::string> names;
    auto data = testing_support::BakedRig(rig);
    for (const auto& animation : data->animations)
        for (const auto& event : animation.events)
            if (event.name.starts_with(skeleton_controls::SOUND_EVENT_PREFIX)) names.insert(event.name);
    return names;
}

TEST(PetSounds, EverySoundThatAnAnimationNamesIsBaked) {
    int rigs = 0;
    for (const auto& entry : fs::directory_iterator(BakedFolder("rigs"))) {
        if (entry.path().extension() != ".rig") continue;
        ++rigs;
        std::string rig = entry.path().stem().string();
        for (const std::string& name : SoundEvents(rig))
            EXPECT_TRUE(GroupIsBaked(name)) << rig << " fires " << name << ", which has no clip";
    }
    EXPECT_GT(rigs, 10);
}

TEST(PetSounds, CatsSpeakWithTheirOwnVoiceAndStepWithThePlainSounds) {
    const std::set<std::string> voiced = {"talk",  "laugh", "sad",  "surprise", "refuse",
                                          "angry", "purr",  "yawn", "snore"};
    std::set<std::string> heard;
    for (const std::string& name : SoundEvents("cat")) {
        std::string_view prefix = skeleton_controls::PET_SOUND_EVENT_PREFIX;
        if (!name.starts_with(prefix)) continue;
        std::string sound = name.substr(prefix.size());
        bool own = GroupIsBaked("JQV-cat-" + sound);
        EXPECT_EQ(own, voiced.contains(sound)) << sound;
        heard.insert(sound);
    }
    for (const std::string& sound : voiced)
        EXPECT_TRUE(heard.contains(sound)) << "no cat animation says " << sound;
    EXPECT_TRUE(heard.contains("step"));
}

}  // namespace
