#pragma once

#include "content/Prelude.h"

namespace content {

/// Defines every template and material that the track and scenery configurations name.
void DefineTrackResources();

// Its parts.
void DefineSegmentTemplates();
void DefineDecorTemplates();
void DefineSceneryTemplates();
void DefineStartAndFinishAreas();
void DefineSkywayMap();

}  // namespace content
