/*
 * Finds the main camera and converts between world space and its view. The projection and both
 * conversions share `HalfExtent`, half the view's size at distance 1, so they agree on what is
 * visible.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/render_texture.h"
#include "engine/render/screen.h"
#include "engine/scene/object.h"

namespace brisquel {

Camera* Camera::Main() {
    const auto& cameras = AllLive();
    // Searched from the back, so the last listed camera that draws to no texture wins.
    const auto found = std::find_if(cameras.rbegin(), cameras.rend(), [](Camera* camera) { return !camera->target; });
    return found == cameras.rend() ? nullptr : *found;
}

Viewpoint Camera::GetViewpoint() const {
    const Vec2 half = HalfExtent();
    return {GetObject().Position(), GetObject().Rotation(),
            glm::perspectiveLH_NO(2 * std::atan(half.y), half.x / half.y, nearPlane, farPlane)};
}

Pixels Camera::ViewSize() const {
    return target ? target->Size() : Screen::PlayArea().size;
}

Vec3 Camera::WorldToViewport(Vec3 point) const {
    const Vec3 seen = glm::conjugate(GetObject().Rotation()) * (point - GetObject().Position());
    // Avoids dividing by zero. Points behind the camera get a negative z and mirrored x and y.
    if (seen.z == 0) return {0.5f, 0.5f, 0};
    return {Vec2(seen) / (HalfExtent() * seen.z) * 0.5f + 0.5f, seen.z};
}

Vec3 Camera::ViewportToWorld(Vec3 point) const {
    const Vec3 seen((Vec2(point) * 2.0f - 1.0f) * HalfExtent() * point.z, point.z);
    return GetObject().Position() + GetObject().Rotation() * seen;
}

Vec2 Camera::HalfExtent() const {
    constexpr float ReferenceAspect = float(Screen::ReferenceWidth) / Screen::ReferenceHeight;
    const Vec2 size = ViewSize();
    const float aspect = size.x / size.y;
    // Keeps the width in view on narrow screens: at a reference aspect of 2, an aspect of 1
    // doubles both extents.
    const float widening = target ? 1 : std::max(1.0f, ReferenceAspect / aspect);
    return Vec2(aspect, 1) * std::tan(glm::radians(fieldOfView) / 2) * widening;
}

}  // namespace brisquel
