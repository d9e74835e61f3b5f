#pragma once

#include <filesystem>

#include "engine/render/Sprite.h"

namespace engine {

/// Writes an opaque picture: what is transparent shows black. Throws when the file can't be written.
void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

}  // namespace engine
