/*
 * Fills the home course with opponents in two passes: the first places and names a racer for each
 * lane but the player's, and the second sets them going.
 */
#include "course/home_character_manager.h"

#include "course/home_stage_manager.h"
#include "course/line_up.h"
#include "framework/kd_text_util.h"
#include "racer/character_presenter.h"

namespace brisquel {

void HomeCharacterManager::CreateCharacters(std::string_view npcIdList) {
    if (HomeStageManager::I()->FieldList().empty()) return;
    NpcNames names;
    for (const Lane& lane : Lanes::Normal(KDUtil::ParseIdList(npcIdList))) {
        // The player's lane is skipped rather than taken out beforehand, so the opponents keep
        // their own lanes.
        if (lane.ownerId == CharacterModel::PlayerId) continue;
        CharacterPresenter& racer = PlaceRacer(lane, _charaRoot.Get());
        racer.HybridInit(lane.ownerId, names.Draw(), lane.masterId, true);
        _characterList.emplace_back(racer);
    }
}

void HomeCharacterManager::InitHomeCharacters() {
    for (const Ref<CharacterPresenter>& racer : _characterList) {
        racer->SetHomeCurrentStageInfo();
        racer->InitInput();
        racer->HomeBind();
        // Comes last, once the racer has its stage info, input and bindings.
        racer->Model().SetState(CharacterStateType::Normal);
    }
}

}  // namespace brisquel
