#include "content/scenes/tutorial/TutorialHints.h"

#include "content/scenes/main/MainLayout.h"
#include "content/sprites/Shapes.h"
#include "tutorial/TuttorialController.h"
#include "tutorial/board/Tile.h"

namespace content {
namespace {

using namespace widgets;
using tutorial::TuttorialController;

constexpr float kInstructionY = 950;
constexpr float kTileRadius = 24;
/// A fingertip lies a little off the middle of what it points at, to leave that in view.
constexpr Vec2 kFingertipOffset{36, -40};

/// Shows another object for as long as its own is shown, or for as long as that is hidden.
class Companion final : public Component {
public:
    enum When { WhileShown, WhileHidden };

    Companion(SceneObject& other, When when) : _other(other), _when(when) { other.SetActive(false); }

private:
    void OnEnable() override { _other->SetActive(_when == WhileShown); }
    void OnDisable() override {
        if (_other) _other->SetActive(_when == WhileHidden);
    }

    Ref<SceneObject> _other;
    When _when;
};

/// The box in `parent` that lies exactly over `target`, grown by `margin` on every side.
Box Over(SceneObject& parent, SceneObject& target, float margin = 0) {
    const Vec2 center = parent.InverseTransformPoint(target.Position());
    const Vec2 size = SizeOf(target) + 2 * margin;
    return {.x = center.x, .y = center.y, .width = size.x, .height = size.y};
}

void Outline(SceneObject& parent, SceneObject& target) {
    constexpr float kWidth = 9;
    Picture(parent, "Outline", Over(parent, target, kWidth - 2), shapes::Frame(kTileRadius + kWidth, kWidth),
            {.color = palette::Gold});
}

/// Outlines the `lit` tiles, and dims and blocks the others.
SceneObject& AddSpotlight(const TutorialBoard& board, const std::vector<int>& lit) {
    SceneObject& spotlight = Group(board.overTiles, "Spotlight");
    for (int i = 0; i < Count(board.game->tiles); ++i) {
        if (std::ranges::count(lit, i) > 0) continue;
        SceneObject& tile = board.game->tiles[i]->Object();
        const PictureOptions shade{.color = palette::Navy.WithAlpha(0.62f), .catchesHits = true};
        Picture(spotlight, "Shade", Over(spotlight, tile), shapes::Round(kTileRadius), shade)->hitMargin =
            tile.Get<ui::Image>()->hitMargin;
    }
    for (const int index : lit) Outline(spotlight, At(board.game->tiles, index)->Object());
    return spotlight;
}

/// A hidden hand at `fingertip` on the screen, which comes and goes with `spotlight`.
SceneObject& AddHint(SceneObject& parent, Vec2 fingertip, SceneObject& spotlight, float degrees = 25) {
    SceneObject& hint = Hand(parent, "Hint", {.size = 230}, {.taps = false, .degrees = degrees});
    hint.SetPosition({fingertip, 0});
    hint.SetActive(false);
    hint.Add<Companion>(spotlight, Companion::WhileShown);
    return hint;
}

Vec2 PointOnTile(const TutorialBoard& board, int tile) {
    return Vec2(At(board.game->tiles, tile)->Object().Position()) + kFingertipOffset;
}

SceneObject& AddButtonHint(SceneObject& hints, const TutorialBoard& board) {
    SceneObject& spotlight = AddSpotlight(board, {});
    Outline(spotlight, board.boxButton);
    // From the side, to stay clear of the advert banner.
    return AddHint(hints, Vec2(board.boxButton.Position()) + Vec2(190, 10), spotlight, 80);
}

/// The hand carries a ghost of the part from one tile to its neighbour.
SceneObject& AddDragHint(SceneObject& hints, const TutorialBoard& board, int from, int to) {
    SceneObject& track = Group(hints, "Track", {.size = 1});
    track.SetPosition({PointOnTile(board, to) - Vec2(TuttorialController::kSlideEnd, 0), 0});
    SceneObject& hint = AddHint(track, PointOnTile(board, from), AddSpotlight(board, {from, to}));
    Picture(hint, "Ghost", {.x = -kFingertipOffset.x, .y = 10 - kFingertipOffset.y, .size = 200}, "parts/tires_0",
            {.color = kWhite.WithAlpha(0.6f)})
        ->Object()
        .SetSiblingIndex(0);
    return hint;
}

SceneObject& AddBubble(SceneObject& parent, std::string name, Vec2 size, Color color) {
    const Box box{.y = kInstructionY, .width = size.x, .height = size.y, .anchor = anchor::Bottom};
    SceneObject& bubble =
        Panel(parent, std::move(name), box, {.color = color, .radius = 44, .catchesHits = false})->Object();
    bubble.SetActive(false);
    return bubble;
}

}  // namespace

void AddTutorialHints(SceneObject& screen, const TutorialBoard& board, SceneObject& afterwards,
                      TuttorialController& controller) {
    constexpr Vec2 kOneLine{800, 124};
    SceneObject& hints = Screen(screen, "Hints", main_layout::order::Hints);
    controller.tuttor1 = AddBubble(hints, "FirstPanel", {1024, 168}, palette::Orange);
    controller.tuttor2 = AddBubble(hints, "SecondPanel", kOneLine, palette::Orange);
    SceneObject& blueBubble = AddBubble(hints, "BlueBoxPanel", kOneLine, palette::Blue);
    controller.desc =
        Label(hints, "Instruction", {.y = kInstructionY, .width = 960, .height = 140, .anchor = anchor::Bottom},
              {.size = 54, .wrap = true});
    controller.desc->Object().Add<Companion>(afterwards, Companion::WhileHidden);

    const auto tileHint = [&](int tile) -> SceneObject& {
        return AddHint(hints, PointOnTile(board, tile), AddSpotlight(board, {tile}));
    };
    controller.ClickTutors = {AddButtonHint(hints, board), tileHint(0), tileHint(1), tileHint(2),
                              AddDragHint(hints, board, 1, 2)};
    controller.ClickTutors[TuttorialController::OpenBlueBox]->Add<Companion>(blueBubble, Companion::WhileShown);
}

}  // namespace content
