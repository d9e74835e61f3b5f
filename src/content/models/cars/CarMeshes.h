#pragma once

#include "content/Prelude.h"
#include "engine/render/Mesh.h"

// The meshes of a car. Each is built at its first use and then shared. A car faces +z and stands on y = 0.
namespace content {

inline constexpr int kStickerCount = 8;

/// Levels 1 to 25; level 0 is the bare chassis that the tutorial starts with.
const MeshPtr& BodyMesh(int level);
/// The engine that the tutorial drops into the bare chassis.
const MeshPtr& BareEngineMesh();

/// A wheel for the right side, centred on its axle. Levels 1 to 25; level 0 is a bare hub on a stand.
const MeshPtr& WheelMesh(int level);
float WheelRadius(int level);

/// A sticker cut to fit the paint of one body. Sticker 0 and body 0 give an empty mesh.
const MeshPtr& StickerMesh(int sticker, int bodyLevel);

/// White pools on the ground that fade out towards their rim, for a material to colour.
const MeshPtr& ShadowMesh();
const MeshPtr& UnderglowMesh();

}  // namespace content
