#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/Prelude.h"
#include "engine/camera/Camera.h"
#include "engine/render/Renderer.h"

namespace sheets {

using namespace engine;

/// A grid of captioned pictures. For each cell: build under `Stage`, aim with `Frame` or `Look`, and `Shoot`.
/// Every sheet has an engine of its own, and starts with a plain backdrop and the default light.
class ContactSheet {
public:
    explicit ContactSheet(Renderer& renderer);

    /// Before the first shot. A cell is at most 540 x 960, which is the whole screen.
    void SetGrid(int columns, int cellWidth, int cellHeight);

    /// Holds what the next shot shows, and is emptied by it.
    SceneObject& Stage() const { return *_stage; }
    /// A child of the stage for UI, which fills the cell. It has two units to a pixel of the sheet.
    SceneObject& AddCanvas() const;
    Camera& GetCamera() const { return *_camera; }

    /// Fits the stage's meshes into the cell. The camera looks along `yaw` (0 is +z), `pitch` degrees down.
    void Frame(float yaw = 215, float pitch = 20) const;
    void Look(Vec3 from, Vec3 at, float fieldOfView = 60) const;
    /// Lets time pass, for particles and tweens.
    static void Run(float seconds);

    /// Fills the next cell.
    void Shoot(const std::string& caption = {});
    /// The same, but leaves the stage as it is for another shot.
    void ShootAndKeep(const std::string& caption = {});

    Bitmap Compose() const;

private:
    SceneObject& AddCellCanvas(SceneObject& parent, int sortOrder) const;

    Renderer& _renderer;
    Ref<Camera> _camera;
    Ref<SceneObject> _stage;
    int _columns = 0;
    glm::ivec2 _cellSize;
    std::vector<Bitmap> _cells;
};

/// Lists a sheet. Each has a file of its own with one of these in it: `const SheetEntry kEntry("cars", DrawCars);`.
struct SheetEntry {
    using Draw = std::function<void(ContactSheet&)>;

    SheetEntry(const std::string& name, Draw draw) { All()[name] = std::move(draw); }

    static std::map<std::string, Draw>& All();
};

}  // namespace sheets
