#pragma once

#include "content/Prelude.h"
#include "content/widgets/Box.h"
#include "merge/hud/NewRaceButtonComponent.h"

namespace content {

inline constexpr Vec2 kRaceButtonSize{344, 140};

/// A race button with its two faces. Its top-rival banner rises 60 above it.
Ref<merge::NewRaceButtonComponent> AddRaceButton(SceneObject& parent, std::string name, const widgets::Box& place);

}  // namespace content
