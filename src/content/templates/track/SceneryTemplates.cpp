/*
 * Registers the scenery beside the track: elements, the pieces that each city has for them,
 * block-out shapes, and the materials, weather and floor. A table of slots drives the first three,
 * and DefineSlot turns each slot into a block-out mesh, an element template and one piece for each
 * city and variant. Resource names tie these together, so an id must be unique and spelt alike
 * wherever it is loaded. The builders capture their data by value, since they outlive the table
 * and the loops that register them.
 */
#include "content/models/kit/Solids.h"
#include "content/models/track/Countryside.h"
#include "content/models/track/Outskirts.h"
#include "content/models/world/Furniture.h"
#include "content/models/world/Weather.h"
#include "content/templates/track/TrackResources.h"
#include "engine/scene/Resources.h"
#include "race/scenery/EnvironmentsConfig.h"

namespace content {
namespace {

using race::EnvironmentElementView;
using race::EnvironmentPieceView;

/// A kind of scenery element.
struct Slot {
    // Becomes part of the resource names and is also the id of the element and its pieces.
    std::string id;
    int variants;
    // Called with a variant from 0 to variants - 1.
    std::function<MeshPtr(int city, int variant)> model;
    /// Two corners of its block-out shape, in the model's space.
    Vec3 min;
    Vec3 max;
};

/// All elements of a segment draw the same variant, so neighbouring slots start at different models.
Slot BlockSlot(std::string id, std::vector<MeshPtr> CityModels::*models, int first, int variants, float height) {
    // The member pointer picks rows or groves. With a list of four models, a slot that starts at 2
    // with 3 variants gets models 2, 3 and 0. The list must not be empty, as its size is the
    // divisor.
    const auto model = [=](int city, int variant) {
        const std::vector<MeshPtr>& list = ModelsOfCity(city).*models;
        return At(list, (first + variant) % Count(list));
    };
    // The box starts at x = 0, the side that faces the road, and runs back to the block's depth;
    // it is 54 long.
    return {std::move(id), variants, model, {0, -kFootingDepth, -27}, {kBlockDepth, height, 27}};
}

std::vector<Slot> Slots() {
    // The boxes reach down to the footing depth, except the arch's, which spans only heights 13 to
    // 16 and so leaves the road below it open.
    const float foot = -kFootingDepth;
    return {
        BlockSlot("RowA", &CityModels::rows, 0, 3, 24),
        BlockSlot("RowB", &CityModels::rows, 1, 3, 36),
        BlockSlot("RowC", &CityModels::rows, 2, 3, 30),
        BlockSlot("GroveA", &CityModels::groves, 0, 2, 4),
        BlockSlot("GroveB", &CityModels::groves, 1, 2, 7),
        {"Stand", 1, [](int, int) { return furniture::Grandstand(); }, {0, foot, -17}, {12, 9, 17}},
        {"LeftStand", 1, [](int, int) { return LeftGrandstand(); }, {0, foot, -17}, {12, 9, 17}},
        {"Heights", kHeightsVariants, Heights, {-28, foot, -28}, {28, 55, 28}},
        {"Landmark", 1, [](int city, int) { return ModelsOfCity(city).landmark; }, {-14, foot, -14}, {14, 70, 14}},
        {"Island", 1, [](int city, int) { return Island(city, false); }, {-20, foot, -20}, {20, 6, 20}},
        {"Beacon", 1, [](int city, int) { return Island(city, true); }, {-14, foot, -14}, {14, 70, 14}},
        {"Terminus", 1, [](int city, int) { return Terminus(city); }, {2, foot, -54}, {14, 9, 54}},
        {"Arch",
         1,
         [](int city, int) {
             // The quarter turn makes the arch look along x like the other models, so that it
             // spans z as its box does, 13 to each side.
             return Shape(*ModelsOfCity(city).arch).Turn({0, -90, 0}).Finish();
         },
         {-1, 13, -13},
         {1, 16, 13}},
    };
}

Ref<EnvironmentElementView> BuildElement(SceneObject& root, const Slot& slot) {
    // An element looks towards the road along +z and floats a little above it; the models look towards -x.
    const auto addHolder = [&root](std::string name) -> SceneObject& {
        // Lowered by 0.1 to cancel the height at which the element floats.
        SceneObject& holder = root.AddChild(std::move(name), {0, -0.1f, 0});
        // A yaw of 90 degrees takes the models' -x to the element's +z.
        holder.SetLocalRotation(Euler(0, 90, 0));
        return holder;
    };
    const Ref<EnvironmentElementView> element = root.Add<EnvironmentElementView>();
    element->id = slot.id;
    element->_viewObject = addHolder("View");
    element->_blockOutObject = addHolder("BlockOut");
    // The mesh is the one that DefineSlot registers under this same name. The View holder gets no
    // mesh here.
    element->_blockOutObject->Add<MeshRenderer>(Resources<MeshPtr>::Load("BlockOut/" + slot.id));
    return element;
}

void DefineSlot(const Slot& slot) {
    Resources<MeshPtr>::Define("BlockOut/" + slot.id,
                               [slot] { return BoxBetween(slot.min, slot.max).Paint(Color::Hex(0xc4cad8)).Finish(); });
    Resources<Template<EnvironmentElementView>>::Define(
        {slot.id, [slot](SceneObject& root) { return BuildElement(root, slot); }});

    for (int city = 0; city < kCityCount; ++city) {
        for (int variant = 0; variant < slot.variants; ++variant) {
            // Numbers start at 1 and appear only where there is a choice: a city's RowA gives
            // RowA1 to RowA3, but its Stand has no number. Code that loads a piece must follow the
            // same rule.
            const std::string name =
                CityAt(city).id + "/" + slot.id + (slot.variants > 1 ? std::to_string(variant + 1) : "");
            Resources<Template<EnvironmentPieceView>>::Define({name, [=](SceneObject& root) {
                                                                   root.Add<MeshRenderer>(slot.model(city, variant));
                                                                   const Ref<EnvironmentPieceView> piece =
                                                                       root.Add<EnvironmentPieceView>();
                                                                   // The id leaves out the city and the number, so all
                                                                   // pieces of a slot share it.
                                                                   piece->id = slot.id;
                                                                   return piece;
                                                               }});
        }
    }
}

// The material is registered under the name in its own settings, so the two cannot differ.
void DefineMaterial(const MaterialSettings& settings) {
    Resources<MaterialPtr>::Define(settings.name, [settings] { return Material::Create(settings); });
}

// Everything a theme owns is named after its city's id, followed by Road, Floor, Sky or Weather.
void DefineCityTheme(int city) {
    const std::string& id = CityAt(city).id;
    DefineMaterial({.name = id + "/Road", .color = CityAt(city).paving.road});
    DefineMaterial({.name = id + "/Floor", .color = CountrysideOf(city).floor});
    Resources<MaterialPtr>::Define(id + "/Sky", [city] { return CitySky(city); });

    Resources<Template<race::EnvironmentAmbientParticleSystem>>::Define(
        {id + "/Weather", [city](SceneObject& root) {
             const auto weather = root.Add<race::EnvironmentAmbientParticleSystem>();
             weather->_trackSizeDependentParticleSystems = {AddCityDrift(root, city, {400, 60, 400})};
             return weather;
         }});
}

Ref<race::EnvironmentFloorView> BuildFloor(SceneObject& root) {
    const Ref<race::EnvironmentFloorView> floor = root.Add<race::EnvironmentFloorView>();
    // The panel is drawn upright in the xy plane, and this pitch lays it flat. It is one unit
    // square, so the object's scale is also the floor's size.
    root.SetLocalRotation(Euler(90, 0, 0));
    floor->_transform = root;
    floor->_meshRenderer = root.Add<MeshRenderer>(Panel(RectangleOutline({}, {1, 1})).Finish());
    return floor;
}

}  // namespace

void DefineSceneryTemplates() {
    for (const Slot& slot : Slots()) DefineSlot(slot);
    for (int city = 0; city < kCityCount; ++city) DefineCityTheme(city);
    Resources<Template<race::EnvironmentFloorView>>::Define({"Floor", BuildFloor});

    // These materials belong to no city, so their names carry no city id.
    DefineMaterial({.name = "Roadside"});
    DefineMaterial({.name = "BlockOut/Road", .color = Color::Hex(0x5b6172)});
    DefineMaterial({.name = "BlockOut/Floor", .color = Color::Hex(0x8f98ad)});
    DefineMaterial({.name = "BlockOut/Roadside", .color = Color::Hex(0xb4b4c8)});
    Resources<MaterialPtr>::Define("PropBlur", [] {
        const MaterialPtr blur = Material::Create({.name = "PropBlur", .shading = Shading::Blur});
        // The blur size is a shader property, so it is set once the material exists.
        blur->SetFloat(shader::kBlurSize, 2.5f);
        return blur;
    });
}

}  // namespace content
