// Every sound that an animation of the baked rigs names by event is baked, and the cats' animations find their own
// voice for every sound that comes from a pet's throat.
#include "scenes/prefabs/pet_sounds.hpp"
#include "engine/io/files.hpp"
#include "shell/animation/skeleton_controls.hpp"
#include "support/baked_rig.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// The path comes from the running binary's own link in /proc, so the baked assets are found beside
// the executable whatever folder the tests are started from. An empty kind gives the assets folder
// with a trailing separator, and taking parent_path() of that strips only the separator.
fs::path BakedFolder(const char* kind) {
    return fs::read_symlink("/proc/self/exe").parent_path() / "assets" / kind;
}

// A clip group is a clip of that name or its numbered variants.
bool GroupIsBaked(const std::string& name) {
    fs::path sounds = BakedFolder("sounds");
    // A single unnumbered clip settles it. Otherwise only "-01" is looked for, so a group whose
    // numbering starts at "-02" counts as not baked.
    if (fs::exists(sounds / (name + ".ogg"))) return true;
    return fs::exists(sounds / (name + "-01.ogg"));
}

// Collects the events with the sound prefix over all animations of one rig. Other events, such as
// signals to the game logic, are left out, and the set keeps a sound fired by many animations
// once.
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
    // An empty or half-filled folder would let the loop above pass without checking much, so a
    // minimum number of rigs is demanded.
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
        // The comparison works both ways: a voiced sound without a cat clip fails, and so does a
        // cat clip for a sound missing from the list.
        EXPECT_EQ(own, voiced.contains(sound)) << sound;
        heard.insert(sound);
    }
    for (const std::string& sound : voiced)
        EXPECT_TRUE(heard.contains(sound)) << "no cat animation says " << sound;
    EXPECT_TRUE(heard.contains("step"));
}

TEST(PetSounds, ACatsRoomLoadsEverySoundItsCatsNameAndNoOtherSpeciesVoice) {
    engine::io::SetAssetsFolder(BakedFolder("").parent_path());
    std::vector<std::string> loaded = scenes::prefabs::PetSoundClips(Pet::Species::cat);
    std::set<std::string> groups;
    for (const std::string& clip : loaded) {
        EXPECT_FALSE(clip.starts_with("JQV-horse-") || clip.starts_with("JQV-bear-")) << clip;
        // Turns a numbered clip back into its group: "x-02" is cut at "-0" and gives "x". The full
        // name goes in as well, because an event may name one clip exactly.
        std::size_t dash = clip.rfind("-0");
        groups.insert(dash == std::string::npos ? clip : clip.substr(0, dash));
        groups.insert(clip);
    }
    for (const std::string& name : SoundEvents("cat")) {
        // An event with the pet prefix has that prefix replaced by the cat's: prefix + "purr"
        // becomes "JQV-cat-purr". Either the plain or the voiced name is enough, since steps have
        // no cat clip of their own.
        std::string voiced = name.starts_with(skeleton_controls::PET_SOUND_EVENT_PREFIX)
                                 ? "JQV-cat-" + name.substr(skeleton_controls::PET_SOUND_EVENT_PREFIX.size())
                                 : name;
        EXPECT_TRUE(groups.contains(name) || groups.contains(voiced)) << name << " would play nothing in the room";
    }
    // These three are asked for by name, whether or not an animation event fires them.
    for (const char* byName : {"JQV-pet-hatch", "QV-heart-pop", "QV-bath-toy-click"})
        EXPECT_TRUE(groups.contains(byName)) << byName;
}

}  // namespace
