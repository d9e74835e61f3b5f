/*
 * Takes captioned pictures of a stage and lays them out in a grid on one bitmap. A caller sets the
 * grid, fills the stage, aims with `Look` or `Frame`, and shoots; `Compose` joins the stored cells
 * at the end. Pictures are drawn at `kOversampling` times the cell size in the frame's bottom left
 * corner, so the viewport, the canvases and `CutCell` must agree on that size.
 */
#include "ContactSheet.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"

namespace sheets {
namespace {

/// Cells are drawn this many times larger and then shrunk, which smooths their edges.
constexpr int kOversampling = 2;
constexpr int kGap = 4;
// Puts captions above the stage's own canvas, which has order 0.
constexpr int kCaptionOrder = 10000;
constexpr float kFramingFieldOfView = 28;
constexpr float kFramingMargin = 1.15f;
constexpr double kFrameSeconds = 1.0 / 60;

std::size_t Offset(const Bitmap& bitmap, int x, int y) {
    return static_cast<std::size_t>(y * bitmap.width + x) * 4;
}

Bitmap Blank(glm::ivec2 size) {
    // The bytes start at zero, so gaps and unfilled cells stay transparent.
    return {size.x, size.y, std::vector<std::uint8_t>(static_cast<std::size_t>(size.x * size.y) * 4)};
}

/// The frame's bottom left corner, shrunk to `size`.
Bitmap CutCell(const Bitmap& frame, glm::ivec2 size) {
    constexpr int kSamples = kOversampling * kOversampling;
    Bitmap cell = Blank(size);
    // Rows count from the top, so the bottom corner begins this far down.
    const int top = frame.height - size.y * kOversampling;
    for (std::size_t byte = 0; byte < cell.rgba.size(); ++byte) {
        // In a cell 360 wide, byte 1446 is channel 2 of pixel 361, at (1, 1). It averages that
        // channel over the 2 x 2 block that starts at (2, top + 2).
        const int pixel = static_cast<int>(byte / 4);
        const glm::ivec2 first = glm::ivec2(pixel % size.x, pixel / size.x) * kOversampling;
        int sum = 0;
        for (int i = 0; i < kSamples; ++i)
            sum += frame.rgba[Offset(frame, first.x + i % kOversampling, top + first.y + i / kOversampling) + byte % 4];
        cell.rgba[byte] = static_cast<std::uint8_t>(sum / kSamples);
    }
    return cell;
}

// Nothing checks the bounds here: the cell must fit into the sheet at `corner`, as the size worked
// out in `Compose` ensures.
void Paste(Bitmap& sheet, const Bitmap& cell, glm::ivec2 corner) {
    for (int y = 0; y < cell.height; ++y)
        std::copy_n(&cell.rgba[Offset(cell, 0, y)], cell.width * 4, &sheet.rgba[Offset(sheet, corner.x, corner.y + y)]);
}

std::vector<Vec3> MeshPoints(const SceneObject& root) {
    std::vector<Vec3> points;
    for (const auto& renderer : root.GetAllInChildren<MeshRenderer>()) {
        // Leaves out what isn't drawn, so hidden parts don't widen the framing.
        if (!renderer->GetMesh() || !renderer->IsEnabled()) continue;
        for (const Vertex& vertex : renderer->GetMesh()->vertices)
            points.push_back(renderer->Object().TransformPoint(vertex.position));
    }
    return points;
}

}  // namespace

std::map<std::string, SheetEntry::Draw>& SheetEntry::All() {
    // Created on the first call, so it is ready even when a global object in another file is the
    // first to ask.
    static std::map<std::string, Draw> all;
    return all;
}

ContactSheet::ContactSheet(Renderer& renderer)
    : _renderer(renderer), _camera(SceneObject::Create("Camera").Add<Camera>()), _stage(SceneObject::Create("Stage")) {
    _camera->backgroundColor = Color::Hex(0xa9bcdc);
    _camera->farClipPlane = 5000;
    SetGrid(5, 360, 270);
}

void ContactSheet::SetGrid(int columns, int cellWidth, int cellHeight) {
    const glm::ivec2 drawn = glm::ivec2(cellWidth, cellHeight) * kOversampling;
    // All cells share one size when they are pasted, so it is fixed once a picture exists.
    if (!_cells.empty()) throw Error("The grid can't change after the first shot");
    if (std::min({columns, cellWidth, cellHeight}) < 1 || drawn.x > kScreenWidth || drawn.y > kScreenHeight)
        throw Error("There can't be {} columns of {} x {}", columns, cellWidth, cellHeight);
    _columns = columns;
    _cellSize = {cellWidth, cellHeight};
    _camera->viewport.size = drawn;
}

SceneObject& ContactSheet::AddCanvas() const {
    return AddCellCanvas(Stage(), 0);
}

SceneObject& ContactSheet::AddCellCanvas(SceneObject& parent, int sortOrder) const {
    SceneObject& cell = parent.AddChild("Canvas").Add<ui::Canvas>(sortOrder)->Object().AddChild("Cell");
    // In drawn pixels: a 360 x 270 cell gets a 720 x 540 rectangle, matching the camera's
    // viewport.
    const Vec2 size = _cellSize * kOversampling;
    ui::RectTransform::Of(cell).Place(ui::Placement::At(ui::anchor::BottomLeft, size / 2.0f, size));
    return cell;
}

void ContactSheet::Frame(float yaw, float pitch) const {
    const Quat rotation = Euler(pitch, yaw, 0);
    std::vector<Vec3> points = MeshPoints(Stage());
    Bounds bounds;
    // Turns the points into the camera's axes, so that x and y are measured across the picture and
    // z along the view.
    for (Vec3& point : points) bounds.Add(point = glm::conjugate(rotation) * point);

    const float halfHeight = std::tan(kFramingFieldOfView * kDegToRad / 2) / kFramingMargin;
    // How far from the middle a point may lie per unit of depth. For a 4:3 cell that is about
    // 0.217 up and 0.289 across, margin included.
    const Vec2 slope = Vec2(_cellSize) / static_cast<float>(_cellSize.y) * halfHeight;
    float distance = _camera->nearClipPlane;
    for (const Vec3& point : points) {
        const Vec3 offset = point - bounds.Center();
        // A point fits if its sideways offset is at most slope * (distance + offset.z). An offset
        // of x 1, z -0.5 in a 4:3 cell thus needs 1 / 0.289 + 0.5, about 3.96. The farthest demand
        // wins, and the near plane is the least.
        distance = std::max(distance, std::max(std::abs(offset.x) / slope.x, std::abs(offset.y) / slope.y) - offset.z);
    }
    const Vec3 center = rotation * bounds.Center();
    Look(center - rotation * kForward * distance, center, kFramingFieldOfView);
    // Restores the exact rotation the points were measured in; straight up or down, a direction
    // alone wouldn't settle the yaw.
    _camera->Object().SetRotation(rotation);
}

void ContactSheet::Look(Vec3 from, Vec3 at, float fieldOfView) const {
    _camera->Object().SetPosition(from);
    _camera->Object().LookAt(at);
    _camera->fieldOfView = fieldOfView;
}

void ContactSheet::Run(float seconds) {
    for (int frame = RoundToInt(seconds / kFrameSeconds); frame > 0; --frame) Engine::Current().Step(kFrameSeconds);
}

void ContactSheet::Shoot(const std::string& caption) {
    ShootAndKeep(caption);
    // References into the old stage end here, so callers must ask for `Stage()` again.
    _stage->DestroyImmediately();
    _stage = SceneObject::Create("Stage");
}

void ContactSheet::ShootAndKeep(const std::string& caption) {
    // Kept outside the stage, so a caption can be removed while the stage stays.
    SceneObject& overlay = SceneObject::Create("Caption");
    SceneObject& line = AddCellCanvas(overlay, kCaptionOrder).AddChild("Text");
    line.Add<ui::Label>(caption, ui::TextStyle{.size = 32, .align = ui::anchor::BottomLeft, .outline = 4});
    ui::RectTransform::Of(line).Place(ui::Placement::Stretch(Borders::All(14)));

    Engine::Current().Step(0);  // starts new components and lays out the UI
    _cells.push_back(CutCell(_renderer.Capture(), _cellSize));
    // Only after the capture, and before the next one, or a kept stage would show two captions.
    overlay.DestroyImmediately();
}

Bitmap ContactSheet::Compose() const {
    if (_cells.empty()) throw Error("The sheet has no pictures");
    const glm::ivec2 pitch = _cellSize + kGap;
    // Seven pictures in 5 columns make 5 x 2; three make 3 x 1, without empty columns.
    const glm::ivec2 grid{std::min(_columns, Count(_cells)), (Count(_cells) + _columns - 1) / _columns};
    // The last column and row need no gap: 5 columns of 360 give 5 * 364 - 4 = 1816.
    Bitmap sheet = Blank(grid * pitch - kGap);
    for (int i = 0; i < Count(_cells); ++i) Paste(sheet, At(_cells, i), glm::ivec2(i % _columns, i / _columns) * pitch);
    return sheet;
}

}  // namespace sheets
