#pragma once

#include <filesystem>
#include <functional>

#include "autoplay/Session.h"

namespace autoplay {

/// Plays `seeds` seeds from `firstSeed`, each in a session of its own, printing each one's outcome and then the tally.
/// A failure is printed with its seed and, when `pictures` is given, drawn there as SEED.png: that folder is made first
/// if it isn't there. Returns how many failed.
int ForEachSeed(int firstSeed, int seeds, const std::filesystem::path& pictures,
                const std::function<void(Session&, int)>& play);

}  // namespace autoplay
