/*
 * Builds the merge board in the deck: the tiles and items, the button that yields boxes, and the
 * combo panel with its bursts. AddMergeBoard creates the fixed parts at once, but hands MergeGame
 * the tile and item builders as named templates. Each builder puts its pictures under a root
 * object and stores references to them in the component that will drive them. The scene's deck and
 * mergeGame must be set before the call.
 */
#include "content/scenes/main/BoardPieces.h"
#include "content/scenes/main/MainLayout.h"
#include "content/sprites/Shapes.h"
#include "content/templates/BoardLooks.h"
#include "content/templates/ScreenParticles.h"
#include "core/text/DataTransformer.h"
#include "engine/ui/Canvas.h"
#include "merge/board/CreateBoxFillComponent.h"
#include "merge/board/Item.h"
#include "merge/board/MergeGame.h"
#include "merge/board/Tile.h"

namespace content {
namespace {

using namespace widgets;
namespace layout = main_layout;

Ref<merge::Tile> BuildTile(SceneObject& root) {
    const auto tile = root.Add<merge::Tile>();
    tile->_tileImage = board_looks::MakeTile(root);
    tile->defaultImg = board_looks::TileFace();
    tile->rvImg = shapes::Tile(palette::Orange);

    // Plus, advert mark and shine share this one parent, so switching `_offer` shows or hides them
    // together.
    SceneObject& offer = Group(root, "Offer");
    // With no size of its own, the plus follows the tile through its anchors. It covers 56% of the
    // width and of the height (0.22 to 0.78 and 0.26 to 0.82), so it sits a little above the
    // middle.
    Picture(offer, "Plus", {}, "icons/plus")
        ->GetRect()
        .Place({.size = {}, .anchorMin = {0.22f, 0.26f}, .anchorMax = {0.78f, 0.82f}});
    Picture(offer, "Advert", {.x = 32, .y = 34, .size = 48, .anchor = anchor::BottomLeft}, "icons/advert");
    tile->_shineEffectHolder = Shine(offer, {.size = -12});
    tile->_shineEffectHolder->Get<ui::RectTransform>()->SetSize({90, 280});
    tile->_offer = offer;
    offer.SetActive(false);

    const PillParts badge = Badge(root, "Exclamation", {.x = -20, .y = -20, .size = 50, .anchor = anchor::TopRight});
    tile->_tileExclamationImage = badge.image;
    badge.root.SetActive(false);
    return tile;
}

Ref<ui::FloatingNumber> BuildIncomeNumber(SceneObject& root) {
    const auto number = root.Add<ui::FloatingNumber>();
    // A canvas of its own gives the number the same sorting order as the combo panel.
    root.Add<ui::Canvas>(layout::order::BoardEffects)->GetRect().Place({.size = {150, 56}});
    number->label = Label(root, "Amount", {}, {.size = 40, .color = palette::Gold});
    number->format = [](double coins) { return "+" + core::DataTransformer::ToMetric(Saturate(coins)); };
    number->rise = 30;
    return number;
}

Ref<merge::Item> BuildItem(SceneObject& root) {
    root.tag = merge::Item::kTag;
    const board_looks::Item look = board_looks::MakeItem(root);
    const auto item = root.Add<merge::Item>();
    item->_itemImage = look.picture;
    item->_itemLevelBadge = look.levelBadge;
    item->_itemLevelTxt = look.level;
    item->_itemHighlight_IMG = look.bestMark;
    item->_itemMergeableHighlight_IMG = look.canMergeMark;
    item->_itemUnMergeable_IMG = look.cannotMergeMark;
    item->_mergeParticle = board_looks::MergeBurst();
    // The number is passed as a template too, so building an item creates no number yet.
    item->_dnpMoneyParticle = {"Income", BuildIncomeNumber};
    item->_partListSO = board_looks::PartPictures();
    item->_boxListSO = board_looks::BoxPictures();
    return item;
}

/// The count's badge leaps from the merge, in more confetti the higher it is.
Template<> ComboBurst(SpritePtr badge, int count) {
    // The lambda holds copies of `badge` and `count`, so the template does not depend on the
    // caller's variables when it is built later.
    return {"ComboBurst", [=](SceneObject& root) -> Ref<SceneObject> {
                // A combo of 2 asks for 14 and a combo of 5 for 35.
                root.AddChild("Confetti").Add<ParticleSystem>(screen_particles::Confetti(7 * count));
                // The badge pops: it starts at a fifth of its size (40 of 200), overshoots to 230
                // at 15% of its life, about 0.14 seconds, and settles at 200 by 30%. The aspect is
                // height over width, which keeps the sprite's proportions, so `badge` must not be
                // null when the burst is built.
                root.AddChild("Badge").Add<ParticleSystem>(
                    ParticleSettings{.sprite = badge,
                                     .playOnEnable = true,
                                     .bursts = {{1}},
                                     .lifetime = 0.9f,
                                     .speed = 620,
                                     .size = 200,
                                     .drag = 4,
                                     .colorOverLife = Gradient::Fade(0, 0.7f),
                                     .sizeOverLife = {{0, 0.2f}, {0.15f, 1.15f}, {0.3f, 1}},
                                     .aspect = badge->Size().y / badge->Size().x});
                return root;
            }};
}

void AddComboPanel(MainScene& scene) {
    merge::MergeGame& game = *scene.mergeGame;
    SceneObject& panel =
        Group(*scene.deck, "Combo", {.x = 150, .y = 1500, .width = 250, .height = 250, .anchor = anchor::BottomLeft});
    panel.Add<ui::Canvas>(layout::order::BoardEffects);
    SunRays(panel, "Rays", {.y = 24, .size = 300});
    // The badge starts as x2, the lowest combo that has a sprite here.
    game.comboImage = Picture(panel, "Badge", {.y = 24, .size = 210}, "combo/x2");
    game.comboTimerImg = Bar(panel, "Timer", {.y = -92, .width = 220, .height = 36}, {.color = palette::Orange}).fill;
    game.comboParent = panel;
    panel.SetActive(false);

    // Both lists grow in step. Starting from empty, a combo of `count` is found at index `count -
    // 2`: 2 at index 0 and 5 at index 3.
    for (int count = 2; count <= 5; ++count) {
        // This reference points into `comboSprites`, which may move its elements on the next pass.
        // It is used only within this pass, and ComboBurst takes its own copy.
        const SpritePtr& badge = game.comboSprites.emplace_back(Sprite::Load(fmt::format("combo/x{}", count)));
        game.comboObjects.push_back(ComboBurst(badge, count));
    }
}

void AddBoxSpawner(MainScene& scene, SceneObject& controls) {
    const board_looks::BoxButton look = board_looks::AddBoxButton(controls);
    // The spawner has its own object in the deck, apart from the button it drives, and reaches the
    // button's parts only through the references below.
    const auto spawner = scene.deck->AddChild("BoxSpawner").Add<merge::CreateBoxFillComponent>();
    spawner->boxButton = look.root;
    spawner->tapBoxImg = look.picture;
    spawner->tapFillImage = look.fill;
    spawner->countdownTxt = look.countdown;
    spawner->tapParticle = look.tapParticles;
    spawner->_mergeGame = scene.mergeGame;
    spawner->_boxSprites_SO = board_looks::BoxPictures();
    look.button->onClick.Add(spawner, &merge::CreateBoxFillComponent::FillSpeedUp);
    // AddHud gives this spawner the race hint, so the board has to be added before the HUD.
    scene.boxSpawner = spawner;
}

}  // namespace

void AddMergeBoard(MainScene& scene) {
    const board_looks::Board board = board_looks::AddBoard(*scene.deck);
    merge::MergeGame& game = *scene.mergeGame;
    game.mergePanel = board.root;
    game.flexLayout = board.grid;
    game._prfTile = {"Tile", BuildTile};
    game.packages = {{"Item", BuildItem}};
    // The spawner copies the scene's mergeGame, and its button goes into the controls that came
    // with the board.
    AddBoxSpawner(scene, board.controls);
    AddComboPanel(scene);
}

}  // namespace content
