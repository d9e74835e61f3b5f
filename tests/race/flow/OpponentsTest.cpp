/*
 * Checks how opponents get their levels and profiles, and that a configuration too small to supply
 * them is refused on loading. Levels are drawn at random, so a test gathers many draws and
 * compares the whole set of results.
 */
#include "race/flow/Opponents.h"

#include <fstream>
#include <set>

#include "core/assets/AIConfig.h"
#include "engine/config/Configs.h"
#include "race/flow/RaceConfig.h"
#include "support/EngineTest.h"
#include "support/TempDir.h"

namespace race {
namespace {

using testing::ElementsAre;
using Opponents = EngineTest;

TEST_F(Opponents, TheFirstTwoAreALittleBelowTheTopRival) {
    core::AIConfig config;
    config.raceNpcLevels = {6, 8, 10};
    const auto levelsDrawn = [&](int race, int opponent) {
        std::set<int> levels;
        // With two equally likely levels, 50 draws miss one of them about once in 2^49 runs.
        for (int i = 0; i < 50; ++i) levels.insert(DrawOpponentLevel(config, race, opponent));
        return levels;
    };
    // Race 1 picks the second entry, 8: opponent 1 gets 8 - 2 or 8 - 1, and opponent 2 gets 8
    // itself. Race 99 is past the list and uses the last entry.
    EXPECT_THAT(levelsDrawn(1, 1), ElementsAre(6, 7));
    EXPECT_THAT(levelsDrawn(1, 2), ElementsAre(8));
    EXPECT_THAT(levelsDrawn(99, 4), ElementsAre(10));
}

TEST_F(Opponents, NoNameIsDrawnTwice) {
    RaceConfig config;
    config.npcNames = {"A", "B", "C", "D", "E"};
    config.npcIcons.resize(9);
    // One flag has to serve all the profiles, as flags may repeat. Names may not, so the draw
    // after the last opponent throws.
    config.npcFlags.resize(1);

    ProfileDraw draw(config);
    std::set<std::string> names;
    for (int i = 0; i < kOpponentCount; ++i) names.insert(draw.Next().name);
    EXPECT_EQ(Count(names), kOpponentCount);
    EXPECT_THROW(draw.Next(), Error);
}

TEST_F(Opponents, TooFewNamesOrIconsIsABrokenConfiguration) {
    const TempDir folder;
    // The temporary stream closes at the end of the statement, so the text is on disk before Load
    // reads it.
    std::ofstream(folder.Path() / "FewNames.json") << R"({"$type": "RaceConfig", "npcNames": ["A", "B", "C", "D"]})";
    std::ofstream(folder.Path() / "NoIcons.json")
        << R"({"$type": "RaceConfig", "npcNames": ["A", "B", "C", "D", "E"]})";
    Configs::UseFolder(folder.Path());

    using testing::HasSubstr;
    EXPECT_THAT([] { Configs::Load<RaceConfig>("FewNames"); }, testing::ThrowsMessage<Error>(HasSubstr("npcNames")));
    EXPECT_THAT([] { Configs::Load<RaceConfig>("NoIcons"); }, testing::ThrowsMessage<Error>(HasSubstr("npcIcons")));
}

}  // namespace
}  // namespace race
