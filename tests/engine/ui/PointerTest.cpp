/*
 * Checks which objects hear a finger, in what order, and which object lies under a point. Piece
 * and Target write what they hear into one shared list, so its order shows how their events
 * interleave. A dragged Piece follows the finger and stops catching hits, which lets the Target
 * beneath it be entered and dropped on. The last tests ask HitTest and IsVisible directly, without
 * any finger.
 */
#include "UiTest.h"
#include "engine/platform/Application.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Mask.h"
#include "engine/ui/Queries.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;
using Calls = std::vector<std::string>;

/// Notes what it hears, and like a board item stops catching hits while it is dragged.
class Piece final : public Component, public PressHandler, public ClickHandler, public DragHandler {
public:
    explicit Piece(Calls& calls) : _calls(calls) {}

    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnBeginDrag(const PointerEvent&) override {
        Note("begin");
        // Otherwise the piece, which stays under the finger, would hide the target from hover and
        // drop.
        Object().Get<Image>()->catchesHits = false;
    }
    void OnDrag(const PointerEvent& event) override { Object().SetPosition({event.position, 0}); }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }

private:
    void Note(const std::string& call) { _calls.push_back(call + " " + Object().Name()); }

    Calls& _calls;
};

class Target final : public Component, public HoverHandler, public DropHandler {
public:
    explicit Target(Calls& calls) : _calls(calls) {}

    void OnPointerEnter(const PointerEvent&) override { _calls.push_back("enter"); }
    void OnPointerExit(const PointerEvent&) override { _calls.push_back("exit"); }
    void OnDrop(const PointerEvent& event) override { _calls.push_back("drop " + event.dragged->Name()); }

private:
    Calls& _calls;
};

class Pointer : public UiTest {
protected:
    static constexpr Vec2 kOnPiece{200, 200};
    static constexpr Vec2 kOnTarget{800, 200};

    Pointer() {
        target.Add<Target>(calls);
        // This face covers the target's middle and handles nothing, so a drop there has to climb
        // to its parent.
        AddBox(target, "Face", {100, 100});
        piece.Add<Piece>(calls);
    }

    std::string HitName(Vec2 point) { return HitTest(point) ? HitTest(point)->Name() : ""; }

    Calls calls;
    // The target is created before the piece, so the piece lies on top when the two overlap.
    SceneObject& target = AddBox(screen, "Target", kOnTarget);
    SceneObject& piece = AddBox(screen, "A", kOnPiece);
};

TEST_F(Pointer, ADropClimbsToItsHandlerAndComesBeforeTheEndOfTheDrag) {
    Down(kOnPiece);
    Move(kOnTarget);
    EXPECT_THAT(piece.Position(), IsNear({kOnTarget, 0}));
    Up();
    EXPECT_THAT(calls, ElementsAre("down A", "begin A", "enter", "up A", "drop A", "end A", "exit"));
}

TEST_F(Pointer, AWobbleStillClicksButADragThatReturnsDoesNot) {
    Down(kOnPiece);
    // This is about 11 units away and still counts as a tap. The 50 both ways further down, about
    // 71, starts a drag.
    Move(kOnPiece + 8.0f);
    Up();
    EXPECT_THAT(std::exchange(calls, {}), ElementsAre("down A", "up A", "click A"));

    Down(kOnPiece);
    Move(kOnPiece + 50.0f);
    // With hits on again the release finds the piece itself under the finger, and it must still
    // not click.
    piece.Get<Image>()->catchesHits = true;
    Move(kOnPiece);
    Up();
    EXPECT_THAT(calls, ElementsAre("down A", "begin A", "up A", "end A"));
}

TEST_F(Pointer, LosingFocusEndsADragWithNoDrop) {
    Down(kOnPiece);
    Move(kOnTarget);
    Application::SetFocus(false);
    Step();
    // The drag already ended when focus was lost, so this release adds nothing to the list.
    Up();
    EXPECT_THAT(calls, ElementsAre("down A", "begin A", "enter", "up A", "end A", "exit"));
}

TEST_F(Pointer, FingersAreIndependentAndSurviveTheirObjects) {
    AddBox(screen, "B", {200, 900}).Add<Piece>(calls);
    Down(kOnPiece, 0);
    Down({200, 900}, 1);
    Move(kOnTarget, 0);
    // The piece goes while finger 0 drags it, so it hears neither up nor end and nothing is
    // dropped. The target still gets its exit, and finger 1 still clicks B.
    piece.DestroyImmediately();
    Up(0);
    Up(1);
    EXPECT_THAT(calls, ElementsAre("down A", "down B", "begin A", "enter", "exit", "up B", "click B"));
}

TEST_F(Pointer, AHandlersErrorIsLoggedAndTheTouchGoesOn) {
    SceneObject& box = AddBox(screen, "Faulty", {200, 900});
    box.Add<Button>()->onClick.Add([] { throw Error("Oops"); });
    // The button's callback throws on the same click, and this second handler must hear it all the
    // same.
    box.Add<Piece>(calls);
    Tap({200, 900});
    EXPECT_THAT(calls, ElementsAre("down Faulty", "up Faulty", "click Faulty"));
    EXPECT_EQ(heard.TakeErrors().size(), 1u);
}

TEST_F(Pointer, TheTopmostHitFollowsCanvasOrderGroupsMasksAndScale) {
    SceneObject& other = SceneObject::Create("Other");
    const Ref<Canvas> canvas = other.Add<Canvas>(-1);
    SceneObject& cover = AddBox(other, "Cover", kOnPiece);
    EXPECT_EQ(HitName(kOnPiece), "A");
    // With equal orders the canvas made later wins.
    canvas->sortOrder = 0;
    EXPECT_EQ(HitName(kOnPiece), "Cover");
    cover.SetLocalScale(0);
    EXPECT_EQ(HitName(kOnPiece), "A");
    cover.SetLocalScale(1);
    other.Add<CanvasGroup>()->catchesHits = false;
    EXPECT_EQ(HitName(kOnPiece), "A");

    // Wide shares the piece's centre and reaches from -100 to 500, past the piece's own 100 to
    // 300.
    AddBox(piece, "Wide", {100, 100}, {600, 50});
    EXPECT_EQ(HitName({400, 200}), "Wide");
    piece.Add<Mask>();
    // The mask limits hits on children to the piece's rectangle, and 400 is outside it.
    EXPECT_EQ(HitName({400, 200}), "");
    EXPECT_EQ(HitName(kOnPiece), "Wide");
}

TEST_F(Pointer, WhatIsHiddenFadedShrunkOrOffScreenIsNotVisible) {
    const std::pair<const char*, std::function<void(SceneObject&)>> cases[] = {
        {"hidden", [](SceneObject& panel) { panel.SetActive(false); }},
        {"faded", [](SceneObject& panel) { panel.Add<CanvasGroup>()->SetAlpha(0); }},
        {"shrunk", [](SceneObject& panel) { panel.SetLocalScale(0); }},
        {"off screen",
         [](SceneObject& panel) {
             // The panel is 200 wide, so its right edge lands at -1, just off the screen.
             panel.SetPosition({-101, 500, 0});
         }},
    };
    for (const auto& [name, change] : cases) {
        SceneObject& panel = AddBox(screen, "Panel", {500, 500});
        SceneObject& inside = AddRect(panel, "Inside");
        EXPECT_TRUE(IsVisible(inside)) << name;
        // The change is made to the parent alone, and the child must count as not visible because
        // of it.
        change(panel);
        EXPECT_FALSE(IsVisible(inside)) << name;
    }
}

}  // namespace
}  // namespace engine::ui
