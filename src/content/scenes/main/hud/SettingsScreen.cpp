/*
 * Builds the settings screen: a closable card with one tappable row for each entry of a table. An
 * entry names the handler of the tap and the canvas member that receives the row's toggle, so a
 * single builder serves all the settings. A tap goes to the row's `SettingsButton`, while the
 * canvas holds the toggles.
 */
#include "content/scenes/main/hud/HudPieces.h"

#include "content/scenes/main/MainLayout.h"
#include "content/scenes/main/popups/PopUpKit.h"
#include "content/widgets/Widgets.h"
#include "merge/hud/SettingsButton.h"
#include "merge/hud/SettingsCanvas.h"

namespace content {
namespace {

using namespace widgets;
using merge::SettingsButton;

constexpr float kRowPitch = 164;

struct Setting {
    const char* name;
    const char* text;
    const char* icon;
    SettingsButton::Settings setting;
    // Pointers to members let the constant table pick a different method, and below it a different
    // canvas field, for each row without any branching.
    void (SettingsButton::*onTap)();
    Ref<ui::Toggle> merge::SettingsCanvas::*toggle;
};

constexpr Setting kSettings[] = {
    {"Music", "MUSIC", "icons/music", SettingsButton::Settings::Music, &SettingsButton::MusicSwitchButton,
     &merge::SettingsCanvas::music},
    {"Sound", "SOUND", "icons/sound", SettingsButton::Settings::SFX, &SettingsButton::SoundSwitchButton,
     &merge::SettingsCanvas::sound},
    {"Vibration", "VIBRATION", "icons/vibration", SettingsButton::Settings::Haptic,
     &SettingsButton::VibrationSwitchButton, &merge::SettingsCanvas::vibration},
};

void AddSwitchRow(merge::SettingsCanvas& screen, SceneObject& body, const Setting& setting) {
    // The count is read before this row is added. In a body that starts empty the rows land at
    // -86, -250 and -414, with gaps of 20 between them. Any other child added first would push
    // them all down by one pitch.
    const float y = -86 - static_cast<float>(body.ChildCount()) * kRowPitch;
    SceneObject& row =
        Panel(body, setting.name, {.y = y, .height = 144, .anchor = anchor::Top}, {.color = kInset, .edge = Edge::None})
            ->Object();
    Picture(row, "Icon", {.x = 80, .size = 96, .anchor = anchor::Left}, setting.icon);
    Label(row, "Text", {.x = -50, .width = 390}, {.text = setting.text, .size = 54, .align = anchor::Left});
    const SwitchParts look = Switch(row, "Switch", {.x = -124, .width = 190, .height = 96, .anchor = anchor::Right});

    // The whole row takes the tap, and the switch only shows the saved setting.
    look.toggle->SetEnabled(false);

    const auto button = row.Add<SettingsButton>();
    button->settings = setting.setting;
    button->switchToggle = look.root.Get<core::SwitchToggle>();
    MakeButton(row)->onClick.Add(button, setting.onTap);
    screen.*setting.toggle = look.toggle;
}

}  // namespace

void AddSettingsScreen(MainScene& scene) {
    const auto screen = scene.AddScreen<merge::SettingsCanvas>("SettingsCanvas", core::CanvasID::SettingsCanvas,
                                                               main_layout::order::Settings);
    const PopUpParts card =
        PopUp(screen->Object(), "Settings", {.title = "SETTINGS", .height = 656, .footerHeight = 0});
    // The card stays switched on within the screen, so whether it is seen depends on the screen's
    // own object.
    card.root.SetActive(true);
    card.close->onClick.Add(screen, &merge::SettingsCanvas::BackButton);
    PopInWhenShown(card.card);

    for (const Setting& setting : kSettings) AddSwitchRow(*screen, card.body, setting);
}

}  // namespace content
