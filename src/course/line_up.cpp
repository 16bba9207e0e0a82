/*
 * Puts racers on their lanes and supplies names for the opponents. The lane's owner decides which
 * of two templates is copied, and its x is the only offset from the parent.
 */
#include "course/line_up.h"

#include "data/db_model.h"
#include "data/master/npc_name.h"
#include "engine/scene/template.h"
#include "framework/linq_ext.h"
#include "framework/resources_data.h"
#include "racer/character_presenter.h"

namespace brisquel {

CharacterPresenter& PlaceRacer(const Lane& lane, Object* parent) {
    const std::string name = lane.ownerId == CharacterModel::PlayerId ? "Player" : "NPC";
    return *Instantiate<CharacterPresenter>(ResourcesData::CharacterPath + name, {parent, Vec3(lane.x, 0, 0)});
}

std::string NpcNames::Draw() {
    if (_unused.empty()) {
        // Refilled only once empty, so a new round of names starts after the last one has ended.
        for (const NpcNameDTO& row : GD::M().Game.NpcName.Values()) _unused.push_back(row.NpcName);
    }
    return _unused.empty() ? "" : LinqExt::TakeRandom(_unused);
}

}  // namespace brisquel
