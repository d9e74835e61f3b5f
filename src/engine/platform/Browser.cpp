/*
 * Journals the address before checking whether opening is enabled, so a program that never calls
 * Enable still records it.
 */
#include "engine/platform/Browser.h"

#include <SDL.h>

#include "engine/platform/Journal.h"
#include "engine/platform/Log.h"

namespace engine {

void Browser::OpenUrl(const std::string& address) {
    Journal::Record({.kind = "url", .name = address});
    if (*_isEnabled && SDL_OpenURL(address.c_str()) != 0)
        Log::Warning("Could not open {}: {}", address, SDL_GetError());
}

}  // namespace engine
