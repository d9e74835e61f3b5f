#include "content/scenes/main/BoardPieces.h"
#include "content/scenes/main/MainLayout.h"
#include "content/templates/BinLook.h"
#include "content/widgets/Widgets.h"
#include "engine/tween/Ease.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "merge/board/Bin.h"
#include "merge/board/CreateBoxFillComponent.h"
#include "merge/board/Item.h"
#include "merge/board/MergeGame.h"
#include "merge/board/Tile.h"

namespace content {
namespace {

using namespace widgets;
namespace layout = main_layout;

/// Shows a drag: carries its object from wherever `findStart` says to `end`, again and again.
class DragGesture final : public Component {
public:
    DragGesture(std::function<Vec3()> findStart, Vec2 end) : _findStart(std::move(findStart)), _end(end, 0) {}

private:
    static constexpr float kPeriod = 1.9f;
    /// The share of the period that it spends at the start.
    static constexpr float kSetOff = 0.15f;

    void OnCreate() override { _group = Object().Add<ui::CanvasGroup>(); }

    void OnUpdate() override {
        _phase = Repeat(_phase + Time::Delta() / kPeriod, 1);
        if (_phase < kSetOff) _start = _findStart();
        Object().SetPosition(Lerp(_start, _end, Eased(Ease::InOutQuad, InverseLerp(kSetOff, 0.7f, _phase))));
        _group->SetAlpha(InverseLerp(0, 0.1f, _phase) - InverseLerp(0.88f, 1, _phase));
    }

    std::function<Vec3()> _findStart;
    Vec3 _start{}, _end;
    Ref<ui::CanvasGroup> _group;
    float _phase = 0;
};

/// Where the part is that would be missed least: never one that the car wears, while there is another.
Vec3 PlaceOfSparePart(const merge::MergeGame& game) {
    const auto worth = [](const Ref<merge::Item>& item) {
        return std::tuple(!item->IsOpened, item->_itemHighlight_IMG->Object().IsActiveSelf(), item->ItemLevel);
    };
    if (game.items.empty()) return game.mergePanel->Position();
    return std::ranges::min(game.items, {}, worth)->MyTile->Object().Position();
}

/// It ends with the first deletion, or with a tap on its button. It comes and goes with the board.
void AddDeleteHint(MainScene& scene) {
    SceneObject& hint = Screen(*scene.mergeGame->mergePanel, "DeleteHint", layout::order::Hints);
    const Box box{.y = layout::kAttributesY - layout::kBoardY + 6, .height = 128};
    SceneObject& bubble = Panel(hint, "Bubble", box, {.color = palette::Cream})->Object();
    Picture(bubble, "Icon", {.x = 74, .size = 92, .anchor = anchor::Left}, "icons/bin_open");
    Label(bubble, "Text", {.x = -40, .width = 660},
          {.text = "Need room? Merge matching parts, or drag a weak one into the bin.",
           .size = 38,
           .color = palette::Navy,
           .wrap = true,
           .plain = true});
    const ButtonParts close =
        Button(bubble, "Close", {.x = -108, .width = 176, .height = 96, .anchor = anchor::Right}, {.text = "OK"});
    const auto sparePart = [game = scene.mergeGame] { return PlaceOfSparePart(*game); };
    Hand(hint, "Hand", {}, {.taps = false}).Add<DragGesture>(sparePart, Vec2{layout::kBin.x, layout::kBin.y + 20});
    hint.SetActive(false);

    const auto spawner = scene.boxSpawner;
    spawner->_deleteTutorial = hint;
    close.button->onClick.Add(spawner, &merge::CreateBoxFillComponent::CloseDeleteTuttorial);
    merge::Bin::OnItemDeleted.Add(spawner, [spawner] {
        if (spawner->_deleteTutorial->IsActiveSelf()) spawner->CloseDeleteTuttorial();
    });
}

}  // namespace

void AddBin(MainScene& scene) {
    const BinLook look = AddBinLook(*scene.deck, "Bin", merge::Bin::kRestScale);
    const auto bin = look.Become<merge::Bin>();
    bin->_button = look.button;
    bin->binImg = look.plainPicture;
    scene.bin = bin;
    AddDeleteHint(scene);
}

}  // namespace content
