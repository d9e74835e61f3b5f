#pragma once

#include <map>

#include "content/models/kit/Shape.h"

namespace content {

/// The mesh of `Make(args...)`, built at the first call with those arguments and shared from then on.
///
///     renderer->mesh = Cached<PalmTree>(height);
template <auto Make, class... Args>
const MeshPtr& Cached(Args... args) {
    static std::map<std::tuple<Args...>, MeshPtr> meshes;
    MeshPtr& mesh = meshes[{args...}];
    if (!mesh) mesh = Make(args...).Finish();
    return mesh;
}

}  // namespace content
