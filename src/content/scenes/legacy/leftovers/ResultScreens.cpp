/*
 * Builds the win and lose screens on one common frame: a title, two time plates and a ranking of
 * the player and the opponents. The win screen adds a prize, a claim key, a map panel that slides
 * in over the ranking's place and a card for a new map. Each opener fills in the ranking and the
 * times, then has the canvas manager open the screen by its id. The opponents are drawn once, when
 * the piece is built.
 */
#include "content/scenes/legacy/leftovers/LeftoverPieces.h"
#include "content/scenes/main/MainLayout.h"
#include "content/scenes/main/popups/PopUpKit.h"
#include "content/widgets/Widgets.h"
#include "core/assets/IntListSO.h"
#include "engine/config/Configs.h"
#include "engine/platform/Parse.h"
#include "engine/ui/LinearLayout.h"
#include "legacy/race/cars/EnemyBuilder.h"
#include "legacy/results/LoseScreen.h"
#include "legacy/results/WinScreen.h"
#include "merge/leaderboard/LeaderBoardData.h"

namespace content::leftovers {
namespace {

using namespace widgets;
using legacy::ResultScreenBase;

/// Under the world ranking, which both screens open.
constexpr int kSortOrder = main_layout::order::Leaderboard - 1;
// Shared by the ranking and the map panel, so that one can take the exact place of the other.
constexpr Box kList{.y = 20, .width = 860, .height = 740};
constexpr Box kBottomKey{.y = -690};

/// No race comes before these screens, so five drivers stand in for its opponents.
std::vector<Ref<legacy::EnemyBuilder>> DrawOpponents(SceneObject& screen) {
    // The names come as one text with a name on each line, while the countries are a list to pick
    // from directly.
    const auto people = Configs::Load<Velloc::FakeLeaderboard::LeaderBoardData>("LeaderBoardData");
    const auto names = Split(people->usernamesText, '\n');
    std::vector<Ref<legacy::EnemyBuilder>> opponents;
    for (int i = 0; i < ResultScreenBase::kOpponents; ++i) {
        SceneObject& driver = screen.AddChild("Opponent");
        // These objects are never shown. They exist to carry a name label and a flag for the
        // ranking to read.
        driver.SetActive(false);
        const auto opponent = opponents.emplace_back(driver.Add<legacy::EnemyBuilder>());
        // Each pick is independent, so two opponents may get the same name.
        opponent->nameTxt = Label(driver, "Name", {}, {.text = std::string(Random::Pick(names))});
        opponent->countryImage = Picture(driver, "Flag", {}, Random::Pick(people->countries));
    }
    return opponents;
}

// Makes one row for the player and one for each opponent, stacked by the vertical layout. The
// opponents' rows are handed to the screen as `holders`, the player's as `playerOrderObject`, for
// the screen to fill and order later.
SceneObject& AddRanking(ResultScreenBase& screen) {
    SceneObject& list = Group(screen.Object(), "Ranking", kList);
    list.Add<ui::VerticalLayout>(12);

    const RowParts player =
        Row(list, "PlayerRow", {}, {.name = "YOU", .avatar = "avatars/player", .flag = "", .highlighted = true});
    player.rank->Object().SetSiblingIndex(1);
    screen.playerOrderObject = player.root;

    for (int i = 0; i < ResultScreenBase::kOpponents; ++i) {
        const RowParts row = Row(list, "OpponentRow", {}, {.avatar = ""});
        const auto holder = screen.holders.emplace_back(row.root.Add<core::WinLoseEnemyDataHolder>());
        holder->rank = row.rank;
        holder->name = row.name;
        holder->image = row.flag;
        // These screens know neither a driver's face nor the car's level.
        holder->profileIcon = Picture(row.root, "Avatar", {}, "");
        holder->carLevel_TXT = row.value;
        // The avatar and the level are linked into the holder all the same, and merely hidden.
        holder->profileIcon->Object().SetActive(false);
        row.value->Object().SetActive(false);
    }
    return list;
}

// Returns the lower label, left blank for the screen to write the time in. The plates are 420 wide
// and stand at -220 and 220, so they span -430 to -10 and 10 to 430: a gap of 20, and together the
// 860 of the list.
Ref<ui::Label> AddTime(SceneObject& screen, std::string name, float x, std::string caption) {
    SceneObject& plate = Panel(screen, std::move(name), {.x = x, .y = 490, .width = 420, .height = 140})->Object();
    Label(plate, "Caption", {.y = 36, .height = 44}, {.text = std::move(caption), .size = 32, .color = palette::Mist});
    return Label(plate, "Time", {.y = -22, .height = 70}, {.size = font::Heading});
}

/// Returns the list.
SceneObject& AddFrame(ResultScreenBase& screen, const HeaderOptions& title) {
    SceneObject& root = screen.Object();
    Dim(root, 0.92f);
    Header(root, "Title", {.y = 690}, title);
    screen.youTimeTxt = AddTime(root, "YourTime", -220, "YOUR TIME");
    screen.opponentTimeTxt = AddTime(root, "RivalTime", 220, "RIVAL'S TIME");
    return AddRanking(screen);
}

/// It waits off the right of the screen, and takes the list's place.
void AddMapPanel(legacy::WinScreen& screen) {
    // A copy of the list's box moved one screen width to the right. Height and size stay the same,
    // so a slide along x alone brings it exactly over the list's place.
    Box box = kList;
    box.x = kScreenWidth;
    SceneObject& panel = Panel(screen.Object(), "Maps", box)->Object();
    AddPrize(panel, 60, "cups/gold");
    Label(panel, "Text", {.y = -270, .height = 80}, {.text = "ON TO THE NEXT RACE", .size = font::Heading});

    screen.fillGO = panel;
    // Empty groups that mark where the two slides end: the maps at the middle, the ranking one
    // screen width to the left.
    screen.fillGoTransform = Group(screen.Object(), "MapsTarget");
    screen.leaderboardSlideTransform = Group(screen.Object(), "RankingTarget", {.x = -kScreenWidth});
}

// The close key and OK both lead to CloseClaimPanel, so whichever way the player leaves the card,
// the screen carries on from the same point.
void AddUnlockCard(Ref<legacy::WinScreen> screen) {
    const PrizeCard card = AddPrizeCard(
        screen->Object(), "UnlockMap",
        {.title = "NEW MAP", .sprite = "icons/globe", .heading = "UNLOCKED", .explanation = "A new city awaits."});
    screen->UnlockMap = card.frame.root;
    card.frame.close->onClick.Add(screen, &legacy::WinScreen::CloseClaimPanel);
    Button(card.frame.footer, "Claim", {}, {.text = "OK"})
        .button->onClick.Add(screen, &legacy::WinScreen::CloseClaimPanel);
}

}  // namespace

Opener AddWinScreen(MainScene& scene) {
    const auto screen = scene.AddScreen<legacy::WinScreen>("WinScreen", core::CanvasID::WinScreen, kSortOrder);
    screen->winPrizes = Configs::Load<core::IntListSO>("RaceRewards")->intList;
    // The win screen keeps the list because it slides away for the map panel.
    screen->leaderboard = AddFrame(*screen, {.text = "YOU WIN!"});
    screen->prizeTxt = Pill(screen->Object(), "Prize", {.y = -480, .width = 460, .height = 110},
                            {.icon = "icons/coin", .textColor = palette::Gold})
                           .label;
    AddMapPanel(*screen);

    const ButtonParts claim = Button(screen->Object(), "Claim", kBottomKey, {.text = "CLAIM"});
    // Starts hidden. The screen holds the key as `claimButton`, so it decides when the prize can
    // be claimed.
    claim.root.SetActive(false);
    // Two handlers on one key: the first claims, the second closes the screen.
    claim.button->onClick.Add(screen, &legacy::WinScreen::WinClaimButton);
    claim.button->onClick.Add(screen, &core::CanvasBase::CloseYourSelf);
    screen->claimButton = claim.root;
    AddUnlockCard(screen);

    // The capture runs DrawOpponents as the opener is made, not when it is called, so the same
    // drivers appear each time the screen opens.
    return [screen, canvases = scene.canvases, opponents = DrawOpponents(screen->Object())] {
        // Ranking and time are set before the canvas opens, so the player doesn't see the rows
        // empty.
        screen->SetRankingList(1, opponents);
        screen->SetFinisTime(41.5f);
        canvases->OpenCanvasById(screen->canvasID);
    };
}

Opener AddLoseScreen(MainScene& scene) {
    const auto screen = scene.AddScreen<legacy::LoseScreen>("LoseScreen", core::CanvasID::LoseScreen, kSortOrder);
    // The returned list is ignored, as nothing takes its place on this screen.
    AddFrame(*screen, {.text = "YOU LOSE", .color = palette::Red});

    // Unlike the win screen's key, this one is visible from the start, so the player can leave at
    // once.
    const auto close =
        Button(screen->Object(), "Claim", kBottomKey, {.text = "CONTINUE", .color = palette::Blue}).button;
    close->onClick.Add(screen, &legacy::LoseScreen::CloseClaim);
    close->onClick.Add(screen, &core::CanvasBase::CloseYourSelf);

    return [screen, canvases = scene.canvases, opponents = DrawOpponents(screen->Object())] {
        // Among five opponents, place 4 leaves three drivers ahead of the player and two behind.
        screen->SetRankingList(4, opponents);
        screen->SetFinisTime(47.25f, 42.8f);
        canvases->OpenCanvasById(screen->canvasID);
    };
}

}  // namespace content::leftovers
