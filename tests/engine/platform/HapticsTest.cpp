/*
 * Swaps in a motor that records pulse strengths and counts them as presets play. Failure makes
 * three pulses, the first in the frame after Play.
 */
#include "engine/platform/Haptics.h"

#include "support/EngineTest.h"

namespace engine {
namespace {

using testing::ElementsAre;
using testing::SizeIs;

class Vibration : public EngineTest {
protected:
    Vibration() {
        Haptics::SetMotor([this](float strength, float) { pulses.push_back(strength); });
    }

    std::vector<float> pulses;
};

TEST_F(Vibration, APatternPlaysOutOnRealTimeAndNoneLeavesItAlone) {
    Time::SetScale(0);
    Haptics::Play(HapticPreset::Failure);
    Step();
    EXPECT_THAT(pulses, SizeIs(1));
    Haptics::Play(HapticPreset::None);
    // Time scale is 0, so the two remaining pulses must run on real time; None neither cancels
    // them nor gets reported.
    Wait(1);
    EXPECT_THAT(pulses, SizeIs(3));
    EXPECT_THAT(heard.TakeNames("haptic"), ElementsAre("Failure"));
}

TEST_F(Vibration, ANewPresetTakesOver) {
    Haptics::Play(HapticPreset::Failure);
    Step();
    Haptics::Play(HapticPreset::LightImpact);
    Wait(1);
    // One pulse of Failure and one of LightImpact; the rest of Failure is dropped.
    EXPECT_THAT(pulses, SizeIs(2));
    EXPECT_THAT(heard.TakeNames("haptic"), ElementsAre("Failure", "LightImpact"));
}

}  // namespace
}  // namespace engine
