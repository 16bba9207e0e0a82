/*
 * Paints a ride's listed renderers in its owner's colour, so Init has to come first: until then
 * the owner is 0, the player.
 */
#include "course/rides/base_after_gimmick.h"

#include "course/lanes.h"

namespace brisquel {

void BaseAfterGimmick::SetMaterial() {
    Lanes::Paint(_renderers, _characterId);
}

}  // namespace brisquel
