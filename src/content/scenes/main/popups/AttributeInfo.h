#pragma once

#include "content/Prelude.h"
#include "core/records/ItemType.h"
#include "merge/popups/Info.h"

namespace content {

/// An `Info` that dims all of `parent` while it is open. A tap anywhere closes it.
Ref<merge::Info> AddInfo(SceneObject& parent);

/// A hidden card for `info` to show, which explains the attribute that this kind of part gives.
SceneObject& AddInfoCard(merge::Info& info, core::ItemType part);

}  // namespace content
