/*
 * Paints canvases into `_list` and sends that to GL. `Flush` uploads the atlas's new pictures and
 * the vertices, draws batch by batch and empties the list for the next pass. The atlas outlives a
 * frame, so pictures are reused; it may be replaced only before painting, since a painted list
 * refers to its pages.
 */
#include "engine/ui/draw/CanvasRenderer.h"

#include "engine/platform/Error.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/draw/CanvasPainter.h"

namespace engine::ui {
namespace {

using Stencil = PaintList::Stencil;
using Vertex = PaintList::Vertex;

constexpr int kMostPages = 6;

Rect CurrentViewport() {
    GLint box[4] = {};
    glGetIntegerv(GL_VIEWPORT, box);
    return {Vec2(box[0], box[1]), Vec2(box[2], box[3])};
}

void Switch(GLenum capability, bool on) {
    on ? glEnable(capability) : glDisable(capability);
}

}  // namespace

CanvasRenderer::CanvasRenderer()
    : _colorProgram("canvas"),
      _maskProgram("canvas", "#define MASK"),
      _geometry(gl::Geometry::Usage::Stream, sizeof(Vertex),
                {{4, offsetof(Vertex, position)},
                 {2, offsetof(Vertex, uv)},
                 {4, offsetof(Vertex, color), GL_UNSIGNED_BYTE}}) {}

void CanvasRenderer::WarmUp() {
    const Rect viewport = CurrentViewport();
    // What earlier scenes showed would otherwise pile up, at 16 MiB a page.
    _atlas = {};
    // Records the viewport, so that the first `DrawScreen` at this size doesn't throw the
    // rehearsed pictures away.
    TidyAtlas(viewport.size);
    CanvasPainter(_atlas, _list, viewport.size).Rehearse();

    // A driver finishes a shader when it first draws with it, once for each state.
    for (const bool isDepthTested : {false, true}) {
        // Drops what the rehearsal painted. Its pictures stay queued in the atlas and go up with
        // the first flush.
        _list.Clear();
        Painter painter(_atlas, _list);
        for (const Stencil stencil : {Stencil::Ignore, Stencil::Draw, Stencil::Raise, Stencil::Lower}) {
            painter.space.toClip = Mat4(1);
            // Raise has just taken the quad's pixels from 0 to 1, so Lower must look for 1 to put
            // them back.
            painter.clip = {.stencil = stencil, .stencilLevel = stencil == Stencil::Lower ? 1 : 0};
            painter.DrawQuad({{0, 0}, {0.01f, 0.01f}}, _atlas.Solid(), kClear);
        }
        Flush(viewport, isDepthTested);
    }
}

void CanvasRenderer::DrawWorld(const View& view) {
    const Rect viewport = CurrentViewport();
    CanvasPainter(_atlas, _list, viewport.size).PaintWorld(view);
    Flush(viewport, true);
}

void CanvasRenderer::DrawScreen() {
    const Rect viewport = CurrentViewport();
    TidyAtlas(viewport.size);
    CanvasPainter(_atlas, _list, viewport.size).PaintScreen();
    Flush(viewport, false);
}

void CanvasRenderer::TidyAtlas(Vec2 viewport) {
    // The exchange comes first, so the new size is recorded whatever the page count is.
    if (std::exchange(_atlasViewport, viewport) != viewport || _atlas.PageCount() > kMostPages) _atlas = {};
}

void CanvasRenderer::UploadPictures() {
    // Textures outlast the atlas's contents: an emptied atlas starts again at page 0 and writes
    // over them.
    while (Count(_pages) < _atlas.PageCount())
        _pages.push_back(std::make_unique<gl::Texture>(Atlas::kPageSize, Atlas::kPageSize, nullptr));
    for (const auto& [page, corner, bitmap] : _atlas.TakeUploads())
        _pages[page]->Update(corner.x, corner.y, bitmap.width, bitmap.height, bitmap.rgba.data());
}

void CanvasRenderer::Flush(const Rect& viewport, bool isDepthTested) {
    if (_list.batches.empty()) return;
    UploadPictures();
    _geometry.Upload(_list.vertices, _list.indices);

    Switch(GL_DEPTH_TEST, isDepthTested);
    glDepthMask(GL_FALSE);
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // The source is added whole, so colours must already be multiplied by their alpha. One with an
    // alpha of 0 adds to what is there.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const PaintList::Batch& batch : _list.batches) {
        Apply(batch.clip, viewport);
        _pages[batch.page]->Bind();
        _geometry.Draw(batch.firstIndex, batch.indexCount);
    }
    // Lifts the last batch's scissor, stencil and colour mask, which would otherwise limit
    // whatever is drawn next.
    Apply({}, viewport);
    glDepthMask(GL_TRUE);
    _list.Clear();
}

void CanvasRenderer::Apply(const PaintList::Clip& clip, const Rect& viewport) const {
    Switch(GL_SCISSOR_TEST, clip.scissor.has_value());
    if (clip.scissor) {
        const Vec2 scale = viewport.size / kScreenRect.size;
        // The corners are rounded rather than the size, so rectangles that meet still meet in
        // pixels: at a scale of 0.3, a shared edge at 11 becomes 3 for both.
        const glm::ivec2 low = glm::round(viewport.min + clip.scissor->min * scale);
        const glm::ivec2 high = glm::round(viewport.min + clip.scissor->Max() * scale);
        glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
    }

    const bool isMask = clip.stencil == Stencil::Raise || clip.stencil == Stencil::Lower;
    (isMask ? _maskProgram : _colorProgram).Use();
    glColorMask(!isMask, !isMask, !isMask, !isMask);
    Switch(GL_STENCIL_TEST, clip.stencil != Stencil::Ignore);
    // A pixel that has been raised no longer matches, so a mask shape that overlaps itself counts
    // once.
    glStencilFunc(GL_EQUAL, clip.stencilLevel, ~0u);
    glStencilOp(GL_KEEP, GL_KEEP, !isMask ? GL_KEEP : clip.stencil == Stencil::Raise ? GL_INCR : GL_DECR);
}

}  // namespace engine::ui
