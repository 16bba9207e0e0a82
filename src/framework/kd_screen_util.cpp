/*
 * Reduces the frame's input to a single touch phase, and maps canvas points into the world. The
 * touch positions build on `GetTouch`, and both world conversions share `CanvasToWorld`.
 */
#include "framework/kd_screen_util.h"

#include <algorithm>

#include "engine/host/input.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/ui/image.h"
#include "framework/constants.h"

namespace brisquel {
namespace {

Vec3 CanvasToWorld(const Camera& camera, Vec2 point, float distance) {
    // Dividing by the canvas size gives viewport shares, so the middle of the canvas becomes (0.5,
    // 0.5).
    return camera.ViewportToWorld(Vec3(point / Screen::CanvasSize(), distance));
}

bool HappenedThisFrame(InputEvent::Type type) {
    return std::ranges::count(Input::Events(), type, &InputEvent::type) > 0;
}

}  // namespace

KDUtil::TouchInfo KDUtil::GetTouch() {
    // The order decides when several things happen in one frame: a cancel beats a press, and a
    // press beats a release.
    if (HappenedThisFrame(InputEvent::Type::Cancel)) return TouchInfo::CANCELED;
    if (Input::WasPointerPressed()) return TouchInfo::BEGAN;
    if (Input::WasPointerReleased()) return TouchInfo::ENDED;
    // Asked after the release, because a pointer just let go is no longer held and would read as
    // `NONE`.
    if (!Input::IsPointerHeld()) return TouchInfo::NONE;
    return HappenedThisFrame(InputEvent::Type::PointerMove) ? TouchInfo::MOVED : TouchInfo::STATIONARY;
}

Vec3 KDUtil::GetTouchPosition() {
    return GetTouch() == TouchInfo::NONE ? Vec3() : Vec3(Input::PointerPosition(), 0);
}

Vec3 KDUtil::GetTouchWorldPosition(const Camera& camera) {
    // Without a touch this is the world point of the canvas position (0, 0).
    return CanvasToWorld(camera, GetTouchPosition(), camera.nearPlane);
}

float KDUtil::GetAspectScale() {
    const Vec2 scale = Vec2(Screen::Size()) / GlobalParameter::ScreenSize;
    // Compares proportions, not sizes: a screen with the reference's height and 0.8 of its width
    // gives 0.8, and so does one twice as large.
    return std::min(scale.x / scale.y, 1.0f);
}

void KDUtil::AddColor(Image& image, Color color) {
    image.SetAddedColor(color);
}

void HybridUtility::SetSprite(Image& image, std::string_view path) {
    if (const Sprite* sprite = Sprite::Find(path)) image.SetSprite(sprite);
}

Camera* HybridUtility::MainCamera() {
    return Camera::Main();
}

Vec3 HybridUtility::ConvertPosition(float planeDistance, const Object& target) {
    const Camera* camera = MainCamera();
    // Without a main camera, the target's own position comes back unconverted.
    return camera ? CanvasToWorld(*camera, target.Position(), planeDistance) : target.Position();
}

}  // namespace brisquel
