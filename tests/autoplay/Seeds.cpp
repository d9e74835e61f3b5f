/*
 * Plays a range of seeds one after another and sums up their failures, tallies and game time. Each
 * seed gets a fresh session, and a failure in one doesn't keep the next from being played.
 */
#include "autoplay/Seeds.h"

#include <fmt/core.h>

namespace autoplay {

int ForEachSeed(int firstSeed, int seeds, const std::filesystem::path& pictures,
                const std::function<void(Session&, int)>& play) {
    // Made before the first seed, so that one which can't be made stops the run before it plays.
    if (!pictures.empty()) std::filesystem::create_directories(pictures);
    Tally tally;
    double seconds = 0;
    int failures = 0;
    for (int seed = firstSeed; seed < firstSeed + seeds; ++seed) {
        fmt::print("seed {}: ", seed);
        Session session;
        // Only exceptions derived from std::exception count as a failed seed; others end the whole
        // run.
        try {
            play(session, seed);
            fmt::print("ok\n");
        } catch (const std::exception& error) {
            ++failures;
            fmt::print("FAILED after {:.2f} s: {}\n", session.TimePlayed(), error.what());
            // The session outlives the try block, so the picture shows the game as the failure
            // left it.
            if (!pictures.empty()) session.Shoot((pictures / fmt::format("{}.png", seed)).string());
        }
        // Failed seeds add their time and tally as well.
        seconds += session.TimePlayed();
        for (const auto& [name, count] : session.tally) tally[name] += count;
    }
    for (const auto& [name, count] : tally) fmt::print("{:>8} {}\n", count, name);
    fmt::print("{} of {} seeds failed, in {:.2f} hours of game time\n", failures, seeds, seconds / 3600);
    return failures;
}

}  // namespace autoplay
