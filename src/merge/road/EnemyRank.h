#pragma once

#include <string>
#include <vector>

#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "merge/Prelude.h"
#include "merge/road/CarRank.h"

namespace merge {

/// The name, flag and world rank over a rival's car.
class EnemyRank : public Component {
public:
    /// A racer starts well ahead of the player's rank.
    bool isRace = false;
    static constexpr const char* PlayerRankKey = CarRank::PlayerRankKey;
    int rank = 0;

    Ref<ui::Label> rankTxt;
    Ref<ui::Label> nameTxt;
    Ref<ui::Image> countryImage;
    std::vector<std::string> randomName;
    std::vector<SpritePtr> randomCountry;

    /// Also draws a new name and flag. It stops at the best rank.
    void SetRank(int newRank);

private:
    void OnStart() override;
};

}  // namespace merge
