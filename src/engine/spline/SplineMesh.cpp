/*
 * Builds the mesh along the spline in world space, brings it into this object's own space, and
 * shares it between the renderer and the collider; `spline` must be set before `Rebuild`.
 */
#include "engine/spline/SplineMesh.h"

#include "engine/physics/Collider.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/spline/Spline.h"

namespace engine {

void SplineMesh::Rebuild() {
    const auto mesh = BuildAlongSpline(spline->WorldPath(), channels, offset);

    const Mat4 toLocal = glm::inverse(Object().LocalToWorld());
    const Quat turnToLocal = glm::conjugate(Object().Rotation());
    for (Vertex& vertex : mesh->vertices) {
        // The 1 lets the matrix's translation apply; normals are only turned.
        vertex.position = toLocal * Vec4(vertex.position, 1);
        vertex.normal = turnToLocal * vertex.normal;
    }

    if (const Ref<MeshRenderer> renderer = Object().Get<MeshRenderer>()) renderer->SetMesh(mesh);
    if (const Ref<MeshCollider> collider = Object().Get<MeshCollider>()) collider->SetMesh(mesh);
}

}  // namespace engine
