#pragma once

#include "data/player/player_mission.h"
#include "framework/enum_ext.h"

namespace brisquel {

enum class MissionType { WinRaceCount, CollectionCardCount, KillEnemyCount, WinRaceCharacter, CollectionStoneCount };
template <>
inline constexpr std::array EnumNames<MissionType>{"WinRaceCount", "CollectionCardCount", "KillEnemyCount",
                                                   "WinRaceCharacter", "CollectionStoneCount"};

/// The daily missions of the hybrid mode. The mission screen renews them when it finds that the date has changed.
class MissionService {
public:
    static constexpr int MissionCount = 3;

    bool IsNecessaryCreateMission() const;
    /// Draws the day's missions, all different; fewer than `MissionCount` only when the table has no more.
    void CreatePlayerMissions();
    void AddPlayerMission(MissionType type, int achievementCount, int characterId);
    /// Starts that row anew.
    void UpdatePlayerMission(int id, MissionType type, int achievementCount, int characterId);

    const std::deque<PlayerMissionDTO>& GetPlayerMissions() const;
    int GetPlayerMissionListCount() const;
    /// Null when today has no such mission.
    const PlayerMissionDTO* GetPlayerMissionsDto(int id) const;
    const PlayerMissionDTO* GetPlayerMissionDtoByMissionType(MissionType type) const;

    /// Progress on a mission that today doesn't have is dropped.
    void AddMissionProgressByCount(MissionType type, int addCount);
    /// Notes a race won with that character.
    void AddMissionProgressByCharacter(int charaId);

    static bool IsDone(const PlayerMissionDTO& mission);
    /// The share of the day's missions that are done, from 0 to 1.
    float GetMissionProgress() const;
    /// True with no missions, too.
    bool IsCompleteMission() const;
    std::string GetMissionText(MissionType type, std::string_view value) const;
};

}  // namespace brisquel
