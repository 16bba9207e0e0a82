/*
 * Finds a skin's figure and thumbnail by joining a folder and the skin's Name into a resource
 * path, so a skin renamed in the table needs both assets renamed too.
 */
#include "screens/outgame/skin/skin_resources.h"

#include <fmt/format.h>

#include "data/master/skin.h"
#include "framework/kd_resource.h"

namespace brisquel {

Object* InstantiateSkin(const SkinDTO& skin, Object& parent, Vec3 localPosition) {
    const Template* prefab = KDResource::LoadPrefab(fmt::format("{}/{}", ResourcesData::SkinPath, skin.Name));
    if (!prefab) return nullptr;
    Object& figure = Instantiate(*prefab, {.parent = &parent});
    figure.SetLocalPosition(localPosition);
    return &figure;
}

const Sprite* LoadSkinThumbnail(const SkinDTO& skin) {
    return KDResource::LoadSprite(fmt::format("{}/{}", ResourcesData::SkinThumbPath, skin.Name));
}

}  // namespace brisquel
