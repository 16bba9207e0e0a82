/*
 * Turns a stage's id list into racers and keeps them for the rest of the race. The two create
 * methods differ in their lanes, names and opponent data, but both place a racer, initialise it
 * and then hand it to `Enlist`. `InitCharacters` comes later, as a second pass over the finished
 * list, so every racer exists before the first one is bound. The position in that list is the lane
 * index that `GetCharacterPresenter` takes.
 */
#include "course/character_manager.h"

#include "course/camera_manager.h"
#include "course/hybrid_npc_record.h"
#include "course/line_up.h"
#include "data/db_model.h"
#include "framework/kd_text_util.h"
#include "framework/linq_ext.h"
#include "framework/service.h"
#include "racer/character_presenter.h"
#include "services/chara_service.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"
#include "services/player_service.h"

namespace brisquel {
namespace {

const NpcDTO* NpcRecord(int id) {
    const NpcDTO* record = GD::M().Game.Npc.FindById(id);
    // An id without a row gets a random opponent instead of leaving the lane without a record.
    return record ? record : LinqExt::RandomAt(GD::M().Game.Npc.Values());
}

/// The name that the matching drew; they repeat if there are too few.
std::string HybridNpcName(int ownerId) {
    const std::vector<std::string>& names = Service::HybridStage()->CurrentNpcNameList();
    // Owner ids of opponents are taken to start at 1: with 3 names, owner 1 gets `names[0]` and
    // owner 4 wraps round to `names[0]` again. The test for an empty list also prevents a
    // remainder by zero.
    return names.empty() ? "" : names[(ownerId - 1) % names.size()];
}

}  // namespace

void CharacterManager::CreateCharacters(std::string_view npcIdList) {
    _characterIdList = KDUtil::ParseIdList(npcIdList);
    NpcNames names;
    for (const Lane& lane : Lanes::Normal(_characterIdList)) {
        CharacterPresenter& racer = PlaceRacer(lane);
        if (lane.ownerId == CharacterModel::PlayerId) {
            racer.Init(lane.ownerId, Service::Player()->PlayerName(), nullptr);
        } else {
            const NpcDTO* record = NpcRecord(lane.masterId);
            racer.Init(lane.ownerId, names.Draw(), record);
        }
        Enlist(racer);
    }
}

void CharacterManager::HybridCreateCharacters(std::string_view npcIdList) {
    _characterIdList = KDUtil::ParseIdList(npcIdList);
    // Stored before the loop so that `GetHybridNpcDto` has the player's values from the moment the
    // first racer is initialised.
    _currentPlayerParam = Service::HybridPlayer()->GetPlayerParam();
    for (const Lane& lane : Lanes::Hybrid(_characterIdList, Service::HybridStage()->CurrentStageType())) {
        const bool isPlayer = lane.ownerId == CharacterModel::PlayerId;
        CharacterPresenter& racer = PlaceRacer(lane);
        racer.HybridInit(lane.ownerId, isPlayer ? Service::Player()->PlayerName() : HybridNpcName(lane.ownerId),
                         lane.masterId, false);
        Enlist(racer);
    }
}

// Called after the racer's own initialisation, because its model is read here to tell whether it
// is the player.
void CharacterManager::Enlist(CharacterPresenter& racer) {
    _characterList.emplace_back(racer);
    if (racer.Model().IsPlayer) CameraManager::I()->SetPlayingCam(racer.GetObject());
}

void CharacterManager::InitCharacters() {
    for (const Ref<CharacterPresenter>& racer : _characterList) {
        racer->SetCurrentStageInfo();
        racer->InitInput();
        racer->Bind();
    }
}

CharacterPresenter* CharacterManager::GetCharacterPresenter(int laneIndex) const {
    // With 4 racers, the indices 0 to 3 are valid, while -1 and 4 give null.
    return laneIndex >= 0 && laneIndex < MaxCharacterCount() ? _characterList[laneIndex].Get() : nullptr;
}

CharacterPresenter* CharacterManager::FindFirst(bool isPlayer) const {
    for (const Ref<CharacterPresenter>& racer : _characterList) {
        // Null entries are skipped here, though `MaxCharacterCount` still counts them.
        if (racer && racer->Model().IsPlayer == isPlayer) return racer.Get();
    }
    return nullptr;
}

NpcDTO CharacterManager::GetHybridNpcDto(int npcId, const CharacterDTO* npcChara) const {
    // Works from the parameters that `HybridCreateCharacters` stored; before that call they are
    // just default values.
    return MakeHybridNpcRecord(npcId,
                               SwapCharacter(_currentPlayerParam, Service::Chara()->GetCurrentCharaDto(), npcChara));
}

}  // namespace brisquel
