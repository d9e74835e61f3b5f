/*
 * Puts a leaderboard object in the scene and gives it a template for its pop-up. Running the
 * template builds a card with a masked, scrolling list and a separate row for the player, then
 * hands the rows, title and scroll view to the popup component. The leaderboard and its popup
 * share one data object.
 */
#include "content/templates/LeaderboardTemplate.h"

#include "content/scenes/main/MainLayout.h"
#include "content/widgets/Widgets.h"
#include "engine/config/Configs.h"
#include "engine/ui/Mask.h"
#include "merge/leaderboard/Leaderboard.h"
#include "merge/leaderboard/Popup.h"

namespace content {
namespace {

namespace board = Velloc::FakeLeaderboard;

constexpr int kRows = 21;
constexpr int kRowsInView = 5;
constexpr float kRowPitch = 128;
constexpr float kListWidth = 800;

Ref<board::Item> BuildRow(SceneObject& parent, std::string name, float y, bool isPlayers) {
    // The item component sits on the slot, and the visible row is a child given to it as
    // `content`, so the content can be moved or hidden while the slot keeps its place. The
    // player's row is 800 wide and the others 770, which makes it stand out.
    SceneObject& slot = widgets::Group(parent, std::move(name), {.y = y, .height = kRowPitch});
    const auto row = widgets::Row(slot, "Content", {.width = isPlayers ? kListWidth : kListWidth - 30},
                                  {.avatar = "", .highlighted = isPlayers, .rankWidth = 230});
    auto item = slot.Add<board::Item>();
    item->content = row.root;
    item->icon = row.flag;
    item->username = row.name;
    item->placeCounter = row.root.Add<board::Counter>();
    item->placeCounter->format = "#{0}";
    item->placeCounter->label = row.rank;
    return item;
}

void BuildList(board::Popup& popup, SceneObject& body) {
    SceneObject& view = widgets::Well(body, "List", {.width = kListWidth, .height = kRowsInView * kRowPitch})->Object();
    view.Add<ui::Mask>();
    SceneObject& rows = widgets::Group(view, "Rows", {.height = kRows * kRowPitch});
    for (int i = 0; i < kRows; ++i) {
        // Centres the rows on their parent, from the top down: row 0 is at 10 * 128 = 1280, row 10
        // at 0 and row 20 at -1280. Dividing by 2.0f keeps the half step if `kRows` is ever even.
        const float y = ((kRows - 1) / 2.0f - static_cast<float>(i)) * kRowPitch;
        popup.allLeaders.push_back(BuildRow(rows, fmt::format("Row{}", i), y, false));
    }
    popup.contentRect = ui::RectTransform::Of(rows);
    popup.scrollView = view.Add<ui::ScrollView>();
    popup.scrollView->content = popup.contentRect;
}

Ref<board::Popup> BuildPopup(SceneObject& root, std::shared_ptr<board::LeaderBoardData> data) {
    const auto card =
        widgets::PopUp(widgets::Screen(root, "Canvas", main_layout::order::Leaderboard), "Leaderboard_PopUp",
                       {.width = 900, .height = 860, .footerHeight = 0, .headerColor = palette::Blue});
    card.root.SetActive(true);

    auto popup = root.Add<board::Popup>();
    popup->data = std::move(data);
    popup->title = card.title;
    popup->popup = card.card;
    BuildList(*popup, card.body);
    // Hung from the card's body and not from the list, so the mask doesn't cut it and it doesn't
    // scroll. It is made after the list, to be drawn over it.
    popup->playerItem = BuildRow(card.body, "PlayerRow", 0, true);
    popup->playerItemContainer = popup->playerItem->Object();
    popup->playerRankCounter = popup->playerItem->placeCounter;
    card.close->onClick.Add(popup, &board::Popup::Hide);
    return popup;
}

}  // namespace

void AddLeaderboard() {
    const auto data = Configs::Load<board::LeaderBoardData>("LeaderBoardData");
    auto leaderboard = SceneObject::Create("Leaderboard").Add<board::Leaderboard>();
    leaderboard->data = data;
    // The lambda holds its own shared pointer, so the data outlives this function and is still
    // there when the template runs.
    leaderboard->leaderBoardPopup = {"LeaderboardPopup", [data](SceneObject& root) { return BuildPopup(root, data); }};
}

}  // namespace content
