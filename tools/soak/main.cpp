// The long runs of what the play tests in tests/play/whole try briefly. A failure names the seed that repeats it.

#include <fmt/core.h>
#include <malloc.h>
#include <sys/resource.h>

#include <CLI/CLI.hpp>

#include "autoplay/DamagedGame.h"
#include "autoplay/RaceMarathon.h"
#include "autoplay/RandomPlayer.h"
#include "autoplay/Seeds.h"
#include "engine/platform/Log.h"

namespace {

using namespace autoplay;

// One set of values serves all three subcommands, and each reads only its part: minutes matters to
// random play alone, races to the race count alone.
struct Options {
    int firstSeed = 1;
    int seeds = 10;
    double minutes = 10;
    int races = 50;
    std::string pictures;
};

int PlayAtRandom(const Options& options) {
    return ForEachSeed(options.firstSeed, options.seeds, options.pictures, [&](Session& session, int seed) {
        RandomPlayer player(session, seed);
        player.Start();
        // Minutes become seconds here, so the default of 10 plays for 600.
        player.Play(options.minutes * 60);
    });
}

int PlayOnDamagedFiles(const Options& options) {
    return ForEachSeed(options.firstSeed, options.seeds, options.pictures, [](Session& session, int seed) {
        DamagedGame game(session, seed);
        // Printed before play starts, so the damage done is already on the screen if the game then
        // crashes.
        fmt::print("{} ", game.Damage());
        game.Play();
    });
}

void CountOverRaces(const Options& options) {
    constexpr double kKiB = 1024;
    // One session lasts through all the races, so whatever a race leaves behind adds up and shows
    // as growth from row to row.
    Session session;
    RaceMarathon marathon(session);
    fmt::print("race objects tweens listeners heap/MiB peak/MiB\n");
    for (int race = 1; race <= options.races; ++race) {
        const Census census = marathon.Race();
        const auto heap = mallinfo2();
        rusage usage{};
        getrusage(RUSAGE_SELF, &usage);
        fmt::print("{:4} {:7} {:6} {:9} {:8.2f} {:8.1f}\n", race, census.objects, census.tweens, census.listeners,
                   static_cast<double>(heap.uordblks + heap.hblkhd) / kKiB / kKiB,
                   static_cast<double>(usage.ru_maxrss) / kKiB);
    }
}

}  // namespace

int main(int argc, char** argv) try {
    Options options;
    CLI::App parser("Plays Kestrel by itself for a long time, looking for what breaks.");
    // Set before any subcommand is added, because subcommands and options copy these defaults when
    // they are created.
    parser.option_defaults()->always_capture_default();
    parser.require_subcommand(1);
    CLI::App* play = parser.add_subcommand("play", "Random play");
    CLI::App* files = parser.add_subcommand("files", "Play on damaged save, preference and remote files, one per seed");
    CLI::App* races = parser.add_subcommand("races", "Count objects, tweens, listeners and memory after each race");
    for (CLI::App* seeded : {play, files}) {
        seeded->add_option("--first", options.firstSeed, "The first seed");
        seeded->add_option("--seeds", options.seeds, "How many seeds");
        seeded->add_option("--pictures", options.pictures, "A folder for a picture of each failure");
    }
    play->add_option("--minutes", options.minutes, "Game time for each seed");
    races->add_option("--count", options.races, "How many races");
    // Returns from main on bad arguments or a request for help, so nothing below runs then.
    CLI11_PARSE(parser, argc, argv);

    // Unbuffered, so that a crash leaves its seed on the screen.
    std::setvbuf(stdout, nullptr, _IONBF, 0);
    Log::SetConsoleLevel(Log::Level::Silent);
    if (*races) {
        CountOverRaces(options);
        return EXIT_SUCCESS;
    }
    // Any nonzero result becomes EXIT_FAILURE. Returned as it is, 256 would be cut to an exit
    // status of 0.
    return (*play ? PlayAtRandom(options) : PlayOnDamagedFiles(options)) == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& error) {
    std::fprintf(stderr, "soak: %s\n", error.what());
    return EXIT_FAILURE;
}
