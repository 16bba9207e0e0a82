#pragma once

#include "data/master/character.h"
#include "data/master/hybrid_stage.h"
#include "data/master/item.h"
#include "data/master/stage_content.h"
#include "services/hybrid_stage_types.h"
#include "services/play_timer.h"

namespace brisquel {

struct HybridBgDTO;
struct HybridRandomStageDTO;

/// Decides what a hybrid race holds, and keeps the totals of the race under way. Nothing here is stored.
class HybridStageService {
public:
    std::span<const HybridStageDTO> Stages() const;
    std::span<const HybridRandomStageDTO> RandomStages() const;
    std::span<const HybridBgDTO> Bgs() const;

    /// Sets up the race of the player's stage number, or a bonus race in its place.
    void SetStage();
    void SetBonusStage();
    /// Makes the coming stage current for the home screen to show, and leaves the last race's totals alone.
    void SetNextStageDto();
    /// Makes the stage current and starts a new run.
    void InitStageInfo(HybridStageDTO stage);
    /// Draws up the line-up of the current stage.
    void SetNpcInfo();

    const HybridStageDTO& CurrentStageDto() const { return _currentStage; }
    HybridStageType CurrentStageType() const { return GetHybridStageType(_currentStage.StageType); }
    bool IsApplyPack() const { return _currentStage.IsApplyPack == 1; }

    /// The opponents in lane order. A character or item that the tables lack is null.
    int NpcCount() const { return static_cast<int>(_npcNames.size()); }
    const std::vector<const CharacterDTO*>& CurrentNpcCharaList() const { return _npcCharas; }
    const std::vector<const ItemDTO*>& CurrentNpcItemList() const { return _npcItems; }
    const std::vector<std::string>& CurrentNpcNameList() const { return _npcNames; }

    /// The table's row, else a repeating stage (drawn anew at each call), else the table's last stage.
    HybridStageDTO GetStageDtoByStageNum(int stageNum) const;
    /// Nothing when there is no template for that number.
    std::optional<HybridStageDTO> GetRandomStageDto(int stageNum) const;
    /// Any text but a member's exact name is Normal.
    static HybridStageType GetHybridStageType(std::string_view text);
    int GetRandomContentId(HybridStageType type) const;
    /// The fields of a course. A bonus course has none: its builder makes it alone.
    std::vector<StageContentDTO> GetStageContentDtoList(HybridStageType type, int contentId) const;
    /// 0 when there are no backgrounds.
    int GetRandomBgId() const;
    int GetDefaultBgId() const;

    /// Spreads a race's base reward over its gimmicks.
    void SetRewardPerGimmick(int gimmickCount);
    /// One gimmick's share, varied at random.
    int GetGimmickCoin() const;
    int GetGimmickStone() const;

    /// Time a race and report it, unless it is a bonus race.
    void SetStageStartTime();
    void SetStagePlayTime() const;

    /// Seconds left on a timed stage.
    int LimitTime = 0;
    brisquel::StartBoostType StartBoostType = brisquel::StartBoostType::None;
    int CurrentCoinCount = 0;
    int CurrentStoneCount = 0;
    int CurrentShieldCount = 0;
    int CurrentPackCount = 0;

private:
    HybridStageDTO PlayersStage() const;
    HybridStageDTO BonusStageFor(const HybridStageDTO& regular) const;
    void AddNpc(int npcId);

    HybridStageDTO _currentStage;
    std::vector<const CharacterDTO*> _npcCharas;
    std::vector<const ItemDTO*> _npcItems;
    std::vector<std::string> _npcNames;
    int _coinCountPerGimmick = 0;
    int _stoneCountPerGimmick = 0;
    PlayTimer _playTimer;
};

}  // namespace brisquel
