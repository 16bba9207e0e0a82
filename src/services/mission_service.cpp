/*
 * Draws the day's missions from the master table, stores them as player rows and measures progress
 * on them. A mission's type is stored as the enum member's name, and that text links master rows,
 * player rows and progress calls. `CreatePlayerMissions` picks kinds and targets, the progress
 * calls find a row by type and save it, and `IsDone` is the one test behind both the share and the
 * completeness of the set.
 */
#include "services/mission_service.h"

#include <fmt/format.h>

#include "data/db_model.h"
#include "framework/kd_time_util.h"
#include "framework/linq_ext.h"
#include "framework/service.h"
#include "services/chara_service.h"
#include "services/hybrid_player_service.h"

namespace brisquel {
namespace {

/// In the order of `MissionType`.
constexpr std::array MissionTexts{"Won {0} races", "Collect {0} cards", "Defeat the enemy {0} times",
                                  "Win a Race at {0}", "Collect {0} stones"};

PlayerMissionDAO& Missions() {
    return GD::M().Player.PlayerMission;
}

PlayerMissionDTO* FindByType(MissionType type) {
    return LinqExt::FirstOrNull(Missions().Values(), &PlayerMissionDTO::Type, EnumExt::Name(type));
}

// Leaves out a kind whose text is no member of `MissionType`, which lets the draw dereference the
// converted type unchecked. A character mission also needs at least one owned character, because
// the draw dereferences the one picked for it.
bool CanBeDrawn(const HybridMissionDTO& kind) {
    const std::optional<MissionType> type = EnumExt::FromName<MissionType>(kind.MissionType);
    return type && (type != MissionType::WinRaceCharacter || Service::Chara()->GetPlayerCharaListCount() > 0);
}

}  // namespace

bool MissionService::IsNecessaryCreateMission() const {
    // The first mission stands for the whole set, as all are stamped in the same call.
    const PlayerMissionDTO* first = GetPlayerMissionsDto(1);
    return !first || !KDTimeUtil::IsToday(first->CreateAt);
}

void MissionService::CreatePlayerMissions() {
    // Spans the whole renewal, because each row written below asks for a save.
    const SaveBatch batch;
    Service::HybridPlayer()->ResetAchievementReceived();
    auto kinds = LinqExt::Where(GD::M().Game.HybridMission.Values(), CanBeDrawn);
    const int count = std::min(static_cast<int>(kinds.size()), MissionCount);
    // With an unchanged number of rows, ids 1 to `count` are overwritten in place. Otherwise the
    // table is emptied and filled again: 3 stored rows but only 2 kinds to draw means delete, then
    // add 2.
    const bool reusesRows = Missions().Count() == count;
    if (!reusesRows) Missions().DeleteAll();

    for (int id = 1; id <= count; ++id) {
        // `count` is capped at the number of kinds, so the list can't run out before the loop
        // ends.
        const HybridMissionDTO& kind = *LinqExt::TakeRandom(kinds);
        const MissionType type = *EnumExt::FromName<MissionType>(kind.MissionType);
        const bool namesCharacter = type == MissionType::WinRaceCharacter;
        // The upper bound is passed one higher so that `MaxCount` itself can come up: 3 to 5
        // becomes `Range(3, 6)`. The saturating add keeps the largest int from overflowing.
        const int target = namesCharacter ? 0 : Random::Range(kind.MinCount, SaturatingAdd(kind.MaxCount, 1));
        const int characterId = namesCharacter ? Service::Chara()->GetRandomPlayerCharaDto()->CharaId : 0;
        if (reusesRows) {
            UpdatePlayerMission(id, type, target, characterId);
        } else {
            AddPlayerMission(type, target, characterId);
        }
    }
}

void MissionService::AddPlayerMission(MissionType type, int achievementCount, int characterId) {
    // The new row starts with nothing but its id; the update fills in the rest, so both paths
    // write the fields in one place.
    UpdatePlayerMission(Missions().Add({.Id = Missions().CreateIndex()}).Id, type, achievementCount, characterId);
}

// Replaces the whole row, so the progress count and the win flag, which aren't named, fall back to
// their defaults. An unknown id changes nothing.
void MissionService::UpdatePlayerMission(int id, MissionType type, int achievementCount, int characterId) {
    PlayerMissionDTO* mission = LinqExt::FirstOrNull(Missions().Values(), &PlayerMissionDTO::Id, id);
    if (!mission) return;
    *mission = {.Id = id,
                .Type = std::string(EnumExt::Name(type)),
                .AchievementCount = achievementCount,
                .CharacterId = characterId,
                .CreateAt = KDTimeUtil::GetNow()};
    Missions().SaveAll();
}

const std::deque<PlayerMissionDTO>& MissionService::GetPlayerMissions() const {
    return Missions().Values();
}

int MissionService::GetPlayerMissionListCount() const {
    return Missions().Count();
}

const PlayerMissionDTO* MissionService::GetPlayerMissionsDto(int id) const {
    return LinqExt::FirstOrNull(GetPlayerMissions(), &PlayerMissionDTO::Id, id);
}

const PlayerMissionDTO* MissionService::GetPlayerMissionDtoByMissionType(MissionType type) const {
    return FindByType(type);
}

void MissionService::AddMissionProgressByCount(MissionType type, int addCount) {
    PlayerMissionDTO* mission = FindByType(type);
    if (!mission) return;
    // Progress isn't capped at the target, which is why `IsDone` compares with "at least".
    mission->ProgressCount = SaturatingAdd(mission->ProgressCount, addCount);
    Missions().SaveAll();
}

void MissionService::AddMissionProgressByCharacter(int charaId) {
    PlayerMissionDTO* mission = FindByType(MissionType::WinRaceCharacter);
    if (!mission || mission->CharacterId != charaId) return;
    mission->IsRaceWin = true;
    Missions().SaveAll();
}

bool MissionService::IsDone(const PlayerMissionDTO& mission) {
    // A character mission is stored with a target of 0, so the comparison below would call it done
    // from the start (0 >= 0). Its win flag decides instead.
    if (mission.Type == EnumExt::Name(MissionType::WinRaceCharacter)) return mission.IsRaceWin;
    return mission.ProgressCount >= mission.AchievementCount;
}

float MissionService::GetMissionProgress() const {
    const auto done = std::ranges::count_if(GetPlayerMissions(), IsDone);
    // Dividing by at least 1 makes an empty list 0 / 1 = 0; two of three done gives about 0.67.
    return static_cast<float>(done) / static_cast<float>(std::max(Missions().Count(), 1));
}

bool MissionService::IsCompleteMission() const {
    return std::ranges::all_of(GetPlayerMissions(), IsDone);
}

std::string MissionService::GetMissionText(MissionType type, std::string_view value) const {
    // The pattern is picked by the type's position at run time, so it can't be checked at compile
    // time. "5" for `WinRaceCount` gives "Won 5 races".
    return fmt::format(fmt::runtime(MissionTexts.at(static_cast<std::size_t>(type))), value);
}

}  // namespace brisquel
