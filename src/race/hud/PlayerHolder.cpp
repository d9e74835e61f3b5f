/*
 * Runs the line-up panel, which scales open, gains a row per call and slides away. The counter
 * ties the steps together: it numbers the next rival, decides when the header pulses and picks the
 * rival's level. Closing resets it once the slide has ended.
 */
#include "race/hud/PlayerHolder.h"

#include "core/DataManager.h"
#include "engine/tween/Tween.h"
#include "race/flow/RaceConfig.h"
#include "race/flow/RaceController.h"

namespace race {
namespace {

constexpr const char* kHeaderTweenId = "HeaderBreatingAnimation";
constexpr float kClosedHeight = -250;

}  // namespace

void PlayerHolder::OpenPlayerHolder() {
    Object().SetLocalScale(0);
    tween::Scale(*this, 1, 0.5f).Ease(_playerHolderAnimationCurve);
}

void PlayerHolder::SetupPlayerContainer(SpritePtr icon, SpritePtr flag, std::string name, std::optional<int> carLevel) {
    // Started with the first rival only, or each call would add another endless sequence to the
    // header.
    if (_playerCounter == 1)
        tween::Sequence(this)
            .Id(kHeaderTweenId)
            .Append(tween::Scale(_headerWaitingForOtherPlayers_TXT, {1.1f, 1.1f, 0}, 0.8f))
            .Loops(tween::kForever, tween::Loop::Yoyo);
    // The call after the last rival adds no row; it is what stops the header's pulse.
    if (_playerCounter > kOpponentCount) return tween::Kill(kHeaderTweenId);

    const Ref<PlayerContainer> row = _prfPlayerContainer.Instantiate(_playerContainerInstantiateTransform);
    row->Object().SetLocalScale({0, 1, 0});
    tween::Scale(row, tween::Axis::X, 1, 0.1f);
    // Rivals count from 1 but their levels from 0, so the first rival without a given level asks
    // for 0.
    row->SetupContainer(std::move(icon), std::move(flag), std::move(name),
                        carLevel ? *carLevel : RaceController::GetNpcCarLevel(_playerCounter - 1));
    ++_playerCounter;
}

void PlayerHolder::ClosePlayerHolder() {
    tween::Move(*this, tween::Axis::Y, kClosedHeight, 0.5f).OnComplete([this] {
        Object().SetActive(false);
        ResetNOSPanel();
    });
}

void PlayerHolder::ResetNOSPanel() {
    // Back to 1, so the next rival added starts the pulse and takes the first level again.
    _playerCounter = 1;
    const SceneObject& rows = *_playerContainerInstantiateTransform;
    for (int i = 1; i < rows.ChildCount(); ++i) rows.Child(i).Destroy();
}

void PlayerHolder::OnStart() {
    _playerCarLevel_TXT->SetText(fmt::format("Lv.{}", core::CurrentItems()->GetCarLevel()));
}

}  // namespace race
