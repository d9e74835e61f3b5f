#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/math/Curve.h"
#include "engine/tween/Tween.h"
#include "merge/Prelude.h"

namespace merge {

/// Shared by several pop-ups, which is why each stops only the tweens it owns, never all of these.
inline constexpr const char* kItemUnlockOpenId = "OpenItemUnlockAnimation";
inline constexpr const char* kItemUnlockIdleId = "IdleItemUnlockAnimation";

/// The opening of a pop-up whose pieces grow from nothing, one after another. Each grows to its entry of `endScales`,
/// or to 1 when it has none.
tween::Sequence PlayStagedOpening(const Component& popUp, const std::string& id,
                                  const std::vector<Ref<SceneObject>>& pieces, const Curve& ease,
                                  std::span<const float> endScales = {});

}  // namespace merge
