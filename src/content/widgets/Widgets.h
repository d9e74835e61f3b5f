#pragma once

// The widget kit, from which every screen is built. A widget is made by `Widget(parent, name, box, options)`, which
// returns its parts for the scene to wire and animate:
//
//     auto card = widgets::PopUp(screen, "NewTile_PopUp", {.title = "NEW TILE", .height = 900});
//     widgets::Picture(card.body, "Tile", {.y = 60, .size = 320}, "icons/new_tile");
//     auto buy = widgets::PriceButton(card.footer, "Buy", {.width = 420}, {.text = "1.2K"});
//     buy.button->onClick.Add(popUp, &NewTile::Buy);

#include "content/widgets/Basics.h"
#include "content/widgets/Buttons.h"
#include "content/widgets/Flourishes.h"
#include "content/widgets/Indicators.h"
#include "content/widgets/PopUp.h"
