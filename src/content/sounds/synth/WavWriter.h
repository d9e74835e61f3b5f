#pragma once

#include <filesystem>

#include "content/sounds/synth/Signal.h"

namespace content::synth {

/// Writes 16-bit PCM. Throws when the file can't be written.
void WriteWav(const Channels& channels, const std::filesystem::path& file);

}  // namespace content::synth
