/*
 * Gives a family figure its own small item: a copy under this object at 0.4 of the template's
 * scale, or nothing when the template is missing.
 */
#include "racer/family_ball.h"

#include "data/master/item.h"
#include "engine/scene/template.h"
#include "framework/resources_data.h"

namespace brisquel {
namespace {

constexpr float ItemScale = 0.4f;

}  // namespace

void FamilyBall::Init(const ItemDTO& itemDto) {
    Object* item = Instantiate(ResourcesData::HybridItemPath + itemDto.IconPath, {.parent = &GetObject()});
    if (item) item->SetLocalScale(item->LocalScale() * ItemScale);
}

}  // namespace brisquel
