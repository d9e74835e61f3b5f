/*
 * Visits the game's screens and fails where a text is set too small or a touch target is too
 * narrow. `Open` taps its way to a screen and `Measure` then watches the visible objects for a
 * while, judging each path by the largest size it had. Sizes count as they appear on the screen,
 * after scaling.
 */
#include "engine/ui/Label.h"
#include "engine/ui/Queries.h"
#include "play/race/RaceTest.h"

namespace {

using namespace engine;

/// Walks through the screens that a player meets, measuring their text and their touch targets.
class Legibility : public RaceTest {
protected:
    // Half a unit is forgiven, so a text of 27.6 passes for 28 and one of 27.4 doesn't.
    static constexpr float kLeastText = 28, kLeastTarget = 96, kRounding = 0.5f;

    // With placeholders on, the advert card itself comes up and can be measured too.
    Legibility() { options.publisher.ads = sdk::AdsMode::Placeholder; }

    /// Things pulse and pop, so each is taken at the largest that it is in a stretch of time.
    struct Sighting {
        int frames = 0;
        float text = 0, target = 0;
    };

    void Measure(double seconds = 1.3) {
        // Half a second at 60 frames a second. What was seen for less is left out, as it may never
        // have reached its full size.
        constexpr int kFramesToPopIn = 30;
        std::map<std::string, Sighting> seen;
        const auto look = [&] {
            for (const Ref<SceneObject>& object : VisibleObjects()) {
                const auto label = object->Get<ui::Label>();
                if (!label && !ui::TakesClicks(*object)) continue;
                Sighting& sighting = seen[object->Path()];
                ++sighting.frames;
                // The font size after fitting is multiplied by the object's scale: 40 at a scale
                // of 0.5 counts as 20.
                if (label && !label->Text().empty())
                    sighting.text = std::max(sighting.text, label->FittedFontSize() * object->WorldScale().y);
                if (ui::TakesClicks(*object)) sighting.target = std::max(sighting.target, Reach(*object));
            }
            // Never satisfied, so that the run lasts the full time and looks at every frame.
            return false;
        };
        RunUntil(look, seconds);

        // A size of 0 means that the object has no text or no target, so there is nothing to
        // judge.
        const auto isTooSmall = [](float size, float least) { return size > 0 && size < least - kRounding; };
        for (const auto& [path, sighting] : seen) {
            if (sighting.frames < kFramesToPopIn) continue;
            EXPECT_FALSE(isTooSmall(sighting.text, kLeastText)) << path << " is set at " << sighting.text;
            EXPECT_FALSE(isTooSmall(sighting.target, kLeastTarget)) << path << " takes taps over " << sighting.target;
        }
    }

    void Open(const std::string& name) {
        Tap(name);
        Measure();
    }

    /// The shorter side of the largest graphic that takes the object's touches.
    static float Reach(SceneObject& object) {
        // The margin widens both sides: a graphic of 80 by 120 with a margin of 10 reaches 100.
        // Children are searched too, as the graphic that takes the touches may lie below the
        // object; inactive ones are skipped.
        float reach = 0;
        if (const auto graphic = object.Get<ui::Graphic>(); graphic && graphic->catchesHits) {
            const Vec2 size = ui::ScreenRect(object).value().size;
            reach = std::min(size.x, size.y) + 2 * graphic->hitMargin;
        }
        for (const Ref<SceneObject>& child : object.Children())
            if (child->IsActiveSelf()) reach = std::max(reach, Reach(*child));
        return reach;
    }
};

TEST_F(Legibility, TheTutorialAndTheFirstMainScreen) {
    Start();
    Measure();
    Start({.areHintsDone = false});
    Measure();
    Open("UpgradeOpenButton");
}

TEST_F(Legibility, TheMainScreenWithAFullBoardAndLongNumbers) {
    SavedGame saved{.coins = 888'880'000, .wins = 118, .boxLevel = 20, .tiles = 23, .lockedTiles = 1};
    saved.board = {{0, Body, 25}, {1, Engine, 25}, {2, Tires, 20}, {3, Tires, 20}, {4, Tires, 9, false}};
    saved.prefs = R"({"SkipIts_Amount": 12})";
    Start(saved);
    Measure(12);
    Open("UpgradeOpenButton");
    Open("UpgradePanel/Close");
    Open("SettingsOpenButton");
    Open("SettingsCanvas/Close");
    // The 23 tiles count from 0 to 22, so this is the one after them, and tapping it opens the new
    // tile's window.
    Open("Tile23");
    Open("NewTile_PopUp/Close");
    // Both tiles hold tires of level 20.
    Drag("Tile2", "Tile3");
    Measure();
}

TEST_F(Legibility, TheGarageAndTheWarning) {
    Start({.wins = 3, .boxLevel = 1});
    Tap("GarageButton");
    WaitFor("GarageCanvas");
    Measure();
    for (const char* name : {"garage_yellow", "StickerTab", "UnderlightTab"}) Open(name);

    Start(ReadyToRace(3, -2));
    Measure();
    Open("MainRaceButton");
    // Makes sure that the warning is what was measured, and not a race that had begun.
    EXPECT_TRUE(IsVisible("ToughOpponent_PopUp"));
}

TEST_F(Legibility, ARaceAndWhatFollowsIt) {
    Start(ReadyToRace(2, 6));
    pilot.Enter();
    Measure();
    pilot.DeclineBoost();
    Measure(5);
    pilot.DriveToFinish();
    Measure(8);
    Tap("RaceWinCanvas/Claim");
    // The claim leads to an advert, which has to be up before it can be tapped.
    WaitFor("AdvertCard");
    Open("AdvertCard");
    Measure(12);
}

}  // namespace
