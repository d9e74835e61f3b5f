#pragma once

#include "content/scenes/main/MainScene.h"

namespace merge {
class CarControl;
}

namespace content {

/// The deck with its tiles and items, the box button and the combo panel.
void AddMergeBoard(MainScene& scene);
/// The bin, and the hint that points at it.
void AddBin(MainScene& scene);
/// The car's level and its three stats.
void AddAttributePanel(MainScene& scene);
/// What flies across the screen: a claimed part, a new tile and a combo's coins.
void AddFlights(MainScene& scene);
/// Lets combos and claimed parts reach the car, and gives it the rush of air of a combo.
void ConnectCar(MainScene& scene, merge::CarControl& car);

}  // namespace content
