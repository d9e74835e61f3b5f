/*
 * Adds a pop-up menu to the live main scene and registers small separate scenes for the older
 * components. AddLeftovers builds the pieces first and collects an opener from each; AddMenu then
 * turns that list into two columns of keys. A key closes the menu and runs its opener. The level
 * keys share one KestrelLevelManager, while the scene builders are only registered by name, to be
 * run when their scene is opened.
 */
#include "content/scenes/legacy/leftovers/Leftovers.h"

#include "content/scenes/legacy/leftovers/LeftoverPieces.h"
#include "content/scenes/main/popups/PopUpKit.h"
#include "content/widgets/Widgets.h"
#include "legacy/loading/KestrelLevelManager.h"
#include "legacy/loading/LevelYonlendirme.h"

namespace content {
namespace {

using namespace widgets;

// `name` becomes the name of the key's object and `text` is what the player reads on it; `open`
// runs on a press.
struct Entry {
    std::string name;
    std::string text;
    leftovers::Opener open;
};

void AddMenu(MainScene& scene, const std::vector<Entry>& entries) {
    constexpr float kRowHeight = 136;
    // The cast keeps the division in floats, so an odd entry still gets a row: 10 entries make 5
    // rows and a card 5 * 136 + 170 = 850 high, 11 entries make 6 rows.
    const float rows = std::ceil(static_cast<float>(entries.size()) / 2);
    const PopUpParts card = PopUp(*scene.popUps, "Leftovers_PopUp",
                                  {.title = "LEFTOVERS", .height = rows * kRowHeight + 170, .footerHeight = 0});
    PopInWhenShown(card.card);
    // Holds its own Ref because the handler outlives this function and its local `card`.
    const auto close = [root = Ref<SceneObject>(card.root)] { root->SetActive(false); };
    card.close->onClick.Add(card.root, close);

    for (int i = 0; i < Count(entries); ++i) {
        const Entry& entry = At(entries, i);
        const int row = i / 2;
        // Even entries go left and odd ones right, and the rows are centred on the body. With 5
        // rows, row 0 sits at (2 - 0) * 136 = 272 and row 4 at -272.
        const Box box{.x = i % 2 == 0 ? -202.0f : 202.0f,
                      .y = ((rows - 1) / 2 - static_cast<float>(row)) * kRowHeight,
                      .width = 388,
                      .height = 120};
        const auto key =
            Button(card.body, entry.name, box, {.text = entry.text, .color = palette::Blue, .textSize = 40});
        // Added ahead of the opener, so that the menu is put away before the chosen piece appears.
        key.button->onClick.Add(card.root, close);
        key.button->onClick.Add(card.root, entry.open);
    }

    const Box corner{.x = 83, .y = 1450, .anchor = anchor::BottomLeft};
    IconButton(*scene.hud, "LeftoversButton", corner, {.icon = "icons/wrench"})
        .button->onClick.Add(card.root, [root = Ref<SceneObject>(card.root)] { root->SetActive(true); });
}

/// A player who is past the tutorial never sees it.
void BuildRedirectScene() {
    SceneObject::Create("Redirect").Add<legacy::LevelYonlendirme>();
    SceneObject& screen = Screen("Notice");
    Picture(screen, "Backdrop", {}, "backdrops/loading", {.stretch = true});
    Label(screen, "Text", {}, {.text = "Finish the tutorial first", .size = font::Heading});
}

}  // namespace

void AddLeftovers(MainScene& scene) {
    using namespace leftovers;
    // The four level keys capture this Ref by value, so they all drive the same manager after this
    // function returns.
    const auto levels = SceneObject::Create("KestrelLevelManager").Add<legacy::KestrelLevelManager>();
    AddMenu(scene, {{"Win", "WIN SCREEN", AddWinScreen(scene)},
                    {"Lose", "LOSE SCREEN", AddLoseScreen(scene)},
                    {"Daily", "DAILY GIFT", AddDailyRewards(scene)},
                    {"Flash", "WHITE FLASH", AddWhiteFlash(scene)},
                    {"Upgrades", "UPGRADES", AddUpgradeCard(scene)},
                    {"Slide", "SLIDE RACE KEY", AddRaceButton(scene)},
                    {"NextLevel", "NEXT LEVEL", [levels] { levels->NextLevel(); }},
                    {"OpenLevel", "SAVED LEVEL", [levels] { levels->OpenLevel(); }},
                    {"RestartLevel", "RESTART", [levels] { levels->RestartLevel(); }},
                    {"BonusLevel", "KART YARD", [levels] { levels->OpenBonusLevel("KartScene"); }}});
}

void DefineLeftoverScenes() {
    Scenes::Define("OldBinScene", leftovers::BuildOldBinScene);
    Scenes::Define("BinTestScene", leftovers::BuildBinTestScene);
    Scenes::Define("OldRoadScene", leftovers::BuildOldRoadScene);
    Scenes::Define("OldTutorialScene", leftovers::BuildOldTutorialScene);
    Scenes::Define("RedirectScene", BuildRedirectScene);
    // The KART YARD key passes this same name to OpenBonusLevel, so the two strings have to change
    // together.
    Scenes::Define("KartScene", leftovers::BuildKartScene);
}

}  // namespace content
