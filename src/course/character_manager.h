#pragma once

#include <string_view>
#include <vector>

#include "data/master/npc.h"
#include "framework/kd_singleton_component.h"
#include "services/hybrid_player_param.h"

namespace brisquel {

class CharacterPresenter;
struct CharacterDTO;

/// The racers of a race, in lane order. They are created before the course is built, and initialised after.
class CharacterManager : public KDSingletonComponent<CharacterManager> {
public:
    /// One racer for each entry of a stage's id list, in which 0 is the player.
    void CreateCharacters(std::string_view npcIdList);
    void HybridCreateCharacters(std::string_view npcIdList);
    void InitCharacters();

    const std::vector<Ref<CharacterPresenter>>& CharacterList() const { return _characterList; }
    const std::vector<int>& CharacterIdList() const { return _characterIdList; }
    int MaxCharacterCount() const { return static_cast<int>(_characterList.size()); }
    // Each of these three is null when there is no such racer.
    CharacterPresenter* GetCharacterPresenter(int laneIndex) const;
    CharacterPresenter* GetPlayerPresenter() const { return FindFirst(true); }
    /// The opponent furthest to the left.
    CharacterPresenter* GetRandomNpcPresenter() const { return FindFirst(false); }

    const HybridPlayerParam& CurrentPlayerParam() const { return _currentPlayerParam; }
    /// The record of a hybrid opponent, which keeps pace with the player's upgrades. The character may be null.
    NpcDTO GetHybridNpcDto(int npcId, const CharacterDTO* npcChara) const;

private:
    CharacterPresenter* FindFirst(bool isPlayer) const;
    void Enlist(CharacterPresenter& racer);

    std::vector<Ref<CharacterPresenter>> _characterList;
    std::vector<int> _characterIdList;
    HybridPlayerParam _currentPlayerParam;
};

}  // namespace brisquel
