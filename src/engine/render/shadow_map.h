#pragma once

#include "engine/render/mesh_pass.h"

namespace brisquel {

/// The depth of the shadow casters as the sun sees them.
class ShadowMap {
public:
    /// The sun's view of the ground up to `range` ahead of the camera. It moves in whole texels, so edges keep still.
    static Viewpoint SunViewpoint(const Viewpoint& camera, float range, Vec3 towardsSun);

    void Draw(const DrawList& casters, MeshPass& pass);
    /// Lets the program in use look shadows up.
    void Apply(gl::Program& program);

private:
    void Allocate();

    gl::Handle _depth{gl::Handle::Texture};
    gl::Handle _framebuffer{gl::Handle::Framebuffer};
    Mat4 _matrix;
    float _texelSize = 0;
};

}  // namespace brisquel
