/*
 * Builds a hidden panel with two stacks in the same box: six empty seats with turning wheels, and
 * the racers' rows over them. The player's row is there from the start. The rivals' rows come from
 * `BuildRivalRow`, which is handed to `PlayerHolder` together with the group that they belong in.
 */
#include "content/scenes/race/LineUpPanel.h"

#include "content/widgets/Widgets.h"
#include "engine/ui/LinearLayout.h"
#include "race/hud/PlayerHolder.h"
#include "race/hud/rotator.h"

namespace content {
namespace {

using namespace widgets;

constexpr Box kRow{.width = 760, .height = 88};
constexpr float kRowGap = 6;
// Six rows of 88 and five gaps of 6 make 558. The loop that adds the seats depends on the same
// count of six.
constexpr float kRowsHeight = 6 * kRow.height + 5 * kRowGap;

Ref<race::PlayerContainer> BuildRivalRow(SceneObject& root) {
    // Gives the root the size of a row, so that it stacks at the same pitch as the player's row
    // and the seats.
    ui::RectTransform::Of(root).Place(kRow.ToPlacement());
    const RowParts row = Row(root, "Row", kRow, {.rankWidth = 1});
    const auto container = root.Add<race::PlayerContainer>();
    container->_playerImage = row.avatar;
    container->_playerCountryImage = row.flag;
    container->_playerName = row.name;
    container->_carLevel = row.value;
    return container;
}

/// The places that the rivals' rows will cover.
void AddEmptySeats(SceneObject& panel, const Box& rows) {
    SceneObject& seats = Group(panel, "Seats", rows);
    // The same gap as between the rows, in the same box, so each row lands exactly on a seat.
    seats.Add<ui::VerticalLayout>(kRowGap);
    const auto spinner = seats.Add<race::rotator>();
    spinner->rot = {0, 0, -360};
    spinner->hiz = 1.6f;
    for (int i = 0; i < 6; ++i) {
        SceneObject& seat = Well(seats, "Seat", kRow)->Object();
        const auto wheel = Picture(seat, "Wheel", {.size = 56}, "icons/gear", {.color = kWhite.WithAlpha(0.3f)});
        spinner->pervaneler.emplace_back(wheel->Object());
    }
}

}  // namespace

Ref<race::PlayerHolder> AddLineUpPanel(SceneObject& screen) {
    // High enough to leave the grid in view, where each rival's car appears with its row.
    SceneObject& panel =
        Panel(screen, "LineUp", {.y = -425, .width = 830, .height = kRowsHeight + 130, .anchor = anchor::Top},
              {.color = palette::Slate, .radius = 48, .edge = Edge::Raised})
            ->Object();
    panel.SetActive(false);

    // The panel is 130 taller than the rows. Moved down by 20, they leave 85 above them for the
    // header and 45 below.
    const Box rowsBox{.y = -20, .width = kRow.width, .height = kRowsHeight};
    AddEmptySeats(panel, rowsBox);
    SceneObject& rows = Group(panel, "Rows", rowsBox);
    rows.Add<ui::VerticalLayout>(kRowGap)->align = anchor::Top;
    const RowParts player = Row(
        rows, "PlayerRow", kRow,
        {.name = "YOU", .avatar = "avatars/player", .flag = "icons/race_flag", .highlighted = true, .rankWidth = 1});

    const auto holder = panel.Add<race::PlayerHolder>();
    holder->_playerContainerInstantiateTransform = rows;
    holder->_headerWaitingForOtherPlayers_TXT =
        Header(panel, "Header", {.width = 600, .height = 120, .anchor = anchor::Top}, {.text = "YOUR RIVALS"}).root;
    holder->_prfPlayerContainer = {"RivalRow", BuildRivalRow};
    holder->_playerCarLevel_TXT = player.value;
    // Overshoots to 1.07 at 65% of the way before it settles at 1.
    holder->_playerHolderAnimationCurve = {{0, 0}, {0.35f, 0.85f}, {0.65f, 1.07f}, {1, 1}};
    return holder;
}

}  // namespace content
