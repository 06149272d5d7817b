/*
 * Keeps the last copied text in the process under a mutex and also hands it to SDL once its video
 * subsystem is running; reads try SDL first.
 */
#include "engine/input/clipboard.hpp"

#include <SDL.h>

#include <mutex>

namespace engine {
namespace {
struct ClipboardState {
    std::mutex mutex;
    std::string text;
};

ClipboardState& State() {
    static ClipboardState state;
    return state;
}

bool SystemClipboard() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}
}  // namespace

void Clipboard::SetText(std::string_view text) {
    ClipboardState& state = State();
    std::lock_guard lock(state.mutex);
    state.text = std::string(text);
    if (SystemClipboard()) SDL_SetClipboardText(state.text.c_str());
}

std::string Clipboard::GetText() {
    if (SystemClipboard() && SDL_HasClipboardText()) {
        char* copied = SDL_GetClipboardText();
        // SDL gives the caller ownership of the string, so it is copied and then freed. Null and
        // empty both fall through to the kept text.
        std::string text = copied ? copied : "";
        SDL_free(copied);
        if (!text.empty()) return text;
    }
    ClipboardState& state = State();
    std::lock_guard lock(state.mutex);
    return state.text;
}

}  // namespace engine
