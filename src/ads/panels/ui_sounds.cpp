/*
 * Sends each press through a replaceable function, which starts out as playback on the pressed
 * object.
 */
#include "ads/panels/ui_sounds.hpp"

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/core/object.hpp"

namespace Norvale {
namespace {

void PlayOnSource(engine::Object& _pressed, std::string_view _clip) {
    auto* source = _pressed.GetComponent<engine::AudioSource>();
    // The added source stays on the object, so later presses reuse it.
    if (!source) source = &_pressed.AddComponent<engine::AudioSource>();
    source->PlayOneShot(engine::Audio::Current().Load(_clip));
}

}  // namespace

// Assigning an empty function here silences the presses.
std::function<void(engine::Object&, std::string_view)> play_ui_sound = PlayOnSource;

void PlayUiSound(engine::Object& _pressed, std::string_view _clip) {
    if (play_ui_sound) play_ui_sound(_pressed, _clip);
}

}  // namespace Norvale
