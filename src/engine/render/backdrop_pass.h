#pragma once

#include "engine/render/environment.h"
#include "engine/render/program.h"
#include "engine/render/texture.h"
#include "engine/render/viewpoint.h"

namespace brisquel {

/// Fills what the ground has left free with sea and sky.
class BackdropPass {
public:
    BackdropPass();

    void DrawSea(const Sea& sea, const SkyDef& sky, const Viewpoint& viewpoint);
    void DrawSky(const SkyDef& sky, const Viewpoint& viewpoint, bool isOverSea);

private:
    TexturePtr _pattern;
    gl::Program _sea{"sea"};
    gl::Program _sky{"sky"};
    gl::Program _starrySky{"sky", {"NIGHT"}};
};

/// Sets the uniforms of `view.glsl`.
void ApplyView(gl::Program& program, const Viewpoint& viewpoint, const SkyDef& sky);

}  // namespace brisquel
