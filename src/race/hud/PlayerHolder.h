#pragma once

#include <optional>

#include "engine/math/Curve.h"
#include "race/hud/PlayerContainer.h"

namespace race {

/// The line-up before a race: the player's row, to which the five rivals' are added one by one.
class PlayerHolder : public Component {
public:
    /// Holds the rows. Its first child is the player's.
    Ref<SceneObject> _playerContainerInstantiateTransform;
    Ref<SceneObject> _headerWaitingForOtherPlayers_TXT;
    Template<PlayerContainer> _prfPlayerContainer;
    Ref<ui::Label> _playerCarLevel_TXT;
    Curve _playerHolderAnimationCurve{{0, 0}, {1, 1}};

    void OpenPlayerHolder();
    /// Adds the next rival's row. Without a `carLevel` it asks the `RaceController` for that rival's.
    void SetupPlayerContainer(SpritePtr icon, SpritePtr flag, std::string name, std::optional<int> carLevel = {});
    /// Slides down, hides and resets.
    void ClosePlayerHolder();
    /// Removes the rivals' rows.
    void ResetNOSPanel();

private:
    void OnStart() override;

    /// The number of the next rival, from 1.
    int _playerCounter = 1;
};

}  // namespace race
