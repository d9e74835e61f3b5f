/*
 * Checks the statistics overlay: the swipe that flips it, the frame rates and their graph, and the
 * scene counts. Frames of chosen length are fed in, and the texts, bar positions and colours are
 * compared with values worked out by hand. The counts are refilled in passes, so they are read
 * through a helper that waits for a new one.
 */
#include "debug/statistics/StatisticsToolFPSCounter.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Clipboard.h"
#include "engine/scene/Scenes.h"
#include "play/debug/DebugTest.h"

using namespace engine;
using testing::ElementsAre;
using testing::StartsWith;

class Statistics : public DebugTest {
protected:
    // The second finger rests while the first travels, and the seconds pass between the move and
    // the release.
    void Swipe(float distance, double seconds) {
        FingerDown({100, 1300}, 0);
        FingerDown({100, 1200}, 1);
        FingerMove({100 + distance, 1300}, 0);
        Wait(seconds);
        FingerUp(1);
        FingerUp(0);
    }

    std::string Rate(const std::string& name) { return TextOf("StatisticsPanel/" + name + "/Value"); }

    static std::vector<Ref<debug::StatisticsToolFPSGraphUIView>> Bars() {
        return Find("StatisticsPanel/Bars")->GetAllInChildren<debug::StatisticsToolFPSGraphUIView>();
    }

    /// Waits for a whole new pass, and reads the row whose title starts so.
    int CountOf(const std::string& title) {
        // Twelve texts make a full pass. Waiting for full, not full and full again rules out
        // figures gathered before the caller's last change.
        const auto isComplete = [] { return TextsOf("StatisticsPanel/Counts").size() == 12; };
        EXPECT_TRUE(RunUntil(isComplete, 5) && RunUntil(std::not_fn(isComplete), 5) && RunUntil(isComplete, 5));
        const std::vector<std::string> texts = TextsOf("StatisticsPanel/Counts");
        for (std::size_t i = 0; i + 1 < texts.size(); ++i)
            if (texts[i].starts_with(title)) return std::stoi(texts[i + 1]);
        throw Error("No row is titled {}", title);
    }
};

TEST_F(Statistics, OnlyAQuickLongSwipeFlipsTheOverlay) {
    Start({});
    Swipe(200, 0.05);
    Swipe(430, 1);
    EXPECT_FALSE(IsVisible("StatisticsPanel"));
    Swipe(430, 0.2);
    EXPECT_TRUE(IsVisible("StatisticsPanel"));

    OpenTool("Pause");
    // This one-second swipe was too slow above. With the game paused it counts as quick, so its
    // duration follows game time.
    Swipe(430, 1);
    EXPECT_FALSE(IsVisible("StatisticsPanel"));
}

TEST_F(Statistics, TheNumbersAndTheGraphFollowTheFrames) {
    Start({});
    Gesture("F2");
    const auto config = Scenes::Find<debug::StatisticsToolFPSCounter>()->_config;
    // Without a delay between updates, each single frame below reaches the numbers.
    config->timeBetweenUpdatesForFPS = 0;
    for (const double fps : {20, 55, 10, 80, 40}) StepFor(1 / fps);

    // One frame at 60 comes before the five fed in, so the average is 265 / 6, shown as 44.
    EXPECT_THAT((std::vector{Rate("Current"), Rate("Average"), Rate("Minimum"), Rate("Maximum")}),
                ElementsAre("40", "44", "10", "80"));
    Tap("StatisticsPanel/Copy");
    EXPECT_THAT(Clipboard::Text(),
                StartsWith("Statistics of: Kestrel\n\nMinimum FPS: 10\nMaximum FPS: 80\nAverage FPS: "));
    EXPECT_THAT(Clipboard::Text(), testing::ContainsRegex("\nVisible renderers: [0-9]+\n"));

    const Rect area = Find("StatisticsPanel/Area")->Get<ui::RectTransform>()->WorldRect();
    const auto bars = Bars();
    ASSERT_EQ(bars.size(), 8u);
    EXPECT_NEAR(bars.back()->rectTransform->WorldRect().Max().x, area.Max().x, 0.01);
    EXPECT_NEAR(bars[4]->rectTransform->WorldRect().Max().y, area.Max().y, 0.01);
    // Bar 0 is the frame before the five, so bar 4 is the 80 that sets the full height, and bar 5
    // is the 40.
    EXPECT_NEAR(bars[5]->Object().LocalScale().y, 0.55, 1e-4);
    EXPECT_NEAR(Find("LowLine")->Position().y, area.min.y + area.size.y * 30 / 80, 0.01);

    // 55 is the target, which has to be exceeded.
    const Color colors[] = {config->targetThresholdData.color, config->criticalThresholdDataData.color,
                            config->lowThresholdDataData.color, config->zeroThresholdDataData.color};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(bars[i]->image->GetColor(), colors[i] * 0.75f) << "bar " << i;

    // 8 bars and 53 more make 61. The graph keeps 60, so the oldest goes and bar 1 moves to the
    // left edge.
    Step(53);
    EXPECT_EQ(Bars().size(), 60u);
    EXPECT_EQ(Bars().front(), bars[1]);
    EXPECT_NEAR(bars[1]->rectTransform->WorldRect().min.x, area.min.x, 0.01);

    // The low of 10 has to be forgotten by now, leaving steady frames at 60.
    Wait(config->timeForResetMinMax);
    EXPECT_EQ(Rate("Minimum"), "60");
}

TEST_F(Statistics, TheCountsFollowTheSceneAndReopeningDoesNotDoubleThem) {
    Start({});
    Gesture("F2");
    EXPECT_GT(CountOf("Visible renderers"), 0);
    EXPECT_GT(CountOf("Unique materials"), 0);
    EXPECT_EQ(CountOf("Fixed steps"), RoundToInt(1 / Time::FixedStep()));
    const int bodies = CountOf("Rigid bodies");

    SceneObject::Create("Crate").Add<Rigidbody>();
    // An even number of presses closes and reopens the overlay twice and leaves it open for the
    // counts.
    for (int i = 0; i < 4; ++i) Gesture("F2");
    for (int pass = 0; pass < 2; ++pass) EXPECT_EQ(CountOf("Rigid bodies"), bodies + 1);
}
