// The echo of reverb zones, through the device's effect extension: one reverb effect in one auxiliary slot that every
// output voice sends to. The slot's gain is the zone's weight at the listener, so walking out of a zone fades it.
#include "engine/audio/audio.hpp"
#include "engine/audio/audio_reverb_zone.hpp"

#include <AL/al.h>
#include <AL/alc.h>
#include <AL/efx.h>

#include <algorithm>

namespace engine {
namespace {
// Entry points of the effect extension, which have to be looked up at run time. They stay null
// until `Load` succeeds, so the calls below are guarded by a nonzero effect or slot.
struct Efx {
    LPALGENEFFECTS GenEffects = nullptr;
    LPALDELETEEFFECTS DeleteEffects = nullptr;
    LPALEFFECTI Effecti = nullptr;
    LPALEFFECTF Effectf = nullptr;
    LPALGENAUXILIARYEFFECTSLOTS GenSlots = nullptr;
    LPALDELETEAUXILIARYEFFECTSLOTS DeleteSlots = nullptr;
    LPALAUXILIARYEFFECTSLOTI Sloti = nullptr;
    LPALAUXILIARYEFFECTSLOTF Slotf = nullptr;

    bool Load() {
        auto get = [](const char* name) { return alGetProcAddress(name); };
        GenEffects = reinterpret_cast<LPALGENEFFECTS>(get("alGenEffects"));
        DeleteEffects = reinterpret_cast<LPALDELETEEFFECTS>(get("alDeleteEffects"));
        Effecti = reinterpret_cast<LPALEFFECTI>(get("alEffecti"));
        Effectf = reinterpret_cast<LPALEFFECTF>(get("alEffectf"));
        GenSlots = reinterpret_cast<LPALGENAUXILIARYEFFECTSLOTS>(get("alGenAuxiliaryEffectSlots"));
        DeleteSlots = reinterpret_cast<LPALDELETEAUXILIARYEFFECTSLOTS>(get("alDeleteAuxiliaryEffectSlots"));
        Sloti = reinterpret_cast<LPALAUXILIARYEFFECTSLOTI>(get("alAuxiliaryEffectSloti"));
        Slotf = reinterpret_cast<LPALAUXILIARYEFFECTSLOTF>(get("alAuxiliaryEffectSlotf"));
        // One missing entry point counts as no extension at all, so a partly filled table is not
        // used.
        return GenEffects && DeleteEffects && Effecti && Effectf && GenSlots && DeleteSlots && Sloti && Slotf;
    }
};

Efx g_efx;
// The reverb's limits as the extension states them.
constexpr float kMinDecay = 0.1f;
constexpr float kMaxDecay = 20.0f;
constexpr float kMaxReflectionsDelay = 0.3f;
}  // namespace

// Leaves both ids at 0 when the extension is absent or creation fails; the other reverb methods
// take a zero slot as "no reverb on this device".
void Audio::OpenReverb() {
    auto* device = static_cast<ALCdevice*>(device_);
    if (!alcIsExtensionPresent(device, ALC_EXT_EFX_NAME) || !g_efx.Load()) return;
    // Clears any older error, so that the check below sees only those of the calls in between.
    alGetError();
    g_efx.GenEffects(1, &effect_);
    g_efx.Effecti(effect_, AL_EFFECT_TYPE, AL_EFFECT_REVERB);
    g_efx.GenSlots(1, &slot_);
    if (alGetError() != AL_NO_ERROR) {
        CloseReverb();
        return;
    }
    // The slot starts silent and stays so until `UpdateReverb` gives it a zone's weight.
    g_efx.Slotf(slot_, AL_EFFECTSLOT_GAIN, 0.0f);
    g_efx.Sloti(slot_, AL_EFFECTSLOT_EFFECT, ALint(effect_));
}

// Also cleans up a half-made pair after a failed open. Zeroing the ids makes a second call do
// nothing.
void Audio::CloseReverb() {
    if (slot_) g_efx.DeleteSlots(1, &slot_);
    if (effect_) g_efx.DeleteEffects(1, &effect_);
    slot_ = 0;
    effect_ = 0;
}

void Audio::ConnectReverb(unsigned source) {
    if (slot_) alSource3i(source, AL_AUXILIARY_SEND_FILTER, ALint(slot_), 0, AL_FILTER_NULL);
}

// Zones are kept by id, once each, so enabling a zone twice adds no second entry.
void Audio::AddZone(AudioReverbZone& zone) {
    if (std::find(zones_.begin(), zones_.end(), zone.id()) == zones_.end()) zones_.push_back(zone.id());
}

void Audio::RemoveZone(AudioReverbZone& zone) {
    std::erase(zones_, zone.id());
}

void Audio::UpdateReverb(glm::vec3 listener) {
    // Drops the ids of destroyed zones first, since the loop below uses what `Resolve` returns
    // without a null check.
    std::erase_if(zones_, [](Id id) { return handles::Resolve(id) == nullptr; });
    const AudioReverbZone* loudest = nullptr;
    float weight = 0.0f;
    for (Id id : zones_) {
        const auto* zone = static_cast<const AudioReverbZone*>(handles::Resolve(id));
        float heard = zone->Weight(listener);
        // Strictly greater: of two equal zones the one registered earlier wins, and a zone of
        // weight 0 is not picked.
        if (heard > weight) {
            weight = heard;
            loudest = zone;
        }
    }
    // Stored before the slot check, so the mix is the same on devices that cannot render it.
    reverb_mix_ = weight;
    if (!slot_) return;
    if (loudest) {
        // The library rejects values out of range, so a decay time of 30, say, is sent as 20.
        glm::vec3 settings{std::clamp(loudest->decayTime, kMinDecay, kMaxDecay),
                           std::clamp(loudest->wetLevel, 0.0f, 1.0f),
                           std::clamp(loudest->reflectionsDelay, 0.0f, kMaxReflectionsDelay)};
        // The stored settings start at -1, which the clamps cannot yield, so the first zone heard
        // loads the effect.
        if (settings != reverb_settings_) {
            g_efx.Effectf(effect_, AL_REVERB_DECAY_TIME, settings.x);
            g_efx.Effectf(effect_, AL_REVERB_GAIN, settings.y);
            g_efx.Effectf(effect_, AL_REVERB_REFLECTIONS_DELAY, settings.z);
            // A changed effect is heard only once it is loaded into its slot again.
            g_efx.Sloti(slot_, AL_EFFECTSLOT_EFFECT, ALint(effect_));
            reverb_settings_ = settings;
        }
    }
    // Runs with no zone in reach too: the weight is then 0, which silences the slot while the last
    // settings stay loaded.
    g_efx.Slotf(slot_, AL_EFFECTSLOT_GAIN, weight);
}

}  // namespace engine
