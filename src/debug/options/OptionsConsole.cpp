/*
 * Turns a table of cheats into buttons. ListCheats binds each CheatOptions method into an option,
 * OnCreate makes a button for each option under its group's heading, and a click goes through
 * Invoke, which looks the option up by name. The functions addGroup and addButton have to be set
 * before OnCreate runs, since calling an empty std::function throws.
 */
#include "debug/options/OptionsConsole.h"

#include <algorithm>

#include "debug/menu/MainSceneOnly.h"
#include "debug/options/CheatOptions.h"

namespace debug {
namespace {

std::vector<Option> ListCheats() {
    const auto bound = [cheats = CheatOptions()](void (CheatOptions::*action)() const) {
        // bind_front stores its own copy of the cheats object, so an action stays valid after
        // ListCheats has returned.
        return std::bind_front(action, cheats);
    };
    // The options of a group have to stand together: a Coins entry at the end would get a second
    // Coins heading. The names have to differ, because Invoke takes the first match. The 5000 in
    // two of the labels repeats kCoins and has to change with it.
    return {
        {"AddMoney", "Coins", "Add 5000", bound(&CheatOptions::AddMoney)},
        {"RemoveMoney", "Coins", "Remove 5000", bound(&CheatOptions::RemoveMoney)},
        {"AddTile", "Board", "Add a tile", bound(&CheatOptions::AddTile)},
        {"UnlockTiles", "Board", "Unlock a tile", bound(&CheatOptions::UnlockTiles)},
        {"DeleteAllItemsOnGrid", "Board", "Delete all items", bound(&CheatOptions::DeleteAllItemsOnGrid), true},
        {"UpgradeBoxLevel", "Upgrades", "Box level +1", bound(&CheatOptions::UpgradeBoxLevel)},
        {"UpgradeClickLevel", "Upgrades", "Tap level +1", bound(&CheatOptions::UpgradeClickLevel)},
        {"UpgradeIncomeLevel", "Upgrades", "Income level +1", bound(&CheatOptions::UpgradeIncomeLevel)},
        {"ResetUpgradePanel", "Upgrades", "Reset box, income", bound(&CheatOptions::ResetUpgradePanel)},
        {"ClearPreferences", "Preferences", "Clear all", bound(&CheatOptions::ClearPreferences)},
    };
}

}  // namespace

void OptionsConsole::OnCreate() {
    _options = ListCheats();

    std::string title;
    Ref<SceneObject> group;
    for (const Option& option : _options) {
        // The assignment in the argument remembers the heading for the next option. Testing the
        // group as well gives the first option a heading even if its group's name were empty, like
        // the initial title.
        if (!group || option.group != title) group = addGroup(title = option.group);
        const Ref<ui::Button> button = addButton(*group, option);
        button->onClick.Add(this, [this, name = option.name] { Invoke(name); });
        if (option.needsMainScene) button->Object().Add<MainSceneOnly>();
    }
}

void OptionsConsole::Invoke(const std::string& name) const {
    const auto option = std::ranges::find(_options, name, &Option::name);
    if (option == _options.end()) throw Error("There is no option named {}", name);
    option->action();
}

}  // namespace debug
