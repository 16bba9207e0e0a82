#pragma once

#include <optional>

#include "engine/render/backdrop_pass.h"
#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/render/shadow_map.h"

namespace brisquel {

/// Everything that goes into one picture of the world.
struct Picture {
    DrawList visible;
    /// As the sun sees them.
    DrawList casters;
    SkyDef sky;
    /// May be null.
    const Sea* sea = nullptr;
    /// Shown in place of the sky.
    std::optional<Color> background;
};

/// Takes a picture through its passes: shadows, ground, sea, sky, other meshes, blended things, smoothing of edges.
/// It leaves depth test, culling and blending off.
class Pipeline {
public:
    /// The one pipeline, so that each shader is compiled once.
    static Pipeline& Shared();

    /// Leaves `hidden`, a part of the area from its bottom left, as it was.
    void DrawToScreen(Picture& picture, PixelRect area, PixelRect hidden = {});
    void DrawToTexture(Picture& picture, const RenderTexture& target);
    /// Frees the memory that drawing to textures has taken.
    void ReleaseTextureDraft() { _textureDraft.reset(); }

private:
    /// A texture to draw into before the smoothing, kept for as long as its size is asked for.
    using Draft = std::optional<RenderTexture>;

    void DrawDraft(Picture& picture, Pixels size, Draft& draft);
    void ApplyLight(gl::Program& program, const Picture& picture);
    void Smooth(const RenderTexture& draft, bool isFlipped);

    MeshPass _meshes;
    ShadowMap _shadows;
    BackdropPass _backdrop;
    gl::Program _smoothing{"smooth"};
    Draft _screenDraft;
    Draft _textureDraft;
};

}  // namespace brisquel
