#pragma once

#include <map>
#include <optional>

#include "app/Driver.h"
#include "autoplay/Invariants.h"
#include "autoplay/Prelude.h"
#include "engine/platform/Journal.h"
#include "support/TempDir.h"

namespace autoplay {

/// How often each thing happened: analytics events by their names, "merge", "deletion", "advert" and so on.
using Tally = std::map<std::string, int>;

/// The game on a data folder of its own, over any number of restarts. After every frame it throws if an error was
/// logged or one of the game's rules is broken.
class Session : public app::Driver, private Tracked {
public:
    Session();
    ~Session() override { Kill(); }

    /// Change these before a start.
    app::GameOptions options;
    int framesPerSecond = 60;
    /// An error that holds one of these is expected. The settings' switches log theirs by design.
    std::vector<std::string> expectedErrors{"MusicSwitchButton", "SoundSwitchButton", "VibrationSwitchButton"};
    /// Such files may hold values that are brought into range again at each start.
    bool hasDamagedFiles = false;

    TempDir data;
    Tally tally;

    /// Runs the first frame, on whatever the data folder holds.
    void Start();
    /// Quits and starts again; throws unless every record comes back as it was.
    void Restart(std::chrono::seconds timeAway);
    /// Starts again with no save, as after the process was killed.
    void KillAndRestart(std::chrono::seconds timeAway);

    /// Game time over all starts, in seconds.
    double TimePlayed() const { return _timePlayed; }

private:
    void Hear(const JournalEntry& entry);
    void AfterFrame();

    std::vector<std::string> _errors;
    std::optional<Progress> _lastProgress;
    double _timePlayed = 0;
};

}  // namespace autoplay
