/*
 * Lays copies of meshes along a path and gathers them in one mesh. Each source mesh is scaled and
 * turned once, and the copies then take turns among the results. A copy adds its indices first,
 * shifted past the vertices already there, and then its vertices, either bent along its share of
 * the path or placed whole at the middle of it.
 */
#include "engine/spline/MeshAlongSpline.h"

#include "engine/platform/Error.h"

namespace engine {
namespace {

using Mode = SplineMeshChannel::Mode;

/// One copy, scaled and turned.
Mesh Shaped(Mesh mesh, const SplineMeshChannel& channel) {
    const Quat rotation = Euler(channel.rotation);
    for (Vertex& vertex : mesh.vertices) {
        vertex.position = rotation * (vertex.position * channel.scale);
        // Dividing by the scale keeps a normal at right angles to its stretched surface: with
        // scale (2, 1, 1), (1, 1, 0) becomes (0.5, 1, 0) before it is normalized.
        vertex.normal = rotation * Normalized(vertex.normal / channel.scale);
    }
    const bool isMirrored = channel.scale.x * channel.scale.y * channel.scale.z < 0;
    // An odd number of negative factors turns the triangles inside out, and swapping two corners
    // turns them back. (-1, -1, 1) has product 1 and needs no swap.
    if (isMirrored)
        for (int i = 0; i < mesh.TriangleCount(); ++i) std::swap(mesh.indices[3 * i], mesh.indices[3 * i + 1]);
    return mesh;
}

/// The same place and heading, with no lean.
SplineSample Upright(SplineSample sample) {
    sample.up = kUp;
    // The level `forward` below is derived from this, so the order matters: a climbing (0, 0.6,
    // 0.8) ends as (0, 0, 1).
    sample.right = Normalized(glm::cross(kUp, sample.forward));
    sample.forward = glm::cross(sample.right, kUp);
    return sample;
}

Vertex Placed(Vertex vertex, const SplineSample& frame, Vec3 offset) {
    vertex.position = frame.Offset(offset);
    vertex.normal = frame.right * vertex.normal.x + frame.up * vertex.normal.y + frame.forward * vertex.normal.z;
    return vertex;
}

void AppendSwept(Mesh& target, const Mesh& piece, const SplinePath& path, double from, double to, Vec3 offset,
                 float bankedWidth) {
    // `minmax` needs at least one vertex, which the caller ensures by skipping empty pieces.
    const auto [back, front] = std::ranges::minmax(piece.vertices, {}, [](const Vertex& v) { return v.position.z; });
    for (const Vertex& vertex : piece.vertices) {
        const float along = InverseLerp(back.position.z, front.position.z, vertex.position.z);
        // In the second of four copies, a vertex halfway between back and front lands at 0.375,
        // the middle of 0.25..0.5.
        const SplineSample frame = path.Evaluate(std::lerp(from, to, double{along}));
        // The vertex's own z is already spent on the percent; kept here, it would move the vertex
        // forward twice.
        const Vec3 across = offset + Vec3(Vec2(vertex.position), 0);
        target.vertices.push_back(Placed(vertex, std::abs(across.x) > bankedWidth ? Upright(frame) : frame, across));
    }
}

void AppendRigid(Mesh& target, const Mesh& piece, const SplineSample& frame, Vec3 offset) {
    for (const Vertex& vertex : piece.vertices)
        target.vertices.push_back(Placed(vertex, frame, offset + vertex.position));
}

}  // namespace

void AppendAlongSpline(Mesh& target, const SplinePath& path, const SplineMeshChannel& channel, Vec3 offset) {
    std::vector<Mesh> pieces;
    // A null mesh keeps its turn as an empty piece: with the second of three null, copies 1 and 4
    // are gaps.
    for (const MeshPtr& mesh : channel.meshes) pieces.push_back(mesh ? Shaped(*mesh, channel) : Mesh());
    // Without this, the remainder below would divide by zero.
    if (pieces.empty()) return;

    offset += Vec3(channel.offset, 0);
    for (int copy = 0; copy < channel.count; ++copy) {
        const Mesh& piece = At(pieces, copy % Count(pieces));
        if (piece.vertices.empty()) continue;

        // Taken before the piece's vertices are added: with 100 in `target`, the piece's index 3
        // becomes 103.
        const auto first = static_cast<std::uint32_t>(target.vertices.size());
        for (const std::uint32_t index : piece.indices) target.indices.push_back(first + index);

        const double from = static_cast<double>(copy) / channel.count;
        // The next copy computes its `from` from the same numbers, so swept neighbours meet
        // without a crack.
        const double to = static_cast<double>(copy + 1) / channel.count;
        if (channel.mode == Mode::Sweep) {
            AppendSwept(target, piece, path, from, to, offset, channel.bankedWidth);
        } else {
            const SplineSample middle = path.Evaluate((from + to) / 2);
            AppendRigid(target, piece, channel.mode == Mode::Stand ? Upright(middle) : middle, offset);
        }
    }
}

std::shared_ptr<Mesh> BuildAlongSpline(const SplinePath& path, const std::vector<SplineMeshChannel>& channels,
                                       Vec3 offset) {
    auto mesh = std::make_shared<Mesh>();
    for (const SplineMeshChannel& channel : channels) AppendAlongSpline(*mesh, path, channel, offset);
    return mesh;
}

}  // namespace engine
