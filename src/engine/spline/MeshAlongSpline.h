#pragma once

#include "engine/render/Mesh.h"
#include "engine/spline/SplinePath.h"

namespace engine {

/// How copies of a mesh are laid along a spline. The mesh's x, y and z become the spline's right, up and forward.
struct SplineMeshChannel {
    enum class Mode {
        Sweep,   ///< each copy is bent and stretched to fill its share of the length, so that they join: a road, a rail
        Repeat,  ///< each copy keeps its shape, in the middle of its share, and leans with the spline: a post
        Stand,   ///< like `Repeat`, but stays level on slopes and banks: a tree
    };

    /// The copies take turns among these; a null one leaves a gap.
    std::vector<MeshPtr> meshes;
    Mode mode = Mode::Sweep;
    int count = 1;
    Vec2 offset;    ///< to the right and up
    Vec3 rotation;  ///< Euler angles of each copy
    Vec3 scale{1, 1, 1};
    /// What is swept further than this to the side stays level where the spline banks.
    float bankedWidth = std::numeric_limits<float>::infinity();
};

/// Adds the channel's copies to `target`, in the path's own space, `offset` away from the path.
void AppendAlongSpline(Mesh& target, const SplinePath& path, const SplineMeshChannel& channel, Vec3 offset = {});
/// A new mesh of all the channels.
std::shared_ptr<Mesh> BuildAlongSpline(const SplinePath& path, const std::vector<SplineMeshChannel>& channels,
                                       Vec3 offset = {});

}  // namespace engine
