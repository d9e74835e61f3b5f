#pragma once

#include <vector>

#include "content/Prelude.h"
#include "engine/render/Material.h"

// Paints are shared by every car: copy one before changing it.
namespace content {

/// By body level, 0 to 25.
const std::vector<MaterialPtr>& StockPaints();
/// By garage index. Entry 0 stands for the stock paint and is never shown.
const std::vector<MaterialPtr>& GaragePaints();
/// What computer cars choose from.
const std::vector<MaterialPtr>& RivalPaints();

/// Lets configuration files name them: "paints/stock_N", "paints/garage_N" and "paints/rival_N".
void DefineCarPaints();

}  // namespace content
