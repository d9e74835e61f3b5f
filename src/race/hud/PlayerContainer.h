/*
 * Holds the widgets of one row and passes new content straight on to them. It keeps no copy of its
 * own, so a row can be refilled as a whole or one part at a time.
 */
#pragma once

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "race/Prelude.h"

namespace race {

/// A rival's row in the line-up.
class PlayerContainer : public Component {
public:
    // All four references must be set before a setter that uses them runs.
    Ref<ui::Image> _playerImage;
    Ref<ui::Image> _playerCountryImage;
    Ref<ui::Label> _playerName;
    Ref<ui::Label> _carLevel;

    void SetupContainer(SpritePtr icon, SpritePtr flag, std::string name, int carLevel);

    void SetPlayerImages(SpritePtr icon) { _playerImage->SetSprite(std::move(icon)); }
    void SetPlayerCountryImages(SpritePtr flag) { _playerCountryImage->SetSprite(std::move(flag)); }
    void SetPlayerName(std::string name) { _playerName->SetText(std::move(name)); }
    void SetCarLevel(int level);
};

}  // namespace race
