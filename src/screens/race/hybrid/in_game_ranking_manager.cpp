/*
 * Keeps the greatest z that each racer has reached, updated in LateUpdate while the race is
 * playing, and counts the racers ahead of the player on demand. Init must have filled the list
 * first, or the rank is 0.
 */
#include "screens/race/hybrid/in_game_ranking_manager.h"

#include <algorithm>

#include "course/character_manager.h"
#include "course/in_game_manager.h"
#include "racer/character_presenter.h"

namespace brisquel {

void InGameRankingManager::Init() {
    for (const Ref<CharacterPresenter>& racer : CharacterManager::I()->CharacterList())
        _racers.push_back({racer->Model().CharacterID, racer->GetObject(), racer->GetObject().Position().z});
}

void InGameRankingManager::LateUpdate() {
    if (InGameManager::I()->IsPlaying()) CheckCharaPos();
}

void InGameRankingManager::CheckCharaPos() {
    // The maximum only grows, so a racer who is pushed back keeps the place already earned.
    for (Progress& entry : _racers) entry.maxPosZ = std::max(entry.maxPosZ, entry.racer->Position().z);
}

int InGameRankingManager::GetPlayerRanking() const {
    const auto player = std::ranges::find(_racers, CharacterModel::PlayerId, &Progress::characterId);
    if (player == _racers.end()) return 0;
    const auto isAhead = [&](const Progress& other) {
        // Entries lie in one vector, so a lower address means an earlier lane. The player is never
        // ahead of itself. With maxima 50, 50 (player), 60 and 40, two are ahead and the place is
        // 3.
        return other.maxPosZ > player->maxPosZ || (other.maxPosZ == player->maxPosZ && &other < &*player);
    };
    return 1 + static_cast<int>(std::ranges::count_if(_racers, isAhead));
}

}  // namespace brisquel
