/*
 * Gathers what each camera sees into a `Picture` and hands it to the shared `Pipeline`. Cameras
 * with a target go first, so the main camera's picture can show their fresh textures. Screen areas
 * that no picture will cover are cleared to a plain colour.
 */
#include "engine/render/renderer.h"

#include <GLES3/gl3.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/pipeline.h"
#include "engine/render/ribbon.h"
#include "engine/scene/object.h"

namespace brisquel {
namespace {

/// Beside the play area, and in it while there is no camera.
constexpr Color SurroundColor = Color::Hex(0x17325C);

bool Shows(const Camera& camera, const Component& component) {
    return (camera.layerMask & LayerBit(component.GetObject().Layer())) != 0;
}

bool IsInRange(const Camera& camera, const MeshRenderer& renderer) {
    const Vec3 eye = camera.GetObject().Position();
    const Bounds bounds = renderer.WorldBounds();
    // The clamp finds the point of the box nearest to the eye, so a large mesh counts by its near
    // side. For a box from 10 to 14 along x and an eye at 0, the distance is 10; inside the box it
    // is 0.
    return glm::distance(eye, glm::clamp(eye, bounds.min, bounds.max)) <= camera.meshRange;
}

template <class T>
void AddAll(const Camera& camera, DrawList& list) {
    for (const T* component : T::AllLive()) {
        if (Shows(camera, *component)) list.Add(*component);
    }
}

Picture PictureOf(const Camera& camera) {
    const Viewpoint viewpoint = camera.GetViewpoint();
    // A camera with a plain background also ignores the current sky's light, and takes the
    // defaults of `SkyDef`.
    const SkyDef sky = camera.background ? SkyDef() : Sky::Current();
    Picture picture{.visible = DrawList(viewpoint),
                    .casters = DrawList(ShadowMap::SunViewpoint(viewpoint, camera.shadowRange, sky.lighting.direction)),
                    .sky = sky,
                    .sea = camera.background ? nullptr : Sea::Current(),
                    .background = camera.background};
    AddAll<Ribbon>(camera, picture.visible);
    AddAll<ParticleSystem>(camera, picture.visible);
    for (const MeshRenderer* renderer : MeshRenderer::AllLive()) {
        // A mesh skipped here casts no shadow either. One in range may cast a shadow into the view
        // from outside it, so casters have a list of their own.
        if (!Shows(camera, *renderer) || !IsInRange(camera, *renderer)) continue;
        picture.visible.Add(*renderer);
        if (renderer->CastsShadow()) picture.casters.Add(*renderer);
    }
    return picture;
}

void DrawTargets() {
    std::vector<Camera*> cameras = Camera::AllLive();
    std::erase_if(cameras, [](const Camera* camera) { return !camera->target; });
    // Nothing draws to textures this frame, so the draft's memory need not be held.
    if (cameras.empty()) Pipeline::Shared().ReleaseTextureDraft();
    for (const Camera* camera : cameras) {
        Picture picture = PictureOf(*camera);
        Pipeline::Shared().DrawToTexture(picture, *camera->target);
    }
}

void ClearScreen() {
    const PixelRect area = Screen::PlayArea();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glViewport(area.origin.x, area.origin.y, area.size.x, area.size.y);
    // A clear obeys the scissor but not the viewport, so with the scissor off the colour also
    // fills the screen beside the play area.
    glDisable(GL_SCISSOR_TEST);
    glClearColor(SurroundColor.r, SurroundColor.g, SurroundColor.b, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

}  // namespace

void DrawWorld(PixelRect hidden) {
    gl::Stats() = {};
    DrawTargets();

    const PixelRect area = Screen::PlayArea();
    const bool isCovered = hidden.origin == Pixels() && glm::all(glm::greaterThanEqual(hidden.size, area.size));
    const Camera* main = isCovered ? nullptr : Camera::Main();
    // A play area of 800 by 600 on a screen of 1000 by 600 leaves strips that the pipeline does
    // not touch.
    if (!main || area.size != Screen::Size()) ClearScreen();
    if (!main) return;
    Picture picture = PictureOf(*main);
    Pipeline::Shared().DrawToScreen(picture, area, hidden);
}

}  // namespace brisquel
