/*
 * Registers a template for each enumerator of Roadside, under the enumerator's own name, so a new
 * kind needs no change here. Registration stores only a builder; the city is looked up when that
 * builder runs, and its channels are then raised and given to a spline mesh.
 */
#include <boost/describe/enumerators.hpp>
#include <boost/mp11/algorithm.hpp>

#include "content/models/track/Roadside.h"
#include "content/models/world/City.h"
#include "content/templates/track/TrackResources.h"
#include "engine/scene/Resources.h"
#include "race/scenery/EnvironmentController.h"
#include "race/track/TrackSegmentView.h"
#include "race/track/TrackSplineDecorView.h"

namespace content {
namespace {

using race::TrackSplineDecorView;

/// Decorations are made after the theme has been chosen, and so can take its city's barriers, lamps and trees.
int CityOfTheme() {
    const auto& theme = *race::EnvironmentController::CurrentEnvironment;
    for (int city = 0; theme && city < kCityCount; ++city)
        if (CityAt(city).id == theme->id) return city;
    // Reached when no theme is set or its id matches no city; the first city then stands in.
    return 0;
}

/// A decoration follows a segment's spline, which runs below the road's surface.
std::vector<SplineMeshChannel> RaisedToSurface(std::vector<SplineMeshChannel> channels) {
    for (SplineMeshChannel& channel : channels) {
        for (MeshPtr& mesh : channel.meshes) {
            if (!mesh) continue;
            // The mesh is copied because others may share it. Raised in place, a shared mesh would
            // climb again with every decoration built from it.
            const auto raised = std::make_shared<Mesh>(*mesh);
            for (Vertex& vertex : raised->vertices) vertex.position.y += race::TrackSegmentView::kSurfaceHeight;
            mesh = raised;
        }
    }
    return channels;
}

Ref<TrackSplineDecorView> BuildDecor(SceneObject& root, Roadside kind) {
    const Ref<TrackSplineDecorView> decor = root.Add<TrackSplineDecorView>();
    decor->id = root.Name();
    decor->splineMesh = root.Add<SplineMesh>();
    decor->splineMesh->channels = RaisedToSurface(RoadsideChannels(kind, CityOfTheme()));
    decor->_meshRenderer = root.Add<MeshRenderer>();
    decor->_customMaterialSlotIndex = 0;
    return decor;
}

}  // namespace

void DefineDecorTemplates() {
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Roadside>>([](auto described) {
        // The kind is captured by value, because the builder runs long after this loop's argument
        // is gone.
        Resources<Template<TrackSplineDecorView>>::Define(
            {described.name, [kind = described.value](SceneObject& root) { return BuildDecor(root, kind); }});
    });
}

}  // namespace content
