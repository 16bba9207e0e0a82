#pragma once

#include "data/master/npc.h"
#include "services/hybrid_player_param.h"

namespace brisquel {

struct CharacterDTO;

/// The values with one character's rates taken out and another's put in. Without both, they stay as they are.
HybridPlayerParam SwapCharacter(HybridPlayerParam param, const CharacterDTO* from, const CharacterDTO* to);

/// Those values scaled by the opponent's row, eased after a run of losses, and kept within the tuned limits.
NpcDTO MakeHybridNpcRecord(int npcId, const HybridPlayerParam& param);

}  // namespace brisquel
