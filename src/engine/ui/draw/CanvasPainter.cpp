/*
 * Walks the objects under each canvas and has their graphics draw through `_painter`, whose tint,
 * clip and space are the state that the methods share. A group's tint and a mask's clip hold for
 * its subtree and are put back afterwards, so siblings don't affect one another. The space is not
 * put back: it is set anew before each drawing. `PaintWorld` sets `_view` and leaves it set, which
 * turns off the screen's shortcuts, so a painter used for the world can't go on to the screen.
 */
#include "engine/ui/draw/CanvasPainter.h"

#include "engine/render/ParticleSystem.h"
#include "engine/render/View.h"
#include "engine/scene/SceneTree.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Label.h"
#include "engine/ui/Mask.h"

namespace engine::ui {
namespace {

using Stencil = PaintList::Stencil;

// Half a step of an 8-bit channel; anything less would round to nothing.
constexpr float kFaintestAlpha = 0.5f / 255;
/// Pictures are stretched this far before sharper ones are made, so that a pulse or a punch needs none.
constexpr float kMostStretch = 1.3f;
constexpr float kMostDensity = 4;
constexpr float kLeastWorldDensity = 1.0f / 16;
/// How far outside its rectangle a graphic may paint and still count on being drawn, in screen pixels.
constexpr float kOverhang = 200;
/// Particles change size all the time, so theirs is made once, with this many screen pixels a side.
constexpr float kParticlePictureSize = 128;

Mat4 ScreenToClip() {
    // Takes 0 to -1 and the screen's full width or height to 1.
    return Compose({-1, -1, 0}, Quat(), {2.0f / kScreenWidth, 2.0f / kScreenHeight, 0});
}

float PowerOfTwoAbove(float value) {
    // Whole powers of two keep a slowly changing scale from asking for new pictures all the time:
    // 1.1 and 1.9 both give 2.
    return std::exp2(std::ceil(std::log2(value)));
}

bool IsUnscaledAndUpright(const Mat4& transform) {
    constexpr float kTolerance = 1e-3f;
    return glm::distance(Vec2(transform[0]), Vec2{1, 0}) + glm::distance(Vec2(transform[1]), Vec2{0, 1}) < kTolerance;
}

/// The object's `T`, if it is enabled.
template <class T>
const T* Enabled(const SceneObject& object) {
    const T* component = object.Get<T>().Get();
    return component && component->IsEnabled() ? component : nullptr;
}

bool HasInvertedChild(const SceneObject& object) {
    for (int i = 0; i < object.ChildCount(); ++i)
        if (const auto* graphic = Enabled<Graphic>(object.Child(i)); graphic && graphic->InvertsMask()) return true;
    return false;
}

}  // namespace

CanvasPainter::CanvasPainter(Atlas& atlas, PaintList& list, Vec2 viewport)
    : _painter(atlas, list), _viewport(viewport), _pixelScale(viewport.x / kScreenWidth), _worldToClip(ScreenToClip()) {
    // The window's height is rounded on its own. One scale for both axes keeps pictures on its pixels.
    _worldToClip[1].y = 2 * _pixelScale / viewport.y;
}

void CanvasPainter::PaintScreen() {
    for (const Ref<Canvas>& canvas : Canvas::Sorted(Canvas::Space::Screen)) PaintCanvas(*canvas);
}

void CanvasPainter::PaintWorld(const View& view) {
    _view = &view;
    _worldToClip = view.viewProjection;

    const auto depth = [&view](const Ref<Canvas>& canvas) { return view.Depth(canvas->Object().Position()); };
    std::vector<Ref<Canvas>> canvases = Canvas::Sorted(Canvas::Space::World);
    // The sort order counts before the distance: a near canvas of order 0 is painted before a far
    // one of order 1. Depth is negated to put the farthest first.
    std::ranges::stable_sort(canvases, {},
                             [&](const auto& canvas) { return std::pair(canvas->sortOrder, -depth(canvas)); });
    for (const Ref<Canvas>& canvas : canvases)
        if (view.Shows(canvas->Object().layer) && depth(canvas) > 0) PaintCanvas(*canvas);
}

void CanvasPainter::Rehearse() {
    // Graphics are drawn here as if unscaled, so an enlarged one may still need sharper pictures
    // later.
    _painter.space = {.density = _pixelScale, .pixelOrigin = Vec2(0)};
    for (const auto& root : SceneTree::Current().Roots()) {
        for (const Ref<Graphic>& graphic : root->GetAllInChildren<Graphic>(Search::IncludeInactive)) {
            const Ref<Canvas> canvas = graphic->Object().GetInParent<Canvas>();
            if (!canvas || canvas->GetSpace() != Canvas::Space::Screen) continue;
            Guarded(graphic, [&] { graphic->Draw(_painter); });
            if (const Ref<Label> label = graphic.As<Label>()) {
                // Each digit is drawn plain and with the label's outline, so a number that changes
                // later finds its glyphs ready.
                for (const char32_t digit : std::u32string_view(U"0123456789"))
                    for (const float outline : {0.0f, label->Style().outline})
                        _painter.DrawGlyph(digit, label->Style().size, outline, {}, kWhite);
            }
        }
    }
}

void CanvasPainter::PaintCanvas(const Canvas& canvas) {
    // The walk starts at the canvas, so the groups above it are asked for here. The canvas's own
    // group is left to `PaintObject`; starting from the canvas itself would apply it twice.
    _painter.tint = CanvasGroup::EffectOn(canvas.Object().Parent()).tint;
    _painter.clip = {};
    PaintObject(canvas.Object());
}

void CanvasPainter::PaintObject(const SceneObject& object) {
    // Nothing below a flattened object can show either, so its whole subtree is skipped.
    if (object.LocalScale().x == 0 || object.LocalScale().y == 0) return;

    const Color outerTint = _painter.tint;
    if (const auto* group = Enabled<CanvasGroup>(object)) _painter.tint = outerTint * group->GetColor();
    if (_painter.tint.a >= kFaintestAlpha) {
        const Graphic* graphic = Enabled<Graphic>(object);
        // Without children there is nothing to clip, and the object is painted as if it had no
        // mask.
        const Mask* mask = object.ChildCount() > 0 ? Enabled<Mask>(object) : nullptr;
        if (graphic && (!mask || mask->showGraphic)) PaintGraphic(*graphic);
        if (const auto* particles = _view ? nullptr : Enabled<ParticleSystem>(object)) PaintParticles(*particles);
        mask ? PaintMasked(*mask, graphic) : PaintChildren(object);
    }
    _painter.tint = outerTint;
}

void CanvasPainter::PaintChildren(const SceneObject& object) {
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        // A nested canvas is left to `PaintCanvas`, which gives it a fresh clip.
        if (child.IsActiveSelf() && !child.Get<Canvas>()) PaintObject(child);
    }
}

void CanvasPainter::PaintMasked(const Mask& mask, const Graphic* graphic) {
    const SceneObject& object = mask.Object();
    const PaintList::Clip outer = _painter.clip;
    // From here on, a null graphic means that the mask's shape is its rectangle.
    if (mask.shape == Mask::Shape::Rectangle) graphic = nullptr;

    const bool isUpright = !_view && object.LocalToWorld()[0].y == 0;
    // A scissor is cheaper than the stencil but can only be an upright box. It also won't do for
    // an inverted child, which paints outside the mask, where the scissor would cut it off.
    if (isUpright && !graphic && !HasInvertedChild(object)) {
        _painter.clip.scissor = mask.GetRect().WorldRect().Intersection(outer.scissor.value_or(kScreenRect));
        if (!_painter.clip.scissor->IsEmpty()) PaintChildren(object);
    } else {
        // Raising takes the stencil from the outer level to one more inside the shape, and the
        // children draw only where they find that. The same shape must be lowered while the inner
        // level is still set, or later masks would meet leftovers. A mask within a mask goes from
        // 0 to 1 to 2, then back to 1 and 0.
        PaintMaskShape(mask, graphic, Stencil::Raise);
        _painter.clip = {outer.scissor, Stencil::Draw, outer.stencilLevel + 1};
        PaintChildren(object);
        PaintMaskShape(mask, graphic, Stencil::Lower);
    }
    _painter.clip = outer;
}

void CanvasPainter::PaintMaskShape(const Mask& mask, const Graphic* graphic, Stencil stencil) {
    _painter.clip.stencil = stencil;
    EnterSpaceOf(mask.Object());
    if (graphic) {
        Guarded(graphic, [&] { graphic->Draw(_painter); });
    } else {
        _painter.DrawQuad(mask.GetRect().LocalRect(), _painter.Picture(nullptr, 1), kWhite);
    }
}

void CanvasPainter::PaintGraphic(const Graphic& graphic) {
    if (graphic.Alpha() * _painter.tint.a < kFaintestAlpha || !IsInView(graphic)) return;

    const int level = _painter.clip.stencilLevel;
    // One level less is what the pixels outside the innermost mask, but inside those around it,
    // hold. Under a single mask the graphic draws where the stencil is 0.
    if (graphic.InvertsMask() && level > 0) _painter.clip.stencilLevel = level - 1;
    EnterSpaceOf(graphic.Object());
    Guarded(graphic, [&] { graphic.Draw(_painter); });
    _painter.clip.stencilLevel = level;
}

void CanvasPainter::PaintParticles(const ParticleSystem& particles) {
    if (particles.ParticleCount() == 0) return;
    // The particles' corners are already in world space, so the object's own matrix is left out.
    _painter.space = {_worldToClip, _pixelScale};
    Guarded(particles, [&] {
        const SpritePtr& sprite = particles.GetSprite();
        const float side = sprite ? std::max(sprite->Size().x, sprite->Size().y) : 1;
        const Region picture = _painter.Picture(sprite, kParticlePictureSize / side);
        const bool isAdditive = particles.SharedMaterial()->Blend() == BlendMode::Additive;
        for (const ParticleQuad& quad : particles.Quads())
            _painter.DrawParticle(quad.corners, picture, quad.color, isAdditive);
    });
}

void CanvasPainter::EnterSpaceOf(const SceneObject& object) {
    const Mat4& toWorld = object.LocalToWorld();
    PaintSpace& space = _painter.space;
    space = {_worldToClip * toWorld, _pixelScale};
    if (_view) {
        space.density = WorldDensity(space.toClip);
    } else if (IsUnscaledAndUpright(toWorld)) {
        // An unscaled, upright object can have its pictures placed exactly on window pixels, for
        // which the painter needs to know where its origin falls.
        space.pixelOrigin = Vec2(toWorld[3]) * _pixelScale;
    } else {
        const float scale = std::max(glm::length(Vec2(toWorld[0])), glm::length(Vec2(toWorld[1])));
        // A scale of 1.3 still makes do with the ordinary density, while 1.4 doubles it. Shrunken
        // objects keep the ordinary one.
        space.density *= PowerOfTwoAbove(std::clamp(scale / kMostStretch, 1.0f, kMostDensity));
    }
}

bool CanvasPainter::IsInView(const Graphic& graphic) const {
    if (_view) return true;
    const Rect reach = graphic.GetRect().WorldRect().Grown(kOverhang);
    return !reach.Intersection(_painter.clip.scissor.value_or(kScreenRect)).IsEmpty();
}

float CanvasPainter::WorldDensity(const Mat4& toClip) const {
    const float distance = std::max(toClip[3].w, 1e-3f);
    // Clip space is two units across, hence half the viewport. If a unit upwards adds 0.01 to the
    // clip position, at a distance of 5 in a viewport 1000 high, it covers 0.01 * 500 / 5 = 1
    // pixel.
    const float pixels = glm::length(Vec2(toClip[1]) * _viewport * 0.5f) / distance;
    return PowerOfTwoAbove(std::clamp(pixels, kLeastWorldDensity, kMostDensity));
}

}  // namespace engine::ui
