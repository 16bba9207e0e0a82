/*
 * Hangs a ribbon on each mesh renderer of a racer's body and switches them together. Init needs
 * the body to be in place already: without a skin below this object, or without the ribbon
 * profile, the list gains nothing and there is no trail to switch.
 */
#include "racer/character_trail_modifier.h"

#include "engine/core/resources.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/ribbon.h"
#include "racer/character_skin.h"

namespace brisquel {

void CharacterTrailModifier::Init() {
    const auto* profile = Resources<RibbonDef>::Find("Hybrid/InGame/CharaTrail");
    const auto* body = GetObject().GetInChildren<CharacterSkin>();
    if (!profile || !body) return;
    for (const MeshRenderer* part : body->GetObject().GetAllInChildren<MeshRenderer>()) {
        _trailEffectList.emplace_back(part->GetObject().Add<Ribbon>(*profile));
    }
    SetTrailActive(false);
}

void CharacterTrailModifier::SetTrailActive(bool isActive) {
    for (const Ref<Ribbon>& trail : _trailEffectList) trail->SetEnabled(isActive);
}

}  // namespace brisquel
