#pragma once

#include <string>
#include <vector>

#include "engine/config/ConfigAsset.h"
#include "engine/math/Curve.h"
#include "engine/render/Sprite.h"
#include "engine/scene/Template.h"
#include "race/Prelude.h"

namespace race {

class RaceCrownView;
class RacePositionWidgetView;
class RaceProfileWidgetView;
class RaceSpeedWidgetView;

inline constexpr int kOpponentCount = 5;

/// What all races have in common: how cars respond, who the opponents are, and where the grid and the podium stand.
struct RaceConfig : ConfigAsset {
    /// Factors by the share of its top speed that a car has reached.
    Curve accelerationCurve{{0, 1}};
    Curve accelerationCurveOnCrash{{0, 1}};
    Curve breakingCurve{{0, 1}};
    Curve sideMovementCurve{{0, 1}};

    float positionForwardLerpSpeed = 10;
    float rotationLerpSpeed = 10;
    float finishLerpToPositionSpeed = 10;

    Template<RacePositionWidgetView> positionWidgetTemplate;
    Template<RaceSpeedWidgetView> speedometerWidgetTemplate;
    Template<RaceProfileWidgetView> profileWidgetTemplate;
    Template<RaceCrownView> crownTemplate;

    /// No two opponents of a race share a name or an icon.
    std::vector<std::string> npcNames;
    std::vector<SpritePtr> npcFlags;
    std::vector<SpritePtr> npcIcons;

    std::string raceSceneName;
    std::string mergeSceneName;
    int finishedRaceAmountBeforeInterstitials = 0;

    /// The grid: world units from slot to slot, and a side position.
    float initialForwardPerCarOffset = 0;
    float initialSideOffset = 0;
    int countdown = 3;

    /// Where finished cars park: world units past the line for the last and from place to place, and a side position.
    float finishForwardOffset = 0;
    float finishForwardOffsetPerCar = 0;
    float finishSideOffset = 0;

protected:
    void OnLoaded() override;
};
BOOST_DESCRIBE_STRUCT(RaceConfig, (),
                      (accelerationCurve, accelerationCurveOnCrash, breakingCurve, sideMovementCurve,
                       positionForwardLerpSpeed, rotationLerpSpeed, finishLerpToPositionSpeed, positionWidgetTemplate,
                       speedometerWidgetTemplate, profileWidgetTemplate, crownTemplate, npcNames, npcFlags, npcIcons,
                       raceSceneName, mergeSceneName, finishedRaceAmountBeforeInterstitials, initialForwardPerCarOffset,
                       initialSideOffset, countdown, finishForwardOffset, finishForwardOffsetPerCar, finishSideOffset))

}  // namespace race
