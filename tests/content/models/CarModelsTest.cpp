/*
 * Measures the built car and workshop models for size, triangle count, sticker fit, ground contact
 * and door travel. The sticker test keeps only the painted faces of a body and asks LiesOn about
 * the centre of each sticker triangle. Other tests build real scene objects, so that switching
 * bodies and the transforms of parents are covered as well.
 */
#include "content/models/cars/CarBuilder.h"
#include "content/models/cars/CarMeshes.h"
#include "content/models/cars/Silhouette.h"
#include "content/models/kit/Shape.h"
#include "content/models/workshop/Workshop.h"
#include "engine/render/MeshRenderer.h"
#include "support/EngineTest.h"

namespace content {
namespace {

using CarModels = EngineTest;

/// Whether `point` lies just above one of the faces of `skin`.
bool LiesOn(const Shape& skin, Vec3 point) {
    // Serves twice: as the greatest height above the face and as how far a point may stray past an
    // edge, so points over a seam between two faces still count.
    constexpr float kSlack = 0.025f;
    const std::vector<Vertex>& corners = skin.Corners();
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        const Vec3 face[] = {corners[i].position, corners[i + 1].position, corners[i + 2].position};
        const Vec3 normal = glm::normalize(glm::cross(face[1] - face[0], face[2] - face[0]));
        const float height = glm::dot(point - face[0], normal);
        bool isOver = height > 0 && height < kSlack;
        for (int edge = 0; edge < 3 && isOver; ++edge) {
            // For corners that run counter-clockwise seen from outside, this points from the edge
            // into the triangle. It has unit length, so the dot product below is a distance.
            const Vec3 inwards = glm::cross(normal, glm::normalize(face[(edge + 1) % 3] - face[edge]));
            isOver = glm::dot(point - face[edge], inwards) > -kSlack;
        }
        if (isOver) return true;
    }
    return false;
}

TEST_F(CarModels, EveryCarKeepsToItsSizeAndItsTriangleBudget) {
    for (int level = 1; level <= kCarLevels; ++level) {
        EXPECT_LE(BodyMesh(level)->TriangleCount() + 4 * WheelMesh(level)->TriangleCount(), 1600) << level;
        const Shape body(*BodyMesh(level));
        EXPECT_NEAR(body.Max().z - body.Min().z, 4.6f, 0.4f) << level;
        EXPECT_NEAR(body.Max().x - body.Min().x, 2.2f, 0.2f) << level;
    }
}

TEST_F(CarModels, StickersSitOnThePaintOfEveryBody) {
    for (int level = 1; level <= kCarLevels; ++level) {
        const Shape paint = Shape(*BodyMesh(level)).Keep([](const Vertex& corner) { return corner.tint > 0; });
        for (int sticker = 1; sticker < kStickerCount; ++sticker) {
            const Shape vinyl(*StickerMesh(sticker, level));
            // A sticker with no triangles would pass the loop below untested.
            ASSERT_GT(vinyl.TriangleCount(), 20) << "sticker " << sticker << " on body " << level;
            const std::vector<Vertex>& c = vinyl.Corners();
            for (std::size_t i = 0; i < c.size(); i += 3)
                ASSERT_TRUE(LiesOn(paint, (c[i].position + c[i + 1].position + c[i + 2].position) / 3.0f))
                    << "sticker " << sticker << " on body " << level;
        }
    }
}

TEST_F(CarModels, AStickerIsCutToWhicheverBodyIsShown) {
    const CarModel car = BuildCar(SceneObject::Create("Car"));
    const Ref<MeshRenderer> sticker = car.stickers[3]->Get<MeshRenderer>();
    Dress(car, {.body = 4, .sticker = 3});
    EXPECT_EQ(sticker->GetMesh(), StickerMesh(3, 4));

    // Dress isn't called again: showing another body must by itself swap the sticker's mesh.
    car.bodies[4]->SetActive(false);
    car.bodies[21]->SetActive(true);
    EXPECT_EQ(sticker->GetMesh(), StickerMesh(3, 21));
}

TEST_F(CarModels, WheelsOfEverySizeStandOnTheGround) {
    for (const int level : {0, 1, 13, 25}) {
        const CarModel car = BuildCar(SceneObject::Create("Car"));
        Dress(car, {.wheels = level});
        for (const WheelMount& mount : car.wheels) {
            // Taking the mesh through its mount's world transform tests radius and mount height
            // together, since a larger wheel needs a higher axle to keep its lowest point at zero.
            const Shape wheel = Shape(*WheelMesh(level)).Transform(mount.spin->Child(level).LocalToWorld());
            EXPECT_NEAR(wheel.Min().y, 0, 0.015f) << level;
        }
    }
}

TEST_F(CarModels, AnOpenDoorClearsTheDoorway) {
    const Workshop workshop = BuildWorkshop(SceneObject::Create("Workshop"));
    for (const Ref<SceneObject>& door : {workshop.entryDoor, workshop.exitDoor}) {
        // The move is along local z but is checked as height, so the turn and scale of the door's
        // parents are part of what is tested.
        door->SetLocalPosition({0, 0, 0.0316f});
        EXPECT_NEAR(door->Position().y, kWorkshopDoorway.size.y, 0.05f);
    }
}

}  // namespace
}  // namespace content
