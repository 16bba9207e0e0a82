/*
 * Turns the canvases into one mesh and draws it in batches. `Paint` must come first in a frame, as
 * it fills the mesh that `Hidden` measures and `Draw` uploads.
 */
#include "engine/ui/canvas_renderer.h"

#include <GLES3/gl3.h>

#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_walk.h"
#include "engine/ui/graphic.h"
#include "engine/ui/paint/painter.h"

namespace brisquel {

void CanvasRenderer::Paint() {
    _atlas.Trim();
    _mesh.Clear();
    VisitGraphics(Painter(_mesh, _atlas), [](const Graphic& graphic, const Painter& painter) {
        graphic.Draw(painter);
        // Drawn right after its graphic, so that it lies on top of it.
        if (const Shine* shine = GetLive<Shine>(graphic.GetObject())) shine->Draw(painter, graphic);
    });
    _mesh.Build();
}

PixelRect CanvasRenderer::Hidden() const {
    const Area cover = _mesh.LargestCover();
    if (cover.IsEmpty()) return {};
    // The pixels whose centres lie inside by a tenth of a pixel or more, which the cover is sure to paint.
    constexpr float Margin = 0.1f;
    const float scale = Screen::PixelsPerUnit();
    // At a scale of 1, a cover from 10.2 to 20.7 gives first 10 and end 21: 10.5 and 20.5 are the
    // outermost centres that lie far enough inside.
    const Pixels first(glm::ceil(cover.min * scale + Margin - 0.5f));
    const Pixels end(glm::floor(cover.max * scale - Margin - 0.5f) + 1.0f);
    return {first, glm::max(end - first, 0)};
}

void CanvasRenderer::Draw() {
    if (_mesh.Batches().empty()) return;
    _geometry.Upload(
        std::span(_mesh.Vertices()), _mesh.Indices(),
        {{2, offsetof(CanvasVertex, position)}, {2, offsetof(CanvasVertex, uv)}, {4, offsetof(CanvasVertex, color)}});
    for (gl::Program* program : {&_plain, &_textured}) {
        program->Use();
        // Scales the play area's width and height to the 2 units that clip space spans. Uniforms
        // belong to a program, so both need it.
        program->Set("uToClip", 2 * Screen::PixelsPerUnit() / Vec2(Screen::PlayArea().size));
    }
    // Expects colours already multiplied by their alpha, so the source is added in full.
    glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
    for (const CanvasMesh::Batch& batch : _mesh.Batches()) {
        if (batch.texture) batch.texture->Bind();
        (batch.texture ? _textured : _plain).Use();
        batch.isOpaque ? glDisable(GL_BLEND) : glEnable(GL_BLEND);
        gl::DrawTriangles(batch.count, batch.first);
    }
    glDisable(GL_BLEND);
}

}  // namespace brisquel
