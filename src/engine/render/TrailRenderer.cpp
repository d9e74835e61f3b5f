/*
 * Keeps a queue of ageing points and turns it into a ribbon of quads. `Advance` ages the points,
 * drops spent ones from the front and, while emitting, lets `Extend` add the object's position at
 * the back. `Submit` widens each point into two vertices and joins them to the previous pair,
 * unless the point starts a new stretch.
 */
#include "engine/render/TrailRenderer.h"

#include "engine/render/DrawList.h"
#include "engine/scene/SceneObject.h"

namespace engine {

TrailRenderer::TrailRenderer(TrailSettings initial)
    : Effect(initial.sprite, initial.blend), settings(std::move(initial)) {}

void TrailRenderer::OnEnable() {
    Effect::OnEnable();
    // Otherwise the ribbon could stretch from where the object was last enabled to where it is
    // now.
    Clear();
    Wake();
}

bool TrailRenderer::Advance(float seconds) {
    for (Point& point : _points) point.age += seconds;
    // One spent point stays while it is joined to a live one, so that the tail doesn't shorten in jumps.
    const auto isSpent = [this](std::size_t i) { return i >= _points.size() || _points[i].age >= settings.time; };
    while (!_points.empty() && isSpent(0) && (isSpent(1) || !_points[1].isJoined)) _points.pop_front();

    if (emitting) Extend();
    // Set after `Extend`, which needs the previous value to start a new stretch when emission
    // resumes.
    _wasEmitting = emitting;
    return true;
}

// The newest point rides with the object until it is far enough from the one before.
void TrailRenderer::Extend() {
    const Point head{Object().Position(), Object().Right(), 0, _wasEmitting && !_points.empty()};
    // With a minimum of 0.5, a newest point 0.3 from its neighbour is replaced, and one 0.6 away
    // stays. The first point of a stretch is never replaced.
    const bool isRiding =
        head.isJoined && _points.size() > 1 && _points.back().isJoined &&
        glm::distance(_points.back().position, _points[_points.size() - 2].position) < settings.minVertexDistance;
    if (isRiding) _points.pop_back();
    _points.push_back(head);
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds;
    for (const Point& point : _points) bounds.Add(point.position, settings.width);
    return bounds;
}

Vec3 TrailRenderer::Across(std::size_t point, const View& view) const {
    if (settings.isFlat) return _points[point].right;
    // Neighbours count only within the same stretch; at its ends the point stands in for the
    // missing one.
    const std::size_t before = point > 0 && _points[point].isJoined ? point - 1 : point;
    const std::size_t after = point + 1 < _points.size() && _points[point + 1].isJoined ? point + 1 : point;
    const Vec3 course = _points[after].position - _points[before].position;
    return Normalized(glm::cross(course, view.SightLine(_points[point].position)));
}

void TrailRenderer::Submit(DrawList& list) const {
    list.BeginEffect(*SharedMaterial(), WorldBounds().Center());
    Vertex lastLeft;
    Vertex lastRight;
    for (std::size_t i = 0; i < _points.size(); ++i) {
        const Point& point = _points[i];
        // At age 0.1 of 0.4 this is 0.25, which is also the u.
        const float life = InverseLerp(0, settings.time, point.age);
        const Vec3 reach = Across(i, list.GetView()) * (settings.width * settings.widthOverLife.Evaluate(life) / 2);
        const Color color = settings.color.Evaluate(life);
        const Vertex left{.position = point.position - reach, .uv = {life, 0}, .color = color};
        const Vertex right{.position = point.position + reach, .uv = {life, 1}, .color = color};
        if (i > 0 && point.isJoined) list.AddQuad({lastLeft, left, right, lastRight});
        lastLeft = left;
        lastRight = right;
    }
}

}  // namespace engine
