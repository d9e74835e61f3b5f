/*
 * Builds two full screens with the same backdrop and logo: a splash that is visible at once, and a
 * loading screen with a bar and tips that starts hidden. The loading screen hangs under the
 * LevelManager's object, and the manager receives the screen, the bar's fill and the tip cards
 * through its fields. The splash lies one sorting step lower, so the loading screen covers it.
 */
#include "content/scenes/boot/LoadingScreen.h"

#include "content/widgets/Widgets.h"
#include "core/LevelManager.h"

namespace content {
namespace {

using namespace widgets;

constexpr int kSortOrder = 900;

struct Tip {
    const char* picture;
    const char* text;
};

// A new line here is enough to add a tip: the loop in BuildLoadingScreen makes a card for each.
constexpr Tip kTips[] = {
    {"parts/engine_3", "Drag a part onto its twin to merge them into a better one."},
    {"parts/body_8", "Your car is built from your best body, engine and tyres."},
    {"icons/coins", "Every open part earns coins, even while you race."},
    {"boxes/box_1", "Tap the box button to get the next box sooner."},
    {"icons/upgrade_box", "Upgrade your boxes to start with better parts."},
    {"icons/bin", "Board full? Drop a spare part in the bin."},
    {"icons/new_tile", "Win races to put more tiles up for sale."},
    {"icons/paint", "Paints, stickers and neon are waiting in the garage."},
};

void AddTitle(SceneObject& screen) {
    Picture(screen, "Backdrop", {}, "backdrops/loading", {.stretch = true, .catchesHits = true});
    Picture(screen, "Logo", {.y = 560, .width = 900, .height = 495}, "logo/logo");
}

SceneObject& AddTip(SceneObject& screen, const Tip& tip) {
    const Box box{.y = 420, .width = 920, .height = 200, .anchor = anchor::Bottom};
    SceneObject& card = Panel(screen, "Tip", box, {.color = palette::Navy, .radius = 44})->Object();
    Picture(card, "Picture", {.x = 115, .size = 150, .anchor = anchor::Left}, tip.picture);
    // The picture ends at 190 and the text, 660 wide, starts at 460 + 90 - 330 = 220.
    Label(card, "Text", {.x = 90, .width = 660, .height = 150},
          {.text = tip.text, .align = anchor::Left, .wrap = true});
    // The cards all lie in the same place, so they must start hidden or they would cover one
    // another.
    card.SetActive(false);
    return card;
}

}  // namespace

void BuildLoadingScreen() {
    SceneObject& splash = Screen("Splash", kSortOrder - 1);
    AddTitle(splash);

    SceneObject& root = SceneObject::Create("LevelManager");
    SceneObject& screen = Screen(root, "LoadingScreen", kSortOrder);
    AddTitle(screen);
    const Box rimBox{.y = 220, .width = 920, .height = 96, .anchor = anchor::Bottom};
    SceneObject& rim = Panel(screen, "Progress", rimBox, {.color = palette::Steel, .radius = 48})->Object();
    // The bar is 28 smaller than the rim both ways, so 14 of the rim shows all round.
    const BarParts bar = Bar(rim, "Bar", {.width = 892, .height = 68}, {.text = "LOADING"});
    screen.SetActive(false);

    const auto loader = root.Add<core::LevelManager>();
    loader->loaderCanvas = screen;
    loader->progressBar = bar.fill;
    for (const Tip& tip : kTips) loader->tips.push_back(AddTip(screen, tip));
}

}  // namespace content
