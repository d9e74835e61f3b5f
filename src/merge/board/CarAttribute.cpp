/*
 * Shows one stat of a part as a number, a bar and a picture. Load sets them at once, while
 * UpdateData counts from the level before to the new one, with a flash on what changes.
 */
#include "merge/board/CarAttribute.h"

#include "core/text/UIUtilities.h"

namespace merge {
namespace {

constexpr Color kHighlight = Color::Hex(0xffeb04);
constexpr float kCountSeconds = 0.5f;
constexpr float kFadeBackSeconds = 0.3f;

float Share(int level, int maxLevel) {
    // Without the casts, whole-number division would give 0 for every level below the highest; 3
    // of 5 gives 0.6.
    return static_cast<float>(level) / static_cast<float>(maxLevel);
}

/// To the highlight colour and back. A second flash meanwhile would take the highlight for the colour to return to.
void Flash(Ref<ui::Graphic> graphic, float seconds) {
    // The id is the graphic's own, so a label and a bar can flash at the same time.
    const std::string id = fmt::format("AttributeFlash{}", graphic->InstanceId());
    if (tween::IsPlaying(id)) return;
    // The colour to return to is read while the sequence is built, before the first tint has
    // changed it.
    tween::Sequence(graphic)
        .Id(id)
        .Append(tween::Tint(graphic, kHighlight, seconds))
        .Append(tween::Tint(graphic, graphic->GetColor(), kFadeBackSeconds));
}

}  // namespace

int CarAttribute::StatAt(int level) const {
    return At(statList->intList, level);
}

void CarAttribute::Load(int level, int maxLevel, SpritePtr sprite) const {
    statTxt->SetText(level == maxLevel ? "MAX" : std::to_string(StatAt(level)));
    fillBar->SetFillAmount(Share(level, maxLevel));
    partImg->SetSprite(std::move(sprite));
}

void CarAttribute::UpdateData(int level, int maxLevel, SpritePtr sprite) const {
    // Both stats are looked up even at the highest level, where the text becomes MAX without
    // counting or flashing.
    AnimateTextValue(statTxt, StatAt(level - 1), StatAt(level), kCountSeconds, level == maxLevel);
    AnimateFillValue(Share(level, maxLevel), kCountSeconds);
    partImg->SetSprite(std::move(sprite));
}

void CarAttribute::AnimateTextValue(Ref<ui::Label> tmpText, int startValue, int endValue, float duration,
                                    bool isMaxLevel) {
    if (isMaxLevel) {
        tmpText->SetText("MAX");
        return;
    }
    core::UIUtilities::ChangeNumber(tmpText, startValue, endValue, duration);
    Flash(tmpText, duration);
}

void CarAttribute::AnimateFillValue(float endValue, float duration) const {
    tween::Fill(fillBar, endValue, duration);
    Flash(fillBar, duration);
}

}  // namespace merge
