/*
 * Builds a room's birthday party from the party data and hands the pieces to one
 * BirthdaySequenceController, which holds references to them all. The data is read and the room
 * found before anything is created, so a fault there leaves the scene as it was. The party object
 * stays inactive while the cake, spots, confetti and music are made and wired, and is switched on
 * as the last step. The music source lives under the scene's sounds controller, not under the
 * party.
 */
#include "scenes/prefabs/birthday_party.hpp"

#include "engine/audio/audio_source.hpp"
#include "engine/core/log.hpp"
#include "engine/core/object.hpp"
#include "engine/core/scene.hpp"
#include "engine/io/files.hpp"
#include "engine/particles/particle_system.hpp"
#include "engine/particles/presets.hpp"
#include "engine/render/sprite_renderer.hpp"
#include "engine/render/sprites.hpp"
#include "engine/skeleton/skeleton_animation.hpp"
#include "pets/party/birthday_sequence_controller.hpp"
#include "pets/party/birthday_spot.hpp"
#include "rooms/room_geometry.hpp"
#include "scenes/prefabs/scene_sounds.hpp"
#include "shell/animation/animations_controller.hpp"
#include "shell/sound/sounds_controller.hpp"

#include <fmt/format.h>

namespace scenes::prefabs {
namespace {
constexpr const char* kCakeRig = "cake";
constexpr const char* kMusic = "music-birthday";
constexpr const char* kWipe = "wipe_star";
constexpr const char* kGuestHat = "party-hat-guest";
constexpr const char* kJubileeHat = "party-hat-jubilee";
// The hats' own wardrobe categories, which no clothes item's name ends with.
constexpr const char* kGuestHatItem = "1-birthdayGuestCap";
constexpr const char* kJubileeHatItem = "1-birthdayJubileeCrown";
constexpr const char* kClothesTemplate = "clothes";
constexpr const char* kHatPlace = "hat";
// Drawn over the rugs, under everything that stands on the floor.
constexpr int kMatOrder = -94;
constexpr int kHangingOrder = -59;
constexpr int kConfettiOrder = 70;
// Width of a mat in world units; PlaceSpots derives the scale from it and the sprite's own width.
constexpr float kMatSize = 2.6f;
// A little smaller than a pet of the same rig size would be, so that the guests behind it still show.
constexpr float kCakeScale = 0.85f;
// Lifts the mats a hair above the spot's position, so that they do not lie in the very plane of
// the floor.
constexpr float kOnFloor = 0.006f;
// The bunting hangs high on the wall over the party, balloons on either side of it.
constexpr float kWallZ = 4.95f;
constexpr float kBuntingY = 5.7f;
constexpr float kBuntingScale = 1.4f;
constexpr float kBalloonsY = 2.2f;
// Distance of each balloon picture from the centre, so the two hang 14.8 apart.
constexpr float kBalloonsApart = 7.4f;
constexpr float kBalloonsScale = 1.6f;
// Confetti falls from over the view onto the party.
constexpr glm::vec3 kConfettiFrom{0.0f, 7.2f, 2.6f};
constexpr glm::vec3 kConfettiArea{16.0f, 0.1f, 3.0f};
constexpr const char* kConfettiPieces[] = {"particle_confetti_rect", "particle_confetti_curl",
                                           "particle_confetti_round", "particle_confetti_tri", "particle_star"};
constexpr const char* kPartyClips[] = {BirthdaySequenceController::CAKE_SOUND, "QV-dressup-item-on",
                                       "QV-dressup-item-off", kMusic};

// Reads three elements without a test. PartyData::Parse has already refused positions of any other
// length, so pass only vectors that went through it.
glm::vec3 Vec(const std::vector<float>& v) {
    return {v[0], v[1], v[2]};
}

// Makes a hat with a single attachment: the item name identifies it, the picture gives its sprite,
// and the template and slot names say where on the skeleton it goes.
SkeletonSlotAttachment Hat(const char* item, const char* picture) {
    SkeletonSlotAttachment hat;
    hat.name = item;
    hat.skinTemplateName = kClothesTemplate;
    SkeletonAttachmentInfo info;
    info.SetSpritePath(picture);
    info.SetSkinSlotName(kHatPlace);
    hat.attachments.push_back(std::move(info));
    return hat;
}

// Makes a child that shows one sprite and returns its renderer, so that the caller can still flip,
// turn or rescale it.
engine::SpriteRenderer& Picture(engine::Object& parent, const std::string& name, const char* sprite, glm::vec3 at,
                                int order, float scale) {
    engine::Object& holder = parent.CreateChild(name);
    holder.transform().SetPosition(at);
    holder.transform().SetLocalScale(scale);
    auto& renderer = holder.AddComponent<engine::SpriteRenderer>();
    renderer.sprite = engine::Sprites::Find(sprite);
    renderer.sortingOrder = order;
    return renderer;
}

// The cake stands like a pet, leaning back with it, in the pets' own units; the party's hangings and mats are its
// children, so that they come and go with it.
AnimationsController& PlaceCake(engine::Object& party, const PartyRoomSpec& room) {
    engine::Object& cake = party.CreateChild("Cake");
    cake.transform().SetPosition(Vec(room.cake));
    engine::Object& rig = cake.CreateChild("CakeRig");
    // Tilt and scale go on the rig child and not on the cake object. The bunting, balloons and
    // mats are children of the cake and would otherwise lean and shrink with it.
    rig.transform().SetLocalEulerAngles({room_geometry::BODY_TILT_DEGREES, 0.0f, 0.0f});
    rig.transform().SetLocalScale(room_geometry::PET_SCALE * kCakeScale);
    auto& skeleton = rig.AddComponent<engine::SkeletonAnimation>(kCakeRig);
    skeleton.initialSkin = "default";
    skeleton.initialAnimation = "idle";
    auto& animations = cake.AddComponent<AnimationsController>();
    animations.skeletonAnimation = skeleton;

    // The hangings centre on the camera's x and not on the cake's. With a camera x of 2, the
    // bunting hangs at 2 and the balloons at -5.4 and 9.4.
    const float centre = room.camera[0];
    Picture(cake, "Bunting", "party-bunting", {centre, kBuntingY, kWallZ}, kHangingOrder, kBuntingScale);
    Picture(cake, "BalloonsLeft", "party-balloons", {centre - kBalloonsApart, kBalloonsY, kWallZ}, kHangingOrder,
            kBalloonsScale);
    Picture(cake, "BalloonsRight", "party-balloons", {centre + kBalloonsApart, kBalloonsY, kWallZ}, kHangingOrder,
            kBalloonsScale)
        .flipX = true;
    return animations;
}

// Makes a guest's spot and its mat for each entry, in the order of the data, which is also the
// order of the controller's spots. Spots go under the party, mats under the object given as
// `mats`.
void PlaceSpots(engine::Object& party, engine::Object& mats, const PartyRoomSpec& room,
                BirthdaySequenceController& controller) {
    for (std::size_t i = 0; i < room.spots.size(); ++i) {
        const PartySpotSpec& spec = room.spots[i];
        engine::Object& holder = party.CreateChild(fmt::format("BirthdaySpot{}", i));
        holder.transform().SetPosition(Vec(spec.position));
        auto& spot = holder.AddComponent<BirthdaySpot>();
        // Parse lets only "Left" and "Right" through, so the other branch stands for "Right"
        // alone.
        spot.rotation = spec.facing == "Left" ? Pet::Rotation::Left : Pet::Rotation::Right;
        spot.animationsSequence = spec.animations;
        controller.spots.emplace_back(spot);
        auto& mat = Picture(mats, fmt::format("SpotMat{}", i), "party-spot",
                            Vec(spec.position) + glm::vec3(0.0f, kOnFloor, 0.0f), kMatOrder, 1.0f);
        // Turns the upright picture by a quarter so that it lies flat on the floor.
        mat.transform().SetEulerAngles({90.0f, 0.0f, 0.0f});
        // Replaces the scale of 1 given above. A sprite 5.2 units wide gets 2.6 / 5.2 = 0.5 and so
        // covers 2.6 units. Without a sprite there is no width to divide by, and the scale stays
        // 1.
        if (mat.sprite) mat.transform().SetLocalScale(kMatSize / mat.sprite->size().x);
    }
}

engine::ParticleSystem& PlaceConfetti(engine::Object& party, float centre) {
    engine::Object& holder = party.CreateChild("PartyConfetti");
    // Only x follows the room; height and depth are the same in each.
    holder.transform().SetPosition(kConfettiFrom + glm::vec3(centre, 0.0f, 0.0f));
    auto& confetti = holder.AddComponent<engine::ParticleSystem>();
    // The preset comes first and the lines below override parts of it, so they must stay after
    // this call.
    engine::particles::Confetti(confetti, engine::Sprites::Find(kConfettiPieces[0]));
    // Emptied before the loop, which adds all five pieces including the one just given to the
    // preset; otherwise an earlier entry could be listed twice.
    confetti.sprites.clear();
    for (const char* piece : kConfettiPieces)
        confetti.sprites.push_back(engine::Sprites::Find(piece));
    confetti.looping = true;
    // Switching the party on must not start the confetti; the controller gets the system to play
    // when it wants.
    confetti.playOnAwake = false;
    // Without bursts the fall is even: 40 pieces a second, each living 5 to 7 seconds, settle at
    // about 200 to 280 in the air.
    confetti.bursts.clear();
    confetti.rateOverTime = 40.0f;
    confetti.startLifetime = {5.0f, 7.0f};
    confetti.startSpeed = {0.0f, 0.4f};
    confetti.startSize = {0.18f, 0.3f};
    confetti.gravityModifier = 0.12f;
    confetti.speedLimit = 1.6f;
    confetti.shape = {.shape = engine::EmitterShape::Box, .scale = kConfettiArea};
    // In world space, pieces already falling do not move along if the emitter does.
    confetti.simulationSpace = engine::SimulationSpace::World;
    confetti.sortingOrder = kConfettiOrder;
    confetti.startColor = {engine::Color::Hex(0xff7fa0), engine::Color::Hex(0x7fd6ff)};
    return confetti;
}

// Gives the controller the room's first soundtrack source and a new looping source for the party's
// music.
void PlaceMusic(engine::Scene& scene, BirthdaySequenceController& controller) {
    Sounds::SoundsController* sounds = SceneSounds(scene);
    // A scene without a sounds controller still gets its party, with both soundtrack sources left
    // unset.
    if (!sounds) return;
    if (!sounds->soundtracksSources.empty()) controller.mainSoundtrackSource = sounds->soundtracksSources.front();
    engine::Object& holder = sounds->object().CreateChild("BirthdayMusic");
    auto& music = holder.AddComponent<engine::AudioSource>();
    music.loop = true;
    music.playOnAwake = false;
    music.bus = Sounds::MusicBus;
    // Finds the music by name and skips null entries. If no clip has the name, the source is still
    // handed over, without a clip.
    for (const engine::Clip& clip : sounds->allClips)
        if (clip && clip->name() == kMusic) music.SetClip(clip);
    controller.birthdaySoundtrackSource = music;
}
}  // namespace

void PlaceBirthdayParty(engine::Scene& scene, const std::string& sceneName) {
    PartyRoomSpec room;
    try {
        // Reading, parsing and a missing room all end in the same catch below, so each is reported
        // once and the function returns.
        PartyData data = PartyData::Parse(engine::io::ReadFile(PartyData::DefaultFile()));
        auto found = std::find_if(data.rooms.begin(), data.rooms.end(),
                                  [&](const PartyRoomSpec& spec) { return spec.scene == sceneName; });
        if (found == data.rooms.end()) throw std::runtime_error("no party for " + sceneName);
        // A copy, because `data` and the iterator into it end with the try block while `room` is
        // used to the end of the function.
        room = *found;
    } catch (const std::exception& error) {
        engine::ReportCallbackError({}, fmt::format("party data {}: {}", PartyData::FILE_NAME, error.what()));
        return;
    }
    // Comes before PlaceMusic, which looks for kMusic among the sounds controller's clips.
    AddSceneClips(scene, std::vector<std::string>(std::begin(kPartyClips), std::end(kPartyClips)));

    engine::Object& party = scene.Create("BirthdayParty");
    // Inactive until the last line, so that no component under it runs with its references half
    // filled.
    party.SetActive(false);
    auto& controller = party.AddComponent<BirthdaySequenceController>();
    controller.fadeSprite = engine::Sprites::Find(kWipe);
    controller.jubileePos = Vec(room.jubilee);
    controller.cameraPos = Vec(room.camera);
    controller.jubileeHat = Hat(kJubileeHatItem, kJubileeHat);
    controller.attendeeHat = Hat(kGuestHatItem, kGuestHat);
    AnimationsController& cake = PlaceCake(party, room);
    controller.cakeAnimationsController = cake;
    // The cake's object serves as parent of the mats, which ties their visibility to the cake's.
    PlaceSpots(party, cake.object(), room, controller);
    controller.birthdayIdleParticles = PlaceConfetti(party, room.camera[0]);
    for (const std::string& name : room.hide) {
        // A name that finds nothing is reported and skipped; the other objects and the party
        // itself go on.
        engine::Object* hidden = scene.Find(name, true);
        if (!hidden) {
            engine::ReportCallbackError({},
                                        fmt::format("party data {}: no object {} to hide", PartyData::FILE_NAME, name));
            continue;
        }
        controller.objectsToDisable.emplace_back(hidden);
    }
    PlaceMusic(scene, controller);
    party.SetActive(true);
}

}  // namespace scenes::prefabs
