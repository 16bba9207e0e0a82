#pragma once

#include <string_view>

#include "engine/core/color.h"
#include "engine/core/math.h"

// Small operations on the pointer, the screen and its pictures.
namespace brisquel {

class Camera;
class Image;
class Object;

namespace KDUtil {

enum class TouchInfo { BEGAN, MOVED, STATIONARY, ENDED, CANCELED, NONE = 99 };

/// What the pointer does in this frame.
TouchInfo GetTouch();
/// In canvas units; zero while there is no touch.
Vec3 GetTouchPosition();
/// The point that lies under the touch, on the camera's near plane.
Vec3 GetTouchWorldPosition(const Camera& camera);
/// How much narrower than the reference the screen is; 1 for one as wide or wider.
float GetAspectScale();
/// Adds light of that colour to the whole image.
void AddColor(Image& image, Color color);

}  // namespace KDUtil

namespace HybridUtility {

/// The path is taken as it is, not under "BuildIn". Where it names no sprite, the image keeps the one it has.
void SetSprite(Image& image, std::string_view path);
/// May be null.
Camera* MainCamera();
/// The point of the world, that far ahead of the main camera, that an interface object covers.
Vec3 ConvertPosition(float planeDistance, const Object& target);

}  // namespace HybridUtility
}  // namespace brisquel
