#pragma once

#include <cstdint>
#include <string>

#include "autoplay/RandomPlayer.h"
#include "autoplay/Session.h"

namespace autoplay {

/// A game whose save, preference or remote file has been damaged at random: its bytes, or the values in it.
class DamagedGame {
public:
    /// Plays for a moment to get real files, quits, and damages one.
    DamagedGame(Session& session, std::int64_t seed);

    /// The file, and what was done to it.
    const std::string& Damage() const { return _damage; }

    /// The game may complain of the file, but must then start, be played, be saved and start again cleanly.
    /// Throws at the first thing that is wrong.
    void Play();

private:
    void WriteSoundFiles();
    void DamageOneFile();
    void DamageBytes(std::string& text);
    void DamageValue(std::string& text);

    Session& _session;
    RandomStream _random;
    TempDir _remote;
    std::string _damage;
};

}  // namespace autoplay
