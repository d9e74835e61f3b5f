/*
 * Implements the triangle soup that models are made from. Three corners in a row in `_corners`
 * form a triangle, and the loops that step by three rely on that. A face's side is held twice, in
 * the order of its corners and in their normals, so whatever turns a face over has to change both.
 * Finish copies the soup into an indexed mesh and leaves the shape free for more work.
 */
#include "content/models/kit/Shape.h"

#include <array>
#include <glm/matrix.hpp>
#include <string_view>
#include <unordered_map>

namespace content {
namespace {

// Compared with the length of a cross product, which is twice the triangle's area.
constexpr float kLeastArea = 1e-8f;
/// Corners closer than about 1 / this count as one place.
constexpr float kPlacesPerUnit = 2048;

void Apply(const Surface& surface, Vertex& vertex) {
    vertex.color = surface.color;
    vertex.gloss = surface.gloss;
    vertex.glow = surface.glow;
    vertex.tint = surface.tint;
}

std::array<long, 3> PlaceOf(Vec3 p) {
    return {std::lround(p.x * kPlacesPerUnit), std::lround(p.y * kPlacesPerUnit), std::lround(p.z * kPlacesPerUnit)};
}

/// The angle of a triangle at one of its corners, in degrees.
float CornerAngle(const std::vector<Vertex>& corners, std::size_t corner) {
    // `first` is a multiple of 3, so the remainders wrap inside one triangle: for corner 7 it is
    // 6, and the other two are 8 and 6.
    const std::size_t first = corner - corner % 3;
    const Vec3 at = corners[corner].position;
    return Angle(Normalized(corners[first + (corner + 1) % 3].position - at),
                 Normalized(corners[first + (corner + 2) % 3].position - at));
}

}  // namespace

Shape::Shape(const Mesh& mesh) {
    _corners.reserve(mesh.indices.size());
    for (const std::uint32_t index : mesh.indices) _corners.push_back(mesh.vertices[index]);
}

Shape& Shape::AddTriangle(Vec3 a, Vec3 b, Vec3 c, const Surface& surface) {
    const Vec3 across = glm::cross(b - a, c - a);
    const float area = glm::length(across);
    if (area < kLeastArea) return *this;

    Vertex corner;
    corner.normal = across / area;
    Apply(surface, corner);
    for (const Vec3& position : {a, b, c}) {
        corner.position = position;
        _corners.push_back(corner);
    }
    return *this;
}

Shape& Shape::AddTriangle(const Vertex& a, const Vertex& b, const Vertex& c) {
    if (glm::length(glm::cross(b.position - a.position, c.position - a.position)) >= kLeastArea)
        _corners.insert(_corners.end(), {a, b, c});
    return *this;
}

Shape& Shape::AddQuad(Vec3 a, Vec3 b, Vec3 c, Vec3 d, const Surface& surface) {
    // Split along a to c, so a bent quad folds there. If two neighbouring corners coincide, one
    // half has no area and is dropped, leaving a single triangle.
    return AddTriangle(a, b, c, surface).AddTriangle(a, c, d, surface);
}

Shape& Shape::Add(const Shape& other) {
    _corners.insert(_corners.end(), other._corners.begin(), other._corners.end());
    return *this;
}

Shape& Shape::Add(const Shape& other, Vec3 position, Vec3 eulerDegrees, float scale) {
    return Add(Shape(other).Transform(Compose(position, Euler(eulerDegrees), Vec3(scale))));
}

Shape& Shape::Move(Vec3 offset) {
    for (Vertex& corner : _corners) corner.position += offset;
    return *this;
}

Shape& Shape::Turn(Quat rotation) {
    return Transform(Compose({}, rotation, Vec3(1)));
}

Shape& Shape::Scale(Vec3 factors) {
    return Transform(Compose({}, {}, factors));
}

Shape& Shape::Transform(const Mat4& matrix) {
    const glm::mat3 linear(matrix);
    // Normals need the inverse transpose to stay upright on a surface that is scaled unevenly:
    // halving y turns the direction (1, 1, 0) into (1, 2, 0). The matrix is inverted, so no scale
    // factor may be zero.
    const glm::mat3 forNormals = glm::transpose(glm::inverse(linear));
    for (Vertex& corner : _corners) {
        corner.position = matrix * Vec4(corner.position, 1);
        corner.normal = Normalized(forNormals * corner.normal);
    }
    const bool isReflection = glm::determinant(linear) < 0;
    // A reflection reverses the way the corners run, and swapping two of them makes the faces look
    // outwards again. Mirror depends on this.
    if (isReflection)
        for (std::size_t i = 0; i < _corners.size(); i += 3) std::swap(_corners[i + 1], _corners[i + 2]);
    return *this;
}

// Corners are stored once per triangle, so `bend` must give the same answer for the same point or
// the surface tears. Call Smooth afterwards, as Flat overwrites the normals.
Shape& Shape::Warp(const std::function<Vec3(Vec3)>& bend) {
    for (Vertex& corner : _corners) corner.position = bend(corner.position);
    return Flat();
}

Shape& Shape::Mirror() {
    return Add(Shape(*this).Scale({-1, 1, 1}));
}

Shape& Shape::Radial(int count, Vec3 axis) {
    const Shape one = *this;
    // The shape itself is the first copy, so the loop starts at 1: a count of 5 adds turns of 72,
    // 144, 216 and 288 degrees.
    for (int i = 1; i < count; ++i) Add(Shape(one).Turn(AngleAxis(360.0f * i / count, axis)));
    return *this;
}

Shape& Shape::Row(int count, Vec3 step) {
    Shape next = *this;
    for (int i = 1; i < count; ++i) Add(next.Move(step));
    return *this;
}

Shape& Shape::Flip() {
    for (std::size_t i = 0; i < _corners.size(); i += 3) std::swap(_corners[i + 1], _corners[i + 2]);
    for (Vertex& corner : _corners) corner.normal = -corner.normal;
    return *this;
}

Shape& Shape::TwoSided() {
    return Add(Shape(*this).Flip());
}

Shape& Shape::Remove(const std::function<bool(Vec3, Vec3)>& unwanted) {
    return Keep([&](const Vertex& first) {
        // The index is recovered from the address, so Keep must pass references into `_corners`
        // itself and leave that vector alone until the last test is done.
        const auto corner = static_cast<std::size_t>(&first - _corners.data());
        return !unwanted(FaceCenter(corner), FaceNormal(corner));
    });
}

Shape& Shape::Keep(const std::function<bool(const Vertex&)>& wanted) {
    std::vector<Vertex> kept;
    for (std::size_t i = 0; i < _corners.size(); i += 3)
        if (wanted(_corners[i])) kept.insert(kept.end(), &_corners[i], &_corners[i] + 3);
    _corners = std::move(kept);
    return *this;
}

Shape& Shape::Paint(const Surface& surface) {
    for (Vertex& corner : _corners) Apply(surface, corner);
    return *this;
}

Shape& Shape::PaintWhere(const Surface& surface, const std::function<bool(Vec3, Vec3)>& chosen) {
    for (std::size_t i = 0; i < _corners.size(); i += 3) {
        if (!chosen(FaceCenter(i), FaceNormal(i))) continue;
        for (std::size_t corner = i; corner < i + 3; ++corner) Apply(surface, _corners[corner]);
    }
    return *this;
}

Shape& Shape::Gradient(Color low, Color high, Vec3 axis) {
    // The least and greatest of an empty range are undefined. Otherwise both ends are copied out,
    // so recolouring below does not disturb them.
    if (_corners.empty()) return *this;
    const auto along = [axis](const Vertex& corner) { return glm::dot(corner.position, axis); };
    const auto [least, most] = std::ranges::minmax(_corners, {}, along);
    for (Vertex& corner : _corners)
        corner.color = corner.color * Lerp(low, high, InverseLerp(along(least), along(most), along(corner)));
    return *this;
}

Shape& Shape::Edit(const std::function<void(Vertex&)>& change) {
    for (Vertex& corner : _corners) change(corner);
    return *this;
}

Shape& Shape::Flat() {
    for (std::size_t i = 0; i < _corners.size(); i += 3)
        _corners[i].normal = _corners[i + 1].normal = _corners[i + 2].normal = FaceNormal(i);
    return *this;
}

Shape& Shape::Smooth(float creaseDegrees) {
    struct Meeting {
        std::array<long, 3> place;
        std::size_t corner;
        Vec3 faceNormal;
        float weight;
    };
    std::vector<Meeting> meetings;
    meetings.reserve(_corners.size());
    for (std::size_t i = 0; i < _corners.size(); ++i)
        meetings.push_back({PlaceOf(_corners[i].position), i, FaceNormal(i - i % 3), CornerAngle(_corners, i)});
    // Sorting brings corners at the same place together, so each group can be handled as one run.
    std::ranges::stable_sort(meetings, {}, &Meeting::place);

    const float leastCosine = std::cos(creaseDegrees * kDegToRad);
    for (auto first = meetings.begin(); first != meetings.end();) {
        const auto last =
            std::find_if(first, meetings.end(), [&](const Meeting& m) { return m.place != first->place; });
        // Each corner sums the faces of its group that lie within the crease, weighted by their
        // angle there. A square cut in two thus counts 45 + 45 = 90 degrees, as much as an uncut
        // one, and the diagonal does not skew the result. The sums use face normals gathered
        // beforehand, so corners already written have no influence.
        for (auto own = first; own != last; ++own) {
            Vec3 sum;
            for (auto other = first; other != last; ++other)
                if (glm::dot(own->faceNormal, other->faceNormal) >= leastCosine)
                    sum += other->faceNormal * other->weight;
            // Normals that cancel out give no direction, so the corner keeps the one it had.
            if (Normalized(sum) != Vec3()) _corners[own->corner].normal = Normalized(sum);
        }
        first = last;
    }
    return *this;
}

Vec3 Shape::Min() const {
    // Starts from a real corner, because zero would be wrong for a shape that lies wholly above
    // the origin. An empty shape gives zero.
    Vec3 least = _corners.empty() ? Vec3() : _corners.front().position;
    for (const Vertex& corner : _corners) least = glm::min(least, corner.position);
    return least;
}

Vec3 Shape::Max() const {
    Vec3 most = _corners.empty() ? Vec3() : _corners.front().position;
    for (const Vertex& corner : _corners) most = glm::max(most, corner.position);
    return most;
}

MeshPtr Shape::Finish() const {
    auto mesh = std::make_shared<Mesh>();
    mesh->indices.reserve(_corners.size());
    // The keys are views of the bytes in `_corners`, which must stay put while the map lives.
    // Corners are shared only if every field matches, so hard edges and paint borders keep
    // separate vertices: a box with flat faces in one paint goes from 36 corners to 24.
    std::unordered_map<std::string_view, std::uint32_t> indexByBytes;
    indexByBytes.reserve(_corners.size());
    for (const Vertex& corner : _corners) {
        const std::string_view bytes(reinterpret_cast<const char*>(&corner), sizeof corner);
        const auto [entry, isNew] = indexByBytes.try_emplace(bytes, static_cast<std::uint32_t>(mesh->vertices.size()));
        if (isNew) mesh->vertices.push_back(corner);
        mesh->indices.push_back(entry->second);
    }
    return mesh;
}

Vec3 Shape::FaceNormal(std::size_t firstCorner) const {
    const Vertex* face = &_corners[firstCorner];
    const Vec3 across = glm::cross(face[1].position - face[0].position, face[2].position - face[0].position);
    const float area = glm::length(across);
    // Without area there is no direction to work out and the division would fail, so the stored
    // normal stands in.
    return area < kLeastArea ? face->normal : across / area;
}

Vec3 Shape::FaceCenter(std::size_t firstCorner) const {
    const Vertex* face = &_corners[firstCorner];
    return (face[0].position + face[1].position + face[2].position) / 3.0f;
}

}  // namespace content
