/*
 * Wraps the bitmap's pixels in an SDL surface, converts them to 24-bit RGB and saves that as a
 * PNG.
 */
#include "engine/render/Png.h"

#include <SDL_image.h>

#include "engine/platform/Error.h"

namespace engine {

void SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
    using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;
    // Borrows the bitmap's memory, so the bitmap must outlive this surface; rows are packed at
    // four bytes a pixel.
    const Surface pixels(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.rgba.data()), bitmap.width, bitmap.height,
                                           32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    const Surface opaque(SDL_ConvertSurfaceFormat(pixels.get(), SDL_PIXELFORMAT_RGB24, 0), SDL_FreeSurface);
    if (!opaque || IMG_SavePNG(opaque.get(), file.c_str()) != 0)
        throw Error("Cannot write {}: {}", file.string(), SDL_GetError());
}

}  // namespace engine
