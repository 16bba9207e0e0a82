#include "engine/render/pipeline.h"

#include <vector>

#include <GLES3/gl3.h>

namespace brisquel {
namespace {

/// A texture may need the pipeline itself to be painted, so all are made ready before the first pass.
void UploadTextures(const DrawList& list) {
    for (const auto* items : {&list.Broad(), &list.Detailed(), &list.Blended()}) {
        for (const DrawList::Item& item : *items) {
            if (item.material->texture) item.material->texture->Bind();
        }
    }
}

/// The parts of a rectangle of `size` that lie outside `hole`: up to four bands.
std::vector<PixelRect> BandsAround(Pixels size, PixelRect hole) {
    const Pixels low = glm::clamp(hole.origin, Pixels(0), size);
    const Pixels high = glm::clamp(hole.origin + hole.size, low, size);
    if (low.x == high.x || low.y == high.y) return {{{}, size}};
    std::vector<PixelRect> bands{{{0, 0}, {size.x, low.y}},
                                 {{0, high.y}, {size.x, size.y - high.y}},
                                 {{0, low.y}, {low.x, high.y - low.y}},
                                 {{high.x, low.y}, {size.x - high.x, high.y - low.y}}};
    std::erase_if(bands, [](const PixelRect& band) { return band.size.x == 0 || band.size.y == 0; });
    return bands;
}

void Clear(Color color) {
    glClearColor(color.r * color.a, color.g * color.a, color.b * color.a, color.a);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

}  // namespace

Pipeline& Pipeline::Shared() {
    static Pipeline pipeline;
    return pipeline;
}

void Pipeline::DrawToScreen(Picture& picture, PixelRect area, PixelRect hidden) {
    DrawDraft(picture, area.size, _screenDraft);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(area.origin.x, area.origin.y, area.size.x, area.size.y);
    // A screen's worth of pixels is dear on a software driver, so what is going to be painted over is left alone.
    glEnable(GL_SCISSOR_TEST);
    for (const PixelRect& band : BandsAround(area.size, hidden)) {
        glScissor(area.origin.x + band.origin.x, area.origin.y + band.origin.y, band.size.x, band.size.y);
        Smooth(*_screenDraft, false);
    }
    glDisable(GL_SCISSOR_TEST);
}

void Pipeline::DrawToTexture(Picture& picture, const RenderTexture& target) {
    DrawDraft(picture, target.Size(), _textureDraft);
    target.BindAsTarget();
    Smooth(*_textureDraft, true);
}

void Pipeline::DrawDraft(Picture& picture, Pixels size, Draft& draft) {
    picture.visible.Sort();
    picture.casters.Sort();
    UploadTextures(picture.visible);
    for (const GLenum feature : {GL_BLEND, GL_SCISSOR_TEST, GL_STENCIL_TEST}) glDisable(feature);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    _shadows.Draw(picture.casters, _meshes);
    // Before the clear below: a software driver that waits for the shadows with a clear queued behind them fills that
    // clear as a pass of its own.
    gl::SettleOnSoftware();

    if (!draft || draft->Size() != size) draft.emplace(size, true);
    draft->BindAsTarget();
    Clear(picture.background.value_or(picture.sky.horizon));
    const Viewpoint& viewpoint = picture.visible.GetViewpoint();
    const MeshPass::Setup setup = [&](gl::Program& program) { ApplyLight(program, picture); };
    _meshes.DrawShaded(picture.visible.Broad(), setup);
    if (picture.sea) _backdrop.DrawSea(*picture.sea, picture.sky, viewpoint);
    if (!picture.background) _backdrop.DrawSky(picture.sky, viewpoint, picture.sea != nullptr);
    // Most pixels are now on their way: a software driver fills them on its other threads while this one works
    // through the many small triangles.
    glFlush();
    _meshes.DrawShaded(picture.visible.Detailed(), setup);
    _meshes.DrawBlended(picture.visible, setup);
    glDisable(GL_DEPTH_TEST);
    // The draft is smoothed next.
    gl::SettleOnSoftware();
}

void Pipeline::ApplyLight(gl::Program& program, const Picture& picture) {
    const Lighting& lighting = picture.sky.lighting;
    ApplyView(program, picture.visible.GetViewpoint(), picture.sky);
    program.Set("uTowardsSun", Normalized(lighting.direction));
    program.Set("uSun", lighting.sun);
    program.Set("uAmbient", lighting.ambient);
    program.Set("uBounce", lighting.bounce);
    _shadows.Apply(program);
}

void Pipeline::Smooth(const RenderTexture& draft, bool isFlipped) {
    draft.Bind();
    _smoothing.Use();
    _smoothing.Set("uSize", Vec2(draft.Size()));
    _smoothing.Set("uFlip", isFlipped ? -1.0f : 1.0f);
    gl::DrawSquare();
}

}  // namespace brisquel
