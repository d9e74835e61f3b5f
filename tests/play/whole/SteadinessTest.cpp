// A short stretch of what tools/soak does for hours.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "autoplay/DamagedGame.h"
#include "autoplay/RaceMarathon.h"
#include "autoplay/RandomPlayer.h"
#include "autoplay/Seeds.h"

namespace autoplay {
namespace {

using RandomPlay = testing::TestWithParam<int>;

TEST_P(RandomPlay, BreaksNoRule) {
    Session session;
    RandomPlayer player(session, GetParam());
    player.Start();
    player.Play(90);
}

// The range leaves out its end, so the seeds are 1 to 4, and each one appears in the name of its
// test.
INSTANTIATE_TEST_SUITE_P(Seed, RandomPlay, testing::Range(1, 5), testing::PrintToStringParamName());

TEST(DamagedFiles, LeaveAGameThatCanBePlayed) {
    for (int seed = 1; seed <= 6; ++seed) {
        Session session;
        DamagedGame game(session, seed);
        EXPECT_NO_THROW(game.Play()) << "seed " << seed << ", " << game.Damage();
    }
}

TEST(RaceAfterRace, LeavesNothingBehind) {
    Session session;
    // Fewer frames for each second of play keep four whole races affordable.
    session.framesPerSecond = 20;
    RaceMarathon marathon(session);
    // The first race is the baseline, so things created once and then kept are in both counts.
    // Three more races must add no objects or listeners.
    const Census first = marathon.Race();
    Census last;
    for (int race = 0; race < 3; ++race) last = marathon.Race();

    EXPECT_EQ(last.objects, first.objects);
    EXPECT_EQ(last.listeners, first.listeners);
    EXPECT_NEAR(last.tweens, first.tweens, 1) << "one may play throughout a census";
}

TEST(Seeds, AFailureIsDrawnInAPicturesFolderMadeForItAndTheSeedsAfterItArePlayed) {
    namespace fs = std::filesystem;
    const TempDir temp;
    // Neither of the two nested folders exists yet, so the picture can be written only if both are
    // created.
    const fs::path pictures = temp.Path() / "pictures" / "files";
    std::vector<int> played;
    // Three seeds from 7 on give 7, 8 and 9. The error for 7 is counted and drawn under that
    // seed's name, and must not stop the other two.
    const int failures = ForEachSeed(7, 3, pictures, [&](Session& session, int seed) {
        played.push_back(seed);
        session.Start();
        if (seed == 7) throw Error("A rule was broken");
    });

    EXPECT_EQ(failures, 1);
    EXPECT_THAT(played, testing::ElementsAre(7, 8, 9));
    EXPECT_TRUE(fs::is_regular_file(pictures / "7.png"));
    EXPECT_FALSE(fs::exists(pictures / "8.png"));
}

}  // namespace
}  // namespace autoplay
