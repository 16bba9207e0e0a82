/*
 * Finds the two portals of a short cut when its button is touched, and hands out the four points
 * of the way through them.
 */
#include "course/items/short_cut_item.h"

#include "course/field.h"
#include "course/short_cut_gimmick.h"
#include "course/stage_manager.h"
#include "racer/character_model.h"

namespace brisquel {

Vec3 ShortCutItem::EntryPosition() const {
    return _entry->DoorwayPointPosition();
}

Vec3 ShortCutItem::EntryPortalPosition() const {
    return _entry->PortalPointPosition();
}

Vec3 ShortCutItem::ExitPortalPosition() const {
    return _exit->PortalPointPosition();
}

Vec3 ShortCutItem::ExitPosition() const {
    return _exit->DoorwayPointPosition();
}

void ShortCutItem::OnHit(CharacterView& view, CharacterModel& model) {
    _entry = model.CurrentField->EntryShortCutGimmick();
    // The exit stands on the next field: a touch at level 2 looks it up on field 3.
    _exit = StageManager::I()->FieldAt(model.FieldLevel.Value() + 1)->ExitShortCutGimmick();
    // The base call is what makes the button sink.
    ButtonItem::OnHit(view, model);
}

}  // namespace brisquel
