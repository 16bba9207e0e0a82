/*
 * Builds the stage for the player's next race and holds its state: rivals, rewards and play time.
 * A stage comes from the table while its number is listed, and past that from a repeating template
 * with random content and background. SetStage and SetBonusStage start a race with fresh counters,
 * while SetNextStageDto prepares the stage without touching them. Most other methods read the
 * current stage, so one of these three has to run first.
 */
#include "services/hybrid_stage_service.h"

#include "data/db_model.h"
#include "framework/kd_text_util.h"
#include "framework/linq_ext.h"
#include "framework/service.h"
#include "services/chara_service.h"
#include "services/hybrid_in_game_service.h"
#include "services/hybrid_player_service.h"
#include "services/item_service.h"
#include "services/parameter_service.h"
#include "services/ranking_service.h"

namespace brisquel {
namespace {

// Rows are found by the type's name, so the enum names have to match those the content is stored
// under.
std::vector<const HybridContentRow*> ContentRows(HybridStageType type) {
    return GD::M().Game.HybridContent(EnumExt::Name(type));
}

StageContentDTO ToStageContent(const HybridContentRow& row) {
    return {.Id = row.Id,
            .FieldId = row.FieldId,
            .GimmickId = row.GimmickId,
            .AfterGimmickId = row.AfterGimmickId,
            .IsShowSpeedup = row.IsShowSpeedup,
            .IsShowShortcut = row.IsShowShortcut,
            .IsShowNeedle = row.IsShowNeedle,
            .GateList = row.GateList,
            .AnimalIdList = row.AnimalIdList};
}

const HybridRandomStageDTO* TemplateFor(int stageNum) {
    const HybridRandomStageDAO& templates = GD::M().Game.HybridRandomStage;
    if (templates.Count() == 0) return nullptr;
    // Templates repeat after the listed stages, with ids from 1. With 30 stages and 7 templates,
    // stage 31 uses template 1, stage 37 gives a remainder of 0 and uses template 7, and stage 38
    // starts over.
    const int id = (stageNum - GD::M().Game.HybridStage.Count()) % templates.Count();
    return templates.FindById(id == 0 ? templates.Count() : id);
}

int Vary(int amount, std::string_view minRateKey, std::string_view maxRateKey) {
    const HybridParameterService& tuning = *Service::HybridParam();
    // An amount of 20 with rates of 0.8 and 1.2 gives between 16 and 24, with fractions cut off.
    return TruncateToInt(Random::Range(tuning.GetParam(minRateKey), tuning.GetParam(maxRateKey)) *
                         static_cast<float>(amount));
}

}  // namespace

std::span<const HybridStageDTO> HybridStageService::Stages() const {
    return GD::M().Game.HybridStage.Values();
}

std::span<const HybridRandomStageDTO> HybridStageService::RandomStages() const {
    return GD::M().Game.HybridRandomStage.Values();
}

std::span<const HybridBgDTO> HybridStageService::Bgs() const {
    return GD::M().Game.HybridBg.Values();
}

void HybridStageService::SetStage() {
    InitStageInfo(PlayersStage());
}

void HybridStageService::SetBonusStage() {
    InitStageInfo(BonusStageFor(PlayersStage()));
}

void HybridStageService::SetNextStageDto() {
    _currentStage = PlayersStage();
    // The rivals are set while the regular stage is still current. The bonus stage lists none, so
    // doing this after the swap would leave the lists empty.
    SetNpcInfo();
    if (Service::HybridInGame()->IsAfterGardenLevelUp && !Service::HybridParam()->IsOn("is_skip_bonus_stage")) {
        _currentStage = BonusStageFor(_currentStage);
    }
}

void HybridStageService::InitStageInfo(HybridStageDTO stage) {
    // The stage must be stored first, because IsTimeLimitStage and SetNpcInfo read it back from
    // this service.
    _currentStage = std::move(stage);
    StartBoostType = brisquel::StartBoostType::None;
    CurrentCoinCount = 0;
    CurrentStoneCount = 0;
    CurrentShieldCount = 0;
    CurrentPackCount = 0;
    // For a stage without a time limit, LimitTime keeps its earlier value, so check the stage type
    // before using it.
    if (Service::HybridInGame()->IsTimeLimitStage()) LimitTime = _currentStage.LimitTime;
    SetNpcInfo();
}

void HybridStageService::SetNpcInfo() {
    // The three lists run in parallel: the same index in each belongs to the same rival. They have
    // to be cleared and filled together.
    _npcCharas.clear();
    _npcItems.clear();
    _npcNames.clear();
    for (const int npcId : KDUtil::ParseIdList(_currentStage.NpcIdList)) {
        // An id of 0 means no rival, which is how the list "0" of a bonus stage yields an empty
        // field.
        if (npcId != 0) AddNpc(npcId);
    }
}

HybridStageDTO HybridStageService::GetStageDtoByStageNum(int stageNum) const {
    const HybridStageDAO& stages = GD::M().Game.HybridStage;
    if (const HybridStageDTO* listed = stages.FindById(stageNum)) return *listed;
    // Content and background are drawn anew on each call, so asking twice for the same unlisted
    // number can give two different stages. Keep the result where they must agree.
    if (std::optional<HybridStageDTO> repeating = GetRandomStageDto(stageNum)) return *repeating;

    // With no template either, the last listed stage repeats under the number asked for. With no
    // stages at all, a blank one without rivals is returned.
    HybridStageDTO last = stages.Count() > 0 ? stages.Values().back() : HybridStageDTO{.NpcIdList = "0"};
    last.Id = stageNum;
    return last;
}

std::optional<HybridStageDTO> HybridStageService::GetRandomStageDto(int stageNum) const {
    const HybridRandomStageDTO* pattern = TemplateFor(stageNum);
    if (!pattern) return std::nullopt;

    HybridStageDTO stage{.Id = stageNum,
                         .StageType = pattern->StageType,
                         .NpcIdList = pattern->NpcIdList,
                         .ContentId = GetRandomContentId(GetHybridStageType(pattern->StageType)),
                         .BgId = GetRandomBgId(),
                         .LimitTime = pattern->LimitTime,
                         .IsShowAds = pattern->IsShowAds,
                         .AdInterval = pattern->AdInterval,
                         .IsEnableNpcGoal = 1,
                         .IsApplyPack = 1};
    // Templates supply no goal rewards here, so these are borrowed from a random listed stage.
    // With none listed the field keeps its default.
    if (const HybridStageDTO* donor = LinqExt::RandomAt(Stages())) {
        stage.GoalRewardList = donor->GoalRewardList;
    }
    return stage;
}

HybridStageType HybridStageService::GetHybridStageType(std::string_view text) {
    // A type text that matches no enum name counts as Normal.
    return EnumExt::FromName<HybridStageType>(text).value_or(HybridStageType::Normal);
}

int HybridStageService::GetRandomContentId(HybridStageType type) const {
    if (type == HybridStageType::Bonus) return 1;
    std::vector<int> contentIds;
    for (const HybridContentRow* row : ContentRows(type)) {
        // Several rows can share a StageId, one for each field. Taking each id once gives a
        // content of five rows the same chance as one of a single row.
        if (row->IsSelectRandom == 1 && std::ranges::count(contentIds, row->StageId) == 0)
            contentIds.push_back(row->StageId);
    }
    return LinqExt::RandomAt(contentIds);
}

std::vector<StageContentDTO> HybridStageService::GetStageContentDtoList(HybridStageType type, int contentId) const {
    std::vector<StageContentDTO> fields;
    for (const HybridContentRow* row : ContentRows(type)) {
        // The fields come in the order of the table's rows, and an id without rows gives an empty
        // list.
        if (row->StageId == contentId) fields.push_back(ToStageContent(*row));
    }
    return fields;
}

int HybridStageService::GetRandomBgId() const {
    const HybridBgDTO* bg = LinqExt::RandomAt(Bgs());
    return bg ? bg->Id : 0;
}

int HybridStageService::GetDefaultBgId() const {
    return Bgs().empty() ? 0 : Bgs().front().Id;
}

void HybridStageService::SetRewardPerGimmick(int gimmickCount) {
    const auto share = [&](std::string_view key) {
        // The share is a whole number, so 100 coins over 3 gimmicks give 33 each. The test also
        // prevents a division by zero on a course without gimmicks.
        return gimmickCount > 0 ? Service::HybridParam()->GetInt(key) / gimmickCount : 0;
    };
    _coinCountPerGimmick = share("base_coin_count");
    _stoneCountPerGimmick = share("base_stone_count");
}

int HybridStageService::GetGimmickCoin() const {
    // The base amount is the share from SetRewardPerGimmick, which must have run for this course.
    // Each call draws its own rate, so gimmicks can pay differently.
    return Vary(_coinCountPerGimmick, "min_coin_multiple_rate", "max_coin_multiple_rate");
}

int HybridStageService::GetGimmickStone() const {
    return Vary(_stoneCountPerGimmick, "min_stone_multiple_rate", "max_stone_multiple_rate");
}

void HybridStageService::SetStageStartTime() {
    // Bonus races are left out both here and in SetStagePlayTime, so they neither restart the
    // timer nor report a time.
    if (CurrentStageType() != HybridStageType::Bonus) _playTimer.Start();
}

void HybridStageService::SetStagePlayTime() const {
    // The stage number is read at this moment, so the report has to come before the player's stage
    // number is raised, or the time would count for the next stage.
    if (CurrentStageType() != HybridStageType::Bonus) _playTimer.Report(Service::HybridPlayer()->CurrentStageNum());
}

HybridStageDTO HybridStageService::PlayersStage() const {
    return GetStageDtoByStageNum(Service::HybridPlayer()->CurrentStageNum());
}

HybridStageDTO HybridStageService::BonusStageFor(const HybridStageDTO& regular) const {
    // The regular stage's id is kept, so the bonus race takes no number of its own.
    return {.Id = regular.Id,
            .StageType = std::string(EnumExt::Name(HybridStageType::Bonus)),
            .NpcIdList = "0",
            .ContentId = regular.ContentId,
            .BgId = GetRandomBgId(),
            .LimitTime = Service::HybridParam()->GetInt("bonus_limit_time"),
            .IsEnableNpcGoal = 1};
}

void HybridStageService::AddNpc(int npcId) {
    const HybridStageType type = CurrentStageType();
    // Rivals in Normal and Boss stages get the default character. Other types take character and
    // item from the rival's own row, and fall back to the defaults if that row is missing.
    const bool hasOwnLook = type != HybridStageType::Normal && type != HybridStageType::Boss;
    const HybridNpcDTO* look = hasOwnLook ? GD::M().Game.HybridNpc.FindById(npcId) : nullptr;
    const ItemDTO* item = look ? Service::Item()->GetItemDtoById(look->ItemId) : Service::Item()->GetDefaultItemDto();
    const HybridNpcRankingDTO* rival = Service::Ranking()->GetRandomNpc();

    _npcCharas.push_back(look ? Service::Chara()->GetCharaDtoById(look->CharaId)
                              : Service::Chara()->GetDefaultNpcCharaDto());
    // The boss item overrides the default chosen above.
    _npcItems.push_back(type == HybridStageType::Boss ? Service::Item()->GetBossItemDto() : item);
    // The name comes from a random ranking entry, not from the rival's row. Without an entry an
    // empty name is still added, which keeps the three lists the same length.
    _npcNames.push_back(rival ? rival->Name : "");
}

}  // namespace brisquel
