/*
 * Drives buttons, scroll views, text fields, toggles, sliders, a joystick and floating numbers
 * with simulated fingers and keys. Input goes into the queue and takes effect in the next Step,
 * after which a test reads the control's value, its callbacks or its rectangle. Most tests put
 * their control on the shared box, which spans 300 to 700 both ways, so the expected positions
 * follow from that square.
 */
#include "UiTest.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/FloatingJoystick.h"
#include "engine/ui/FloatingNumber.h"
#include "engine/ui/Label.h"
#include "engine/ui/Queries.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextField.h"
#include "engine/ui/Toggle.h"

namespace engine::ui {
namespace {

using testing::ElementsAre;
using State = Control::State;

class Controls : public UiTest {
protected:
    static constexpr Vec2 kMiddle{500, 500};

    Controls() : UiTest({.debugKeys = true}) {}

    Ref<Button> AddButton(SceneObject& object) {
        const Ref<Button> button = object.Add<Button>();
        button->onClick.Add([this] { ++clicks; });
        return button;
    }

    SceneObject& box = AddBox(screen, "Box", kMiddle, {400, 400});
    int clicks = 0;
};

TEST_F(Controls, AButtonClicksOnlyWhenReleasedOverItAndInteractable) {
    const Ref<Button> button = AddButton(box);
    std::vector<State> states;
    button->onStateChanged.Add([&](State state) { states.push_back(state); });

    Down(kMiddle);
    // This moves to 600, 600, still inside the box, so the release counts as a click.
    Move(kMiddle + 100.0f);
    Up();
    EXPECT_EQ(clicks, 1);

    Down(kMiddle);
    Move({1000, 1000});
    Up();
    button->SetInteractable(false);
    Tap(kMiddle);
    button->SetInteractable(true);
    // The group blocks the tap without a state change of the button itself, so the list below ends
    // with the Normal from SetInteractable(true).
    screen.Add<CanvasGroup>()->interactable = false;
    Tap(kMiddle);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(states, ElementsAre(State::Pressed, State::Normal, State::Pressed, State::Normal, State::Disabled,
                                    State::Normal));
}

TEST_F(Controls, ADragThatStartsOnAButtonScrollsAndSpringsBackToTheEnd) {
    const Ref<ScrollView> scroll = box.Add<ScrollView>();
    // The content hangs from the box's top at 700 and reaches down to -100. The button at 200, 600
    // inside it therefore lies at 500, 500, right under the finger.
    SceneObject& content = AddRect(box, "Content", Placement::At(anchor::Top, {}, {400, 800}, anchor::Top));
    scroll->content = RectTransform::Of(content);
    const Ref<Button> button = AddButton(AddBox(content, "Button", {200, 600}));
    EXPECT_EQ(scroll->VerticalNormalizedPosition(), 1);

    Down(kMiddle);
    Move(kMiddle + Vec2{50, 100});
    // The content follows the finger's 100 upwards but not its 50 sideways, and the drag takes the
    // press away from the button.
    EXPECT_EQ(scroll->content->AnchoredPosition(), Vec2(0, 100));
    EXPECT_EQ(button->GetState(), State::Normal);
    Move({500, 1500});
    Up();
    Wait(2);
    EXPECT_EQ(clicks, 0);
    // The content is 400 taller than the box, so it can scroll by 400. Pulled beyond that, it
    // returns to where its bottom meets the box's bottom at 300.
    ExpectRect(content, {300, 300}, {400, 800});

    scroll->SetVerticalNormalizedPosition(0.5f);
    Wait(1);
    // Half of the 400 is 200 up from the start at -100.
    ExpectRect(content, {300, 100}, {400, 800});
}

TEST_F(Controls, ATextFieldEditsWholeCharactersAndKeepsItsKeysFromTheGame) {
    const Ref<Label> label = AddRect(box, "Text").Add<Label>();
    // The box is off while the field is added, so the label is set by the time the field becomes
    // active.
    box.SetActive(false);
    const Ref<TextField> field = box.Add<TextField>();
    field->label = label;
    box.SetActive(true);
    std::vector<std::string> changes;
    field->onValueChanged.Add([&](const std::string& text) { changes.push_back(text); });
    field->SetTextWithoutNotify("<br>é");

    Tap(kMiddle);
    InputQueue& input = InputQueue::Current();
    // Backspace must take both bytes of the last character at once, which leaves "<br>" as the
    // first change. Home moves the caret and reports nothing.
    input.KeyDown(Key::Backspace);
    input.KeyDown(Key::Home);
    input.KeyDown(Key::T);
    input.Type("t");
    Step();
    EXPECT_FALSE(Input::WasKeyPressed(Key::T));
    EXPECT_EQ(TextOf(label->Object()), "t<br>");

    Tap({1000, 1000});
    input.KeyDown(Key::T);
    input.Type("t");
    Step();
    EXPECT_TRUE(Input::WasKeyPressed(Key::T));
    EXPECT_THAT(changes, ElementsAre("<br>", "t<br>"));
}

TEST_F(Controls, ATapFlipsAToggleAndADragMovesASlider) {
    const Ref<Toggle> toggle = AddBox(screen, "Toggle", {200, 1500}).Add<Toggle>();
    toggle->checkmark = toggle->Object().AddChild("Tick");
    Tap({200, 1500});
    Tap({200, 1500});
    EXPECT_FALSE(toggle->IsOn() || toggle->checkmark->IsActiveSelf());

    const Ref<Slider> slider = box.Add<Slider>();
    slider->maxValue = 8;
    slider->handle = RectTransform::Of(AddRect(box, "Handle", {}));
    Down({400, 500});
    // 400 is a quarter of the way from 300 to 700, and a quarter of 8 is 2. Beyond the right edge
    // the value stays at 8 and the handle at 700, whatever the finger's height.
    EXPECT_FLOAT_EQ(slider->Value(), 2);
    Move({1000, 900});
    EXPECT_FLOAT_EQ(slider->Value(), 8);
    EXPECT_THAT(slider->handle->Object().Position(), IsNear({700, 500, 0}));
}

TEST_F(Controls, TheJoystickAppearsUnderTheFingerAndCentresWhenLetGo) {
    const Ref<FloatingJoystick> stick = box.Add<FloatingJoystick>();
    stick->background = RectTransform::Of(AddRect(box, "Base", {.size = {200, 200}}));
    stick->handle = RectTransform::Of(AddRect(stick->background->Object(), "Handle", {}));
    Down({400, 400});
    Move({350, 400});
    // The base is 200 wide and centred where the finger went down, so its reach is 100 and a move
    // of 50 to the left gives -0.5. The later move of 500 is held at 1, with the handle 100 from
    // the centre.
    EXPECT_FLOAT_EQ(stick->Horizontal(), -0.5f);
    Move({900, 400});
    EXPECT_FLOAT_EQ(stick->Horizontal(), 1);
    EXPECT_THAT(stick->handle->Object().Position(), IsNear({500, 400, 0}));
    Up();
    EXPECT_EQ(stick->Horizontal(), 0);
}

TEST_F(Controls, AFloatingNumberRisesFromItsParentAndGoes) {
    const Template<FloatingNumber> source("Number", [](SceneObject& root) {
        const Ref<FloatingNumber> number = root.Add<FloatingNumber>();
        number->label = root.Add<Label>();
        return number;
    });
    const Ref<FloatingNumber> number = FloatingNumber::Spawn(source, box, {30, 40}, 1250);
    Wait(0.5);
    EXPECT_EQ(TextOf(number->Object()), "1250");
    EXPECT_EQ(number->Object().Position().x, 530);
    // It starts at 540, which is the box's centre plus 40, and after half a second must have risen
    // by more than 20.
    EXPECT_GT(number->Object().Position().y, 560);
    Wait(1);
    EXPECT_FALSE(number);
}

}  // namespace
}  // namespace engine::ui
