#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/render/bitmap.h"
#include "engine/render/viewpoint.h"
#include "engine/scene/listed_component.h"

namespace brisquel {

class RenderTexture;

constexpr std::uint32_t LayerBit(int layer) {
    return 1u << layer;
}

/// Looks along its object's +z, and draws what it sees into the play area or into a texture.
class Camera : public ListedComponent<Camera> {
public:
    /// The one that draws the screen: of the live cameras without a target, the last enabled. May be null.
    static Camera* Main();

    Viewpoint GetViewpoint() const;
    /// The size of the target, or of the play area.
    Pixels ViewSize() const;
    /// x and y run from 0 at the bottom left of the picture to 1; z is the distance ahead, negative behind the camera.
    Vec3 WorldToViewport(Vec3 point) const;
    Vec3 ViewportToWorld(Vec3 point) const;

    /// Vertical, in degrees. On a screen taller than the reference it widens, so that nothing is lost at the sides.
    float fieldOfView = 60;
    float nearPlane = 0.5f;
    float farPlane = 400;
    /// Meshes that lie wholly further away are left out, while the sea and the sky go on.
    float meshRange = 400;
    /// How far ahead there are shadows. The shorter, the crisper they are.
    float shadowRange = 56;
    std::uint32_t layerMask = ~0u;
    /// Left out, the camera shows the scene's sky, light and fog. Given, it shows this colour, which may be
    /// transparent, and lights its objects by plain daylight.
    std::optional<Color> background;
    /// Null for the screen.
    std::shared_ptr<RenderTexture> target;

private:
    /// Half the picture's width and height at a distance of 1.
    Vec2 HalfExtent() const;
};

}  // namespace brisquel
