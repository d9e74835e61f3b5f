/*
 * Shows progress towards the tutorial's goal as a row of slots that mirrors the upgraded parts on
 * the board. It polls the board each frame, redraws when their number changes, and raises an event
 * when that number reaches the number of slots.
 */
#include "content/scenes/tutorial/GoalStrip.h"

#include "content/scenes/main/MainLayout.h"
#include "engine/tween/Tween.h"
#include "tutorial/board/Item.h"

namespace content {
namespace {

using namespace widgets;

constexpr int kSlots = TutorialGarage::MergeGame::kUpgradesToFinish;
constexpr const char* kEmptySlot = "icons/star_empty";

}  // namespace

void GoalStrip::OnUpdate() {
    const auto upgraded = board->UpgradedItems();
    // The exchange stores the new count and yields the old one, so an unchanged board costs no
    // redraw and doesn't raise the event again.
    if (Count(upgraded) == std::exchange(_filled, Count(upgraded))) return;

    for (int i = 0; i < Count(slots); ++i) {
        const SpritePtr sprite = i < _filled ? upgraded[i]->_itemImage->GetSprite() : Sprite::Load(kEmptySlot);
        // Compared before the new sprite is set, so that just the slots whose picture changes give
        // a punch.
        if (sprite != slots[i]->GetSprite()) tween::PunchScale(slots[i], Vec3(0.6f), 0.4f, 5, 0);
        slots[i]->SetSprite(sprite);
    }
    if (_filled == Count(slots)) onReached.Raise();
}

Ref<GoalStrip> AddGoalStrip(SceneObject& screen, Ref<TutorialGarage::MergeGame> board) {
    constexpr float kHeight = 120, kSlotPitch = 116;
    const Box box{.y = 930, .width = main_layout::kBoardSize.x, .height = kHeight, .anchor = anchor::Bottom};
    SceneObject& root = Panel(screen, "Goal", box, {.radius = 30, .edge = Edge::None})->Object();
    Label(root, "Text", {.x = 336, .width = 600, .height = 70, .anchor = anchor::Left},
          {.text = fmt::format("Merge {} pairs of parts", kSlots), .size = 50, .align = anchor::Left});

    const auto strip = root.Add<GoalStrip>();
    strip->board = board;
    for (int i = 0; i < kSlots; ++i) {
        // The last slot's centre is 0.57 * 116, about 66 units, from the right edge, which leaves
        // a margin of 14. Slots are 12 apart.
        const Box place{.x = kSlotPitch * (i + 0.43f - kSlots), .size = 104, .anchor = anchor::Right};
        SceneObject& slot = Panel(root, "Slot", place, {.color = palette::Mist, .radius = 22})->Object();
        strip->slots.push_back(Picture(slot, "Part", {.size = -16}, kEmptySlot));
    }
    return strip;
}

}  // namespace content
