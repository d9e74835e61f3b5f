/*
 * Goes through SDL's clipboard while its video subsystem runs, and through a string in memory
 * otherwise.
 */
#include "engine/platform/Clipboard.h"

#include <SDL.h>

#include <memory>

#include "engine/platform/Log.h"

namespace engine {

std::string Clipboard::Text() {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return *_text;
    // SDL allocates this text, so SDL_free has to release it.
    const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), &SDL_free);
    return text ? text.get() : "";
}

void Clipboard::SetText(const std::string& text) {
    _text = text;
    if (SDL_WasInit(SDL_INIT_VIDEO) && SDL_SetClipboardText(text.c_str()) != 0)
        Log::Warning("Could not set the clipboard: {}", SDL_GetError());
}

}  // namespace engine
