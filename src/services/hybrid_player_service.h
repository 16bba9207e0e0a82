#pragma once

#include "data/player/player_hybrid_info.h"
#include "services/hybrid_player_param.h"

namespace brisquel {

/// The hybrid mode's progress: the row of `player_hybrid_info`. Every change is saved at once.
class HybridPlayerService {
public:
    static constexpr int MaxShieldCount = 3;

    /// Writes the defaults of a first launch into a row that has never had them.
    void Init();
    HybridPlayerParam GetPlayerParam() const;

    int Coin() const { return Row().Coin; }
    /// The new balance; 0, and no change, for a negative amount.
    int AddCoin(int num) { return num < 0 ? 0 : Table().AddAndSave(&DTO::Coin, num); }
    /// False, and no change, when the balance is too low.
    bool PayCoin(int num);
    int Star() const { return Row().Star; }
    void PlusStar(int star) { Table().AddAndSave(&DTO::Star, star); }

    int CurrentStageNum() const { return Row().CurrentStageNum; }
    void InCreaseCurrentStageNum() { Table().AddAndSave(&DTO::CurrentStageNum, 1); }
    int LastSendStartStateNum() const { return Row().LastSendStartStateNum; }
    void SetLastSendStartStageNum(int num) { Table().SetAndSave(&DTO::LastSendStartStateNum, num); }
    int LoseStreakCount() const { return Row().LoseStreakCount; }
    void AddLoseStreakCount() { Table().AddAndSave(&DTO::LoseStreakCount, 1); }
    void ResetLoseStreakCount() { Table().SetAndSave(&DTO::LoseStreakCount, 0); }

    int GardenLevel() const { return Row().GardenLevel; }
    int GardenChildLevel() const { return Row().GardenChildLevel; }
    int CurrentGardenUseStoneCount() const { return Row().CurrentGardenUseStoneCount; }
    int CurrentGardenNeedStoneCount() const { return Row().CurrentGardenNeedStoneCount; }
    int UserLevel() const { return Row().UserLevel; }
    /// The new level starts without experience.
    void PlusUserLevel();

    int SpeedLevel() const { return Row().SpeedLevel; }
    void PlusSpeedLevel();
    bool IsMaxSpeed(int level) const;
    /// The price of the level after `level`; 0 when there is none.
    int GetNextSpeedCost(int level) const;
    int UpgradeCount() const { return Row().UpgradeCount; }
    void AddUpgradeCount();

    /// Whether the prize for all of the day's missions has been taken.
    bool IsAchievementReceived() const { return Row().IsAchievementReceived; }
    void SetAchievementReceived() { Table().SetAndSave(&DTO::IsAchievementReceived, true); }
    void ResetAchievementReceived() { Table().SetAndSave(&DTO::IsAchievementReceived, false); }
    int MissionReceiveCount() const { return Row().MissionReceiveCount; }
    void AddMissionReceiveCount();

    const std::string& Name() const { return Row().Name; }
    void SetPlayerName(std::string name) { Table().SetAndSave(&DTO::Name, std::move(name)); }
    int AvatarId() const { return Row().AvatarId; }
    void SetAvatarId(int id) { Table().SetAndSave(&DTO::AvatarId, id); }

    int ShieldCount() const { return Row().ShieldCount; }
    /// The count stays from 0 to `MaxShieldCount`.
    void PlusShieldCount(int count);
    bool IsShieldDamaged() const { return Row().IsShieldDamaged; }
    void SetShieldDamaged() { Table().SetAndSave(&DTO::IsShieldDamaged, true); }
    void ResetShieldDamaged() { Table().SetAndSave(&DTO::IsShieldDamaged, false); }

    bool IsShowUpgradeTutorial() const { return Row().IsShowUpgradeTutorial; }
    void SetShowUpgradeTutorial() { Table().SetAndSave(&DTO::IsShowUpgradeTutorial, true); }
    bool IsShowMissionTutorial() const { return Row().IsShowMissionTutorial; }
    void SetShowMissionTutorial() { Table().SetAndSave(&DTO::IsShowMissionTutorial, true); }
    bool IsShowShopTutorial() const { return Row().IsShowShopTutorial; }
    void SetShowShopTutorial() { Table().SetAndSave(&DTO::IsShowShopTutorial, true); }
    std::int64_t ApplicationPauseAt() const { return Row().ApplicationPauseAt; }
    void SetApplicationPauseAt();

    /// Not stored: whether the home screen's tabs are set up, and the stars before the present race.
    bool HasInitHomeScreen = false;
    int PrevStarCount = 0;

private:
    using DTO = PlayerHybridInfoDTO;

    static PlayerHybridInfoDAO& Table();
    static DTO& Row() { return *Table().Value(); }
};

}  // namespace brisquel
