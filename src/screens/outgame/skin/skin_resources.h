#pragma once

#include "engine/core/math.h"

namespace brisquel {

class Object;
class Sprite;
struct SkinDTO;

// Each gives null for a skin whose name the package doesn't know.

Object* InstantiateSkin(const SkinDTO& skin, Object& parent, Vec3 localPosition);
const Sprite* LoadSkinThumbnail(const SkinDTO& skin);

}  // namespace brisquel
