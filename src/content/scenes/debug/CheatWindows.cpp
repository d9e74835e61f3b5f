/*
 * Builds three windows of the debug menu and returns the activator of each, through which a caller
 * opens or closes it. Widgets are made here, then handed to debug components through their fields,
 * and those components hold the behaviour. The options window differs: it passes on two functions,
 * one for a heading with a grid and one for a button, so its console can fill the list. The race
 * launcher and the effects window are laid out by hand.
 */
#include "content/scenes/debug/CheatWindows.h"

#include "content/scenes/debug/DebugWidgets.h"
#include "debug/menu/MainSceneOnly.h"
#include "debug/options/OptionsConsole.h"
#include "debug/options/RaceButtonDebug.h"
#include "debug/samples/TestUICurve.h"
#include "debug/samples/testdnp.h"
#include "engine/config/Configs.h"
#include "engine/ui/GridLayout.h"
#include "race/scenery/EnvironmentsConfig.h"

namespace content {
namespace {

using namespace widgets;
using namespace debug_widgets;

constexpr Vec2 kOptionSize{462, 116};

// The grid starts one button high and grows with its content. Two columns of 462 and a gap of 16
// make 940. The object returned is the grid's, so buttons put into it get laid out; the heading
// stays outside.
Ref<SceneObject> AddOptionGroup(Ref<SceneObject> list, const std::string& title) {
    Label(*list, "Heading", {.width = kRowWidth - 20, .height = 76},
          {.text = title, .color = palette::Gold, .align = anchor::Left});
    const auto grid = Group(*list, title, {.width = kRowWidth, .height = kOptionSize.y}).Add<ui::GridLayout>();
    grid->cellSize = kOptionSize;
    grid->spacing = {16, 12};
    grid->columns = 2;
    grid->align = anchor::TopLeft;
    grid->fitContent = true;
    return grid->Object();
}

Ref<ui::Button> AddOptionButton(SceneObject& group, const debug::Option& option) {
    return Button(group, option.name, {.width = kOptionSize.x, .height = kOptionSize.y},
                  {.text = option.displayName, .color = palette::Blue, .textSize = font::Body})
        .button;
}

/// A line of the race launcher. Returns the place of its control.
Box AddSetting(SceneObject& body, float y, const char* title, const char* hint) {
    // Called as an argument of the control it makes room for, so title and hint exist before the
    // control does. They end at 450 and the control takes 480 to 940, 120 high; the launcher
    // places its rows 155 apart.
    Label(body, "Title", FromLeft(10, 440, y + 24, 60), {.text = title, .size = 50, .align = anchor::Left});
    Label(body, "Hint", FromLeft(10, 440, y - 30, 40),
          {.text = hint, .size = font::Small, .color = palette::Mist, .align = anchor::Left, .plain = true});
    return FromLeft(480, 460, y, 120);
}

// Handed to the effects window as a recipe, not as a finished object; +100 is the text a number
// starts with.
Ref<ui::FloatingNumber> BuildSampleNumber(SceneObject& root) {
    const auto number = SizeRow(root, 90, 300).Add<ui::FloatingNumber>();
    number->label = Label(root, "Amount", {}, {.text = "+100", .size = font::Title, .color = palette::Gold});
    return number;
}

}  // namespace

Ref<debug::WindowActivator> BuildOptionsWindow(SceneObject& screen) {
    const WindowParts window = Window(screen, "Options", {.title = "CHEATS", .height = 1240});
    const auto console = window.root.Add<debug::OptionsConsole>();
    // Binds the list as the first argument, so the console has only a title to pass.
    console->addGroup = std::bind_front(AddOptionGroup, Ref<SceneObject>(ScrollList(window.body, "List").content));
    console->addButton = AddOptionButton;
    return window.activator;
}

Ref<debug::WindowActivator> BuildRaceLauncher(SceneObject& screen, Ref<debug::WindowActivator> menu) {
    const WindowParts window = Window(screen, "RaceLauncher", {.title = "RACES", .height = 820, .footerHeight = 200});
    const auto launcher = window.root.Add<debug::RaceButtonDebug>();
    launcher->_environmentsConfig = Configs::Load<race::EnvironmentsConfig>("EnvironmentsConfig");

    launcher->_inputField = TextInput(window.body, "Level",
                                      AddSetting(window.body, 150, "Race", "From 1; 0 is the next one"), font::Heading);

    const ButtonParts difficulty =
        Button(window.body, "Difficulty", AddSetting(window.body, -5, "Difficulty", "Tap to change"),
               {.text = "None", .color = palette::Blue, .textSize = 50});
    launcher->_difficultyButton = difficulty.button;
    launcher->_currentDifficultyLabel = difficulty.label;

    // The button gets no text at first: as the hint says, a blank means the race's own scenery.
    const ButtonParts scenery =
        Button(window.body, "Scenery", AddSetting(window.body, -160, "Scenery", "Blank is each race's own"),
               {.color = palette::Blue, .textSize = 50});
    launcher->_environmentButton = scenery.button;
    launcher->_currentEnvironmentLabel = scenery.label;

    const ButtonParts start = Button(window.footer, "Race", {}, {.text = "RACE", .icon = "icons/race_flag"});
    start.root.Add<debug::MainSceneOnly>();
    launcher->_buttonCached = start.button;
    // One request closes both this window and the menu.
    launcher->OnRaceRequested.Add(window.activator, &debug::WindowActivator::Close);
    launcher->OnRaceRequested.Add(menu, &debug::WindowActivator::Close);
    return window.activator;
}

Ref<debug::WindowActivator> BuildEffectsWindow(SceneObject& screen) {
    const WindowParts window = Window(screen, "Effects", {.title = "EFFECTS", .height = 820});
    Label(window.body, "Hint", {.y = 70, .height = 60, .anchor = anchor::Bottom},
          {.text = "Tap anywhere for a floating number", .color = palette::Mist, .plain = true});

    SceneObject& coin = Picture(window.body, "Coin", {.y = -40, .size = 280}, "icons/coin")->Object();
    const auto scaleIn = coin.Add<debug::TestUICurve>();
    scaleIn->duration = 0.6f;
    // Keys of time and value: the value overshoots to 1.2 at 0.6 before it settles at 1.
    scaleIn->animationCurve = {{0, 0}, {0.6f, 1.2f}, {1, 1}};

    const auto numbers = window.body.Add<debug::testdnp>();
    numbers->numberTemplate = {"Number", BuildSampleNumber};
    // Read once while building, so moving the coin later leaves this position where it was.
    numbers->pos = coin.Position() + kUp * 230.0f;
    return window.activator;
}

}  // namespace content
