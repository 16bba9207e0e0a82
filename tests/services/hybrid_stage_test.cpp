/*
 * Checks how a stage is chosen, prepared and rewarded in the mode that HybridStageService runs.
 * SetUp gives two fixed stages, three templates for the numbers after them, and a few content and
 * opponent rows, and the tests read what the service makes of these. The service keeps the current
 * stage between calls, so the order of preview, bonus set-up and normal set-up matters in the test
 * that goes through all three.
 */
#include "services/hybrid_in_game_service.h"
#include "services/hybrid_player_service.h"
#include "services/hybrid_stage_service.h"
#include "support/game_test.h"

namespace brisquel {
namespace {

using testing::ElementsAre;

class HybridStage : public GameTest {
protected:
    void SetUp() override {
        // The base class starts the game, which loads all tables, so rows assigned before this
        // call would be overwritten.
        GameTest::SetUp();
        Tables().HybridStage.Assign({{.Id = 1,
                                      .StageType = "TimeAttack",
                                      .NpcIdList = "0",
                                      .ContentId = 4,
                                      .LimitTime = 60,
                                      .GoalRewardList = "1,2"},
                                     {.Id = 2, .StageType = "Boss", .NpcIdList = "0,1", .GoalRewardList = "1,2"}});
        Tables().HybridRandomStage.Assign(
            {{.Id = 1, .StageType = "Live"}, {.Id = 2, .StageType = "Normal"}, {.Id = 3, .StageType = "Boss"}});
        Tables().LiveStageContent.Assign({{{.Id = 1, .StageId = 5}},
                                          {{.Id = 2, .StageId = 6, .FieldId = 3, .IsSelectRandom = 1}},
                                          {{.Id = 3, .StageId = 6, .FieldId = 1, .GateList = "2"}}});
        // The only opponent row; other ids in a list fall back to a default look.
        Tables().HybridNpc.Assign({{.Id = 3, .CharaId = 4, .ItemId = 2}});
    }

    static HybridStageService& Stages() { return *Service::HybridStage(); }

    /// The character and item of each opponent.
    static std::vector<std::string> LineUp(const char* stageType) {
        // Four entries give two opponents: the zeros add none, 3 has a row, and "abc" is no number
        // but still gets a place.
        Stages().InitStageInfo({.StageType = stageType, .NpcIdList = "0,3,abc,0"});
        std::vector<std::string> looks;
        for (int npc = 0; npc < Stages().NpcCount(); ++npc) {
            looks.push_back(Stages().CurrentNpcCharaList()[npc]->IconPath + " " +
                            Stages().CurrentNpcItemList()[npc]->IconPath);
        }
        return looks;
    }
};

TEST_F(HybridStage, TemplatesRepeatPastTheTable) {
    std::vector<std::string> types;
    // Number 2 is the last fixed stage. After it the templates take turns by (number - 3) % 3:
    // number 3 gives 0, Live, number 5 gives 2, Boss, and number 6 gives 0, Live again.
    for (int number = 2; number <= 6; ++number) types.push_back(Stages().GetStageDtoByStageNum(number).StageType);
    EXPECT_THAT(types, ElementsAre("Boss", "Live", "Normal", "Boss", "Live"));

    const HybridStageDTO live = Stages().GetStageDtoByStageNum(6);
    // The template sets just its id and type, so the service has filled in the rest: the stage
    // number serves as both id and content id.
    EXPECT_EQ(std::tie(live.Id, live.ContentId, live.GoalRewardList, live.IsEnableNpcGoal, live.IsApplyPack),
              std::tuple(6, 6, "1,2", 1, 1));
    const std::vector<StageContentDTO> fields = Stages().GetStageContentDtoList(HybridStageType::Live, 6);
    // Stops the test here on a wrong size, as the next line reads both elements. Two of the three
    // content rows have stage id 6.
    ASSERT_EQ(fields.size(), 2U);
    EXPECT_EQ(std::tie(fields[0].FieldId, fields[1].GateList), std::tuple(3, "2"));

    Tables().HybridRandomStage.Assign({});
    // With no templates left, number 6 has the opponents of the last fixed stage, whose list is
    // "0,1".
    EXPECT_EQ(Stages().GetStageDtoByStageNum(6).NpcIdList, "0,1");
}

TEST_F(HybridStage, TheStageTypeDressesTheOpponents) {
    // Live takes character and item from the opponent's row where there is one. Boss gives both
    // the same look, row or not. Type names are case-sensitive, so "boss" is treated as unknown
    // and gives the default look.
    EXPECT_THAT(LineUp("Live"), ElementsAre("Mage BeachBall", "HyperCasual SnowBall"));
    EXPECT_THAT(LineUp("Boss"), ElementsAre("HyperCasual Spike", "HyperCasual Spike"));
    EXPECT_THAT(LineUp("boss"), ElementsAre("HyperCasual SnowBall", "HyperCasual SnowBall"));
}

TEST_F(HybridStage, APreviewKeepsTheLastRunAndASetUpResetsIt) {
    SetHybridParam("bonus_limit_time", 25.9f);
    Stages().SetStage();
    EXPECT_EQ(Stages().LimitTime, 60);
    Stages().CurrentStoneCount = 9;

    Service::HybridInGame()->IsAfterGardenLevelUp = true;
    // Choosing the next stage changes the stage type alone; the 9 stones and 60 seconds of the
    // last run can still be read until a set-up follows.
    Stages().SetNextStageDto();
    EXPECT_EQ(Stages().CurrentStageType(), HybridStageType::Bonus);
    EXPECT_EQ(std::pair(Stages().CurrentStoneCount, Stages().LimitTime), std::pair(9, 60));

    Stages().SetBonusStage();
    // The stones are back to 0, and the limit of 25.9 is cut to 25, not rounded to 26.
    EXPECT_EQ(std::pair(Stages().CurrentStoneCount, Stages().LimitTime), std::pair(0, 25));
    EXPECT_EQ(Stages().CurrentStageDto().ContentId, 4);

    Service::HybridPlayer()->InCreaseCurrentStageNum();
    // Raising the stage number is not enough for the panel; it shows once the new stage has been
    // set up.
    EXPECT_FALSE(Service::HybridInGame()->IsShowStartRewardPanel());
    Stages().SetStage();
    EXPECT_TRUE(Service::HybridInGame()->IsShowStartRewardPanel());
    // Stage 2 names no time limit, and the bonus run's 25 is still in place after its set-up.
    EXPECT_EQ(Stages().LimitTime, 25);
}

TEST_F(HybridStage, TheRewardIsSpreadOverTheGimmicks) {
    SetHybridParam("base_coin_count", 100);
    // Equal bounds leave the random rate one possible value. 100 coins at 1.5 make 150, and 150
    // over 7 gimmicks is 21.4, cut to 21.
    SetHybridParam("min_coin_multiple_rate", 1.5f);
    SetHybridParam("max_coin_multiple_rate", 1.5f);
    Stages().SetRewardPerGimmick(7);
    EXPECT_EQ(Stages().GetGimmickCoin(), 21);
    // No gimmicks must give no reward, rather than a division by zero.
    Stages().SetRewardPerGimmick(0);
    EXPECT_EQ(Stages().GetGimmickCoin() + Stages().GetGimmickStone(), 0);
}

}  // namespace
}  // namespace brisquel
