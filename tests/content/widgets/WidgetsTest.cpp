/*
 * Drives the ready-made widgets with simulated finger input and checks their layout, click order,
 * press feedback and hit testing. Press and Release queue a finger event and then step the engine,
 * so a test can look at the outcome straight after the call. The widgets are built under the one
 * screen object that the fixture holds.
 */
#include "content/widgets/Widgets.h"

#include "engine/input/InputQueue.h"
#include "engine/ui/Queries.h"
#include "support/EngineTest.h"

namespace content::widgets {
namespace {

using testing::ElementsAre;

class Widgets : public EngineTest {
protected:
    void Press(const SceneObject& object) {
        // Press and Release share finger 0; with different numbers the release would not end this
        // press.
        InputQueue::Current().FingerDown(0, Vec2(object.Position()));
        Step();
    }

    void Release() {
        InputQueue::Current().FingerUp(0);
        Step();
    }

    void Tap(const SceneObject& object) {
        Press(object);
        Release();
    }

    SceneObject& screen = Screen("Screen");
};

TEST_F(Widgets, ABoxIsFixedOrFollowsItsParent) {
    // The expected rectangles are a corner and a size on a 1080 by 1920 screen, while x and y
    // place the box's centre from its anchor. The second case is centred at (540 + 10, 960 - 20) =
    // (550, 940), so its corner is (500, 890). In the last case the width of -80 is taken off the
    // parent's: 1080 - 80 = 1000, with 40 left on either side.
    const struct {
        Box box;
        Rect expected;
    } cases[] = {
        {{}, {{0, 0}, {1080, 1920}}},
        {{.x = 10, .y = -20, .size = 100}, {{500, 890}, {100, 100}}},
        {{.x = -100, .y = -50, .width = 200, .height = 100, .anchor = anchor::TopRight}, {{880, 1820}, {200, 100}}},
        {{.y = 100, .width = -80, .height = 200, .anchor = anchor::Bottom}, {{40, 0}, {1000, 200}}},
    };
    for (const auto& c : cases) EXPECT_EQ(ui::ScreenRect(Group(screen, "Box", c.box)), c.expected);
}

TEST_F(Widgets, TheHitIsRaisedBeforeTheClickUnlessSilentOrDisabled) {
    std::vector<std::string> raised;
    OnButtonHit.Add(screen, [&] { raised.push_back("hit"); });
    const auto loud = Button(screen, "Loud", {.y = 200});
    const auto silent = Button(screen, "Silent", {}, {.silent = true});
    const auto disabled = Button(screen, "Disabled", {.y = -200});
    disabled.button->SetInteractable(false);

    for (const ButtonParts& parts : {loud, silent, disabled}) {
        // The name is copied into the handler, since parts ends with its loop pass while the
        // handler stays registered.
        parts.button->onClick.Add(screen, [&raised, name = parts.root.Name()] { raised.push_back(name); });
        Tap(parts.root);
    }
    EXPECT_THAT(raised, ElementsAre("hit", "Loud", "Silent"));
}

TEST_F(Widgets, APressedButtonComesBackUpHoweverThePressEnds) {
    const auto parts = Button(screen, "Buy", {});
    const Vec3 rest = parts.face.Position();
    const SpritePtr raised = parts.image->GetSprite();
    // Hiding the root has to stay last, because the loop makes the button interactable again but
    // does not show it again.
    const std::function<void()> endings[] = {
        [&] { Release(); },
        [&] { parts.button->SetInteractable(false); },
        [&] { parts.root.SetActive(false); },
    };
    for (const auto& end : endings) {
        Press(parts.root);
        EXPECT_LT(parts.face.Position().y, rest.y);
        end();
        EXPECT_THAT(parts.face.Position(), IsNear(rest));
        EXPECT_EQ(parts.image->GetSprite(), raised);
        // After the second and third endings the finger is still down, so it is lifted here before
        // the next press.
        Release();
        parts.button->SetInteractable(true);
    }
}

TEST_F(Widgets, APopUpBlocksTheScreenOnlyWhileShownEvenAsItScalesIn) {
    const auto behind = Button(screen, "Behind", {.x = 220, .y = 70, .anchor = anchor::BottomLeft});
    const auto popUp = PopUp(screen, "PopUp", {.title = "TITLE"});
    const Vec2 point(behind.root.Position());
    EXPECT_EQ(ui::HitTest(point), Ref(&behind.root));

    popUp.root.SetActive(true);
    // At this scale a screen-sized area would cover just 216 by 384 around the middle. The dim has
    // to reach further than that to catch a point near the bottom left corner.
    popUp.root.SetLocalScale(0.2f);
    EXPECT_EQ(ui::HitTest(point), Ref(&popUp.dim->Object()));
}

TEST_F(Widgets, ATapSlidesTheSwitchAcross) {
    const auto parts = Switch(screen, "Sound", {});
    // The handle's two resting places mirror each other around its anchor, so the on position is
    // the off position negated.
    const float off = parts.handle->GetRect().AnchoredPosition().x;
    Tap(parts.root);
    Wait(1);
    EXPECT_TRUE(parts.toggle->IsOn());
    EXPECT_NEAR(parts.handle->GetRect().AnchoredPosition().x, -off, 0.01f);
    EXPECT_LT(off, 0);
}

}  // namespace
}  // namespace content::widgets
