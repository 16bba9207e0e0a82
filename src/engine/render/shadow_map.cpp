/*
 * Renders the depth of shadow casters from the sun and hands it to a shader for comparison. A draw
 * list seen from SunViewpoint goes to Draw, which stores the matrix and texel size that Apply
 * sets, so Draw must come before Apply.
 */
#include "engine/render/shadow_map.h"

#include <GLES3/gl3.h>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/texture.h"

namespace brisquel {
namespace {

constexpr int Resolution = 1024;
constexpr int TextureUnit = 1;

}  // namespace

Viewpoint ShadowMap::SunViewpoint(const Viewpoint& camera, float range, Vec3 towardsSun) {
    const Quat rotation = LookRotation(-towardsSun);
    const float radius = range / 2;
    const float texelSize = range / Resolution;
    // Rounding happens along the sun's own axes, where the map's texels lie. With a range of 40 a
    // texel is 40 / 1024, about 0.039 units, and the centre moves only in such steps.
    const Vec3 center = glm::conjugate(rotation) * (camera.Position() + camera.Forward() * radius);
    return {rotation * (glm::round(center / texelSize) * texelSize), rotation,
            glm::orthoLH_NO(-radius, radius, -radius, radius, -range, range)};
}

void ShadowMap::Draw(const DrawList& casters, MeshPass& pass) {
    const Viewpoint& sun = casters.GetViewpoint();
    _matrix = Compose(Vec3(0.5f), {}, Vec3(0.5f)) * sun.Matrix();
    // For a view from SunViewpoint the projection's first entry is 2 / range, so this gives back
    // range / 1024.
    _texelSize = 2 / sun.Projection()[0][0] / Resolution;

    if (!_framebuffer.Exists()) Allocate();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glViewport(0, 0, Resolution, Resolution);
    glClear(GL_DEPTH_BUFFER_BIT);
    pass.DrawDepth(casters);
}

void ShadowMap::Apply(gl::Program& program) {
    glActiveTexture(GL_TEXTURE0 + TextureUnit);
    glBindTexture(GL_TEXTURE_2D, _depth.Id());
    glActiveTexture(GL_TEXTURE0);
    program.Set("uShadowMap", TextureUnit);
    program.Set("uShadowMatrix", _matrix);
    program.Set("uShadowTexel", _texelSize);
}

void ShadowMap::Allocate() {
    glBindTexture(GL_TEXTURE_2D, _depth.Id());
    glTexStorage2D(GL_TEXTURE_2D, 1, GL_DEPTH_COMPONENT16, Resolution, Resolution);
    gl::SetSampling({});
    // A depth texture may be filtered linearly only while comparison is on; without it the texture
    // counts as incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _depth.Id(), 0);
}

}  // namespace brisquel
