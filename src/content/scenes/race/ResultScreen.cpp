/*
 * Builds the screen that closes a race and hands its pieces to the RaceWinCanvas component through
 * that component's fields. The helpers each add one group, and the order of the calls matters,
 * because what is added later is drawn over what came before. What depends on the result is filled
 * in by a listener, which reads the player's place when the finish panel opens. An animator fades
 * in the backdrop and pops out the ranking.
 */
#include "content/scenes/race/ResultScreen.h"

#include "content/templates/CoinBurst.h"
#include "content/widgets/Widgets.h"
#include "core/assets/IntListSO.h"
#include "core/components/WinLoseEnemyDataHolder.h"
#include "core/text/UserInterfaceUtilities.h"
#include "engine/animation/Animator.h"
#include "engine/config/Configs.h"
#include "engine/tween/Ease.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/LinearLayout.h"
#include "race/flow/RaceConfig.h"
#include "race/hud/ParticleSystemRecolor.h"
#include "race/hud/RacePrize.h"
#include "race/hud/RaceWinCanvas.h"

namespace content {
namespace {

using namespace widgets;
using race::RaceWinCanvas;

constexpr int kSortOrder = 50;
// The middle cup's height. The side cups, rays, glow and flag are placed relative to it, so that
// the whole group moves together.
constexpr float kCupsHeight = 660;
constexpr Box kHeader{.y = 430, .width = 640};
constexpr Box kRow{.width = 880, .height = 106};

SceneObject& AddWinBackground(SceneObject& parent) {
    SceneObject& background = Group(parent, "Win");
    SunRays(background, "Rays", {.y = kCupsHeight - 20, .size = 900}, palette::Gold);
    Header(background, "Header", kHeader, {.text = "YOU WIN!"});
    return background;
}

/// Returns the header's label, which names the place.
Ref<ui::Label> AddLoseBackground(SceneObject& parent, RaceWinCanvas& result) {
    SceneObject& background = Group(parent, "Lose");
    Picture(background, "Glow", {.y = kCupsHeight, .size = 620}, "effects/glow",
            {.color = palette::Blue.WithAlpha(0.6f)});
    Picture(background, "Flag", {.y = kCupsHeight - 10, .size = 290}, "icons/race_flag");
    result.LoseBackground = background;
    // It has no text yet: the place isn't known until the finish panel opens.
    return Header(background, "Header", kHeader, {.color = palette::Blue}).label;
}

// One burst of 14 stars. They keep at least nine tenths of their size for 60% of their life, then
// shrink to nothing: a star that lives 0.5 seconds starts to dwindle fast after 0.3.
ParticleSettings CupStars() {
    return {.sprite = Sprite::Load("particles/star"),
            .duration = 0.1f,
            .bursts = {{14}},
            .shape = {EmitterShape::Circle, 50},
            .lifetime = {0.5f, 0.8f},
            .speed = {400, 800},
            .size = {36, 64},
            .spin = {-240, 240},
            .color = {palette::Gold, palette::Cream},
            .drag = 3,
            .sizeOverLife = {{0, 1}, {0.6f, 0.9f}, {1, 0}}};
}

void AddCups(SceneObject& screen, RaceWinCanvas& result) {
    // Left, right, middle: the large cup comes last, so that it overlaps its neighbours. The same
    // index in `cups` and `cupsStars` means the same place.
    const Box places[] = {{.x = -255, .y = kCupsHeight - 45, .size = 210},
                          {.x = 255, .y = kCupsHeight - 45, .size = 210},
                          {.y = kCupsHeight, .size = 310}};
    for (const Box& place : places) {
        SceneObject& stars = Group(screen, "CupStars", place);
        stars.Add<ParticleSystem>(CupStars());
        result.cupsStars.emplace_back(stars);
        result.cups.emplace_back(Picture(screen, "Cup", place, "cups/gold")->Object());
    }
}

SceneObject& AddConfetti(SceneObject& screen) {
    // The emitter lies 40 units above the top edge, so that the confetti drifts into view instead
    // of appearing there. At 22 pieces a second that live 3.75 seconds on average, about 80 are in
    // the air at once.
    SceneObject& sky = Group(screen, "Confetti", {.y = 40, .size = 1, .anchor = anchor::Top});
    const auto confetti = sky.Add<ParticleSystem>(
        ParticleSettings{.sprite = Sprite::Load("particles/confetti"),
                         .playOnEnable = true,
                         .loop = true,
                         .rate = 22,
                         .shape = {.kind = EmitterShape::Box, .direction = -kUp, .scale = {kScreenWidth, 1, 0}},
                         .lifetime = {3, 4.5f},
                         .speed = {280, 520},
                         .size = {26, 42},
                         .rotation = {0, 360},
                         .spin = {-200, 200},
                         .flutter = 90,
                         .colorOverLife = Gradient::Fade(0, 0.75f),
                         .tumble = 1.5f});
    const auto colors = sky.Add<race::ParticleSystemRecolor>();
    colors->gradientColorPs = {confetti};
    colors->gradient = Gradient::OneOf({palette::Gold, palette::Red, palette::Cyan, palette::Pink, palette::Green});
    // Comes last, once the particle system and the gradient that it works with are both set.
    colors->Recolor();
    return sky;
}

SceneObject& AddPlayerRow(SceneObject& rows) {
    const RowParts row =
        Row(rows, "PlayerRow", kRow,
            {.rank = "1", .name = "YOU", .avatar = "avatars/player", .flag = "icons/race_flag", .highlighted = true});
    // The result screen finds these two labels by their places in the row.
    row.value->Object().SetParent(Group(row.root, "Level"));
    // The index counts the row's children as they stand after the value has moved into its own
    // group, so this must stay below that move.
    row.rank->Object().SetSiblingIndex(3);
    return row.root;
}

Ref<core::WinLoseEnemyDataHolder> AddRivalRow(SceneObject& rows) {
    const RowParts row = Row(rows, "RivalRow", kRow);
    const auto holder = row.root.Add<core::WinLoseEnemyDataHolder>();
    holder->rank = row.rank;
    holder->name = row.name;
    holder->carLevel_TXT = row.value;
    holder->image = row.flag;
    holder->profileIcon = row.avatar;
    return holder;
}

SceneObject& AddRanking(SceneObject& screen, RaceWinCanvas& result) {
    // Six rows take 6 * 106 + 5 * 10 = 686 of the 700 units. A seventh would need 802.
    SceneObject& rows = Group(screen, "Ranking", {.y = -30, .width = kRow.width, .height = 700});
    rows.Add<ui::VerticalLayout>(10);
    result.playerOrderObject = AddPlayerRow(rows);
    // The holders are in the order of the rows, below the player's row.
    for (int i = 0; i < race::kOpponentCount; ++i) result.holders.push_back(AddRivalRow(rows));
    return rows;
}

struct Reward {
    SceneObject& root;
    Ref<ui::Image> icon;
    Ref<ui::Label> label;
};

Reward AddReward(SceneObject& row, std::string name, const std::string& icon, const LabelOptions& text) {
    SceneObject& root =
        Panel(row, std::move(name), {.width = 430, .height = 136}, {.color = palette::Navy, .radius = 40})->Object();
    // The icon spans 26 to 130 from the left edge and the label 135 to 405, so a longer text needs
    // a smaller font or a wider panel.
    return {root, Picture(root, "Icon", {.x = 78, .size = 104, .anchor = anchor::Left}, icon),
            Label(root, "Amount", {.x = 55, .width = 270}, text)};
}

/// Returns the coin, from which the prize flies.
SceneObject& AddRewards(SceneObject& screen, RaceWinCanvas& result) {
    result._youGotRewardObject =
        Label(screen, "YouGot", {.y = -430, .height = 70}, {.text = "YOU GOT", .size = 48})->Object();
    SceneObject& row = Group(screen, "Rewards", {.y = -545, .height = 140});
    // Two panels of 430 and the gap of 20 add up to 880, the width of a ranking row.
    row.Add<ui::HorizontalLayout>(20);

    const Reward money = AddReward(row, "Prize", "icons/coin", {.size = 72, .color = palette::Gold});
    result._moneyRewardObject = money.root;
    result.prizeTxt = money.label;
    result._newTileObject =
        AddReward(row, "NewTile", "icons/new_tile", {.text = "NEW TILE", .size = 54, .color = palette::Mint}).root;
    return money.icon->Object();
}

/// The backdrop fades in, and the rows pop out from the top down.
void AddOpening(SceneObject& screen, SceneObject& backdrop, SceneObject& rows) {
    // The canvas group is added once, as the pose is made, and covers all that lies in the
    // backdrop. Its fade is complete after a third of the time.
    const auto pose = [fade = backdrop.Add<ui::CanvasGroup>(), rows = Ref(&rows)](float progress) {
        fade->SetAlpha(progress * 3);
        // Row i starts at progress 0.1 * i and is full size at 0.4 + 0.1 * i, so the sixth row
        // grows from 0.5 to 0.9. The seventh just makes it by the end; an eighth would stop short
        // of its full size.
        for (int i = 0; i < rows->ChildCount(); ++i)
            rows->Child(i).SetLocalScale(Eased(Ease::OutBack, progress * 2.5f - 0.25f * static_cast<float>(i)));
    };
    screen.Add<Animator>()->AddState({.name = "Open", .duration = 0.7f, .pose = pose});
}

}  // namespace

Ref<RaceWinCanvas> AddResultScreen(Ref<SceneObject> parent) {
    SceneObject& screen = parent ? Screen(*parent, "RaceWinCanvas", kSortOrder) : Screen("RaceWinCanvas", kSortOrder);
    const auto result = screen.Add<RaceWinCanvas>();
    result->winPrizes = Configs::Load<core::IntListSO>("RaceRewards");

    // Holds the dimming and both backgrounds, so that they fade in as one. The confetti, cups and
    // rows are outside it and don't fade.
    SceneObject& backdrop = Group(screen, "Backdrop");
    Dim(backdrop, 0.84f);
    result->WinBackground = AddWinBackground(backdrop);
    const auto placeTitle = AddLoseBackground(backdrop, *result);
    result->winParticle = AddConfetti(screen);
    AddCups(screen, *result);
    AddOpening(screen, backdrop, AddRanking(screen, *result));
    SceneObject& prizeCoin = AddRewards(screen, *result);

    const ButtonParts claim = Button(screen, "Claim", {.y = -750, .width = 520, .height = 156});
    // The same handler serves both texts that the button can show, "CLAIM" and "CONTINUE".
    claim.button->onClick.Add(result, &RaceWinCanvas::NoThanks_OnClicked);
    // It lies across the "YOU GOT" heading and the rewards, so it is meant for places that earn no
    // prize.
    const auto advice = Label(screen, "Advice", {.y = -510, .width = 800, .height = 170},
                              {.text = "Merge parts to level up your car, then try again!",
                               .size = 52,
                               .color = palette::Mist,
                               .wrap = true});
    RaceWinCanvas::OnFinishPanelOpen.Add(
        result, [result, placeTitle, advice, claimText = claim.label](bool /*hasWon*/) {
            // Read when the event fires, so the position has to be set before the event is raised.
            // The place decides the texts, not the flag that comes with the event.
            const int place = result->playerFinishPosition;
            placeTitle->SetText(core::UserInterfaceUtilities::GetPositionString(place) + " PLACE");
            claimText->SetText(race::IsPaid(place) ? "CLAIM" : "CONTINUE");
            advice->Object().SetActive(!race::IsPaid(place));
        });

    const PillParts balance =
        Pill(screen, "Money", {.x = -170, .y = -90, .anchor = anchor::TopRight}, {.icon = "icons/coin"});
    result->money_TXT = balance.label;
    // Needs both ends of the coins' flight, so it follows the rewards and the balance.
    result->_UIMoneyEffect = AddCoinBurst(screen, prizeCoin, balance.icon->Object());
    return result;
}

}  // namespace content
