/*
 * Checks what the Home scene puts on screen when the player comes back from a race. The tests
 * prepare the player and the services first, then ReturnWith marks a return and loads the scene,
 * and from there popups, reward panels and tabs are watched and tapped through in their order.
 * Services outlive the load, so a second ReturnWith in the same test shows what has been used up.
 * One test instead measures coin particles against their target.
 */
#include "engine/render/particle_system.h"
#include "engine/ui/highlight_mask.h"
#include "engine/ui/ui_particles.h"
#include "framework/popup/kd_popup_manager.h"
#include "screens/hybrid_home_test.h"
#include "screens/outgame/common/front_canvas.h"
#include "screens/outgame/common/particle_canvas_manager.h"
#include "screens/outgame/gacha/gacha_result_card.h"
#include "services/chara_service.h"
#include "services/exp_service.h"
#include "services/gacha_service.h"
#include "services/home_service.h"
#include "services/hybrid_in_game_service.h"
#include "services/hybrid_stage_service.h"
#include "services/item_service.h"

namespace brisquel {
namespace {

class AfterRace : public HybridHomeTest {
protected:
    void SetUp() override {
        HybridHomeTest::SetUp();
        // Levels the remembered star count with the present one, so that a test starts without a
        // gain in stars.
        Player().PrevStarCount = Player().Star();
    }

    // The flag and the stone count have to be in place before OpenHome loads the scene.
    void ReturnWith(int stones) {
        Service::HybridInGame()->IsReturnFromGame = true;
        Service::HybridStage()->CurrentStoneCount = stones;
        OpenHome();
    }

    /// What the first character's next level costs, so that the Upgrade tab's guide can be had.
    void GiveFirstUpgrade() {
        CharaService& charas = *Service::Chara();
        charas.AddCards(1, charas.GetNextNeedCardCount(1, charas.Level(1)));
        Player().AddCoin(charas.GetNextNeedCoinCount(1, charas.Level(1)));
    }
};

TEST_F(AfterRace, NewStarsBringTheRankingAndANewLeagueItsPopup) {
    const KDPopupManager& popups = *KDPopupManager::I();
    for (const auto& [stars, changesLeague] : {std::pair(20, false), std::pair(400, true)}) {
        // Makes the second round's gain exactly 400, whatever the first round left behind.
        Player().PrevStarCount = Player().Star();
        Player().PlusStar(stars);
        ReturnWith(1);
        RunSeconds(12);
        ASSERT_TRUE(popups.IsActiveRanking());
        EXPECT_FALSE(IsShown({"Footer"}));
        Tap("CloseButton");
        // Asked once the ranking is closed: a gain of 400 has the league popup follow, a gain of
        // 20 does not.
        ASSERT_EQ(popups.IsActiveLeague(), changesLeague);
        if (changesLeague) Tap("CloseBtn");
        EXPECT_TRUE(IsShown({"Header"}) && IsShown({"Footer"}));
    }
}

TEST_F(AfterRace, EveryRewardIsShownInItsTurn) {
    SetHybridParam("is_user_level_system", 1);
    SetHybridParam("unlock_mission_stage", 9);
    ReachStage(9);
    Service::Chara()->Unlock(2);
    Service::Item()->Unlock(2);
    Service::Exp()->IsLevelUp = true;
    Service::HybridStage()->CurrentPackCount = 2;
    ReturnWith(1);

    RunUntilShown("Tap to open");
    Tap("TouchBtn");
    RunUntilShown("Tap to continue");
    const GachaService& pack = *Service::Gacha();
    // One card for each entry of the two lists, however many copies that entry stacks.
    EXPECT_EQ(Scenes::FindAll<GachaResultCard>().size(),
              pack.LotteryCharaCountList().size() + pack.LotteryItemCountList().size());
    for (const auto& stack : pack.LotteryCharaCountList()) EXPECT_TRUE(Shows("+" + std::to_string(stack.count)));
    Tap("TouchBtn");

    RunUntilShown("Reach Level 1 !!");
    EXPECT_TRUE(FrontCanvas::I()->IsCovering());
    for (const std::string& description : {Service::Chara()->Find(2)->Desc, Service::Item()->Find(2)->Desc}) {
        RunUntilShown(description);
        RunSeconds(3);
        ASSERT_TRUE(Shows(description)) << "the first card's fade must not take the second with it";
        Tap("NextBtn");
    }
    RunUntilShown("New Feature!");
    RunSeconds(3);
    EXPECT_TRUE(IsOnTab("Home"));
    EXPECT_FALSE(FrontCanvas::I()->IsCovering());

    // The same player returns with nothing newly earned, so a reward shown here would be shown
    // twice.
    ReturnWith(1);
    EXPECT_FALSE(IsShown({"GachaPanel"}) || IsShown({"LevelUpPanel"}) || IsShown({"NewCharaPanel"}) ||
                 IsShown({"NewFeaturePanel"}));
}

TEST_F(AfterRace, ANewTabIsOpenedOnlyAfterARaceWithStones) {
    SetHybridParam("unlock_upgrade_stage", 4);
    SetHybridParam("unlock_shop_stage", 4);
    ReachStage(4);
    GiveFirstUpgrade();
    // With no stones the opening is held back, not lost: the loop below still gets both tabs, one
    // per return.
    ReturnWith(0);
    EXPECT_FALSE(Shows("New Feature!"));

    for (const char* tab : {"Upgrade", "Shop"}) {
        ReturnWith(1);
        RunSeconds(3);
        EXPECT_TRUE(IsOnTab(tab));
        EXPECT_FALSE(FrontCanvas::I()->IsCovering());
    }
}

TEST_F(AfterRace, CoinsEndTheirFlightOnTheTargetNearOrFar) {
    OpenHome();
    Object& canvas = *Scenes::Active().Find("Canvas");
    const auto addPoint = [&](Vec2 at) -> UiRect& {
        return UiRect::Of(UiRect::AddChild(canvas, "Point", RectDef::At(Anchor::BottomLeft, at, {})));
    };
    for (const Vec2& goal : {Vec2(300, 400), Vec2(600, 1100)}) {
        auto& flight = ParticleCanvasManager::I()->CreateUiHomingParticle(addPoint({100, 100}), addPoint(goal));
        const Vec3 target = flight.GetObject().GetInParents<UiParticles>()->ToParticleSpace(Vec3(goal, 0));
        flight.Play();
        RunSeconds(flight.TimeReachInTarget() + 0.5f);
        // The largest age picks the particle furthest along. The range must not be empty, so some
        // particles must still be in flight here.
        const Particle oldest =
            std::ranges::max(flight.GetObject().Get<ParticleSystem>()->Particles(), {}, &Particle::age);
        // Carries the particle on to the end of its life: with 0.1 seconds left and a speed of 500
        // it would still cover 50 units, and the point it then reaches must lie within 1 of the
        // target.
        EXPECT_LT(glm::length(Vec2(oldest.position + oldest.velocity * (oldest.lifetime - oldest.age) - target)), 1);
    }
}

TEST_F(AfterRace, TheUpgradeTabsMarkWaitsUntilItHasGuidedTheFirstUpgrade) {
    CharaService& charas = *Service::Chara();
    // Spends all cards of character 1, so the upgrade cannot be had and the tab opens without its
    // guide.
    charas.UseCards(1, charas.FindOwned(1)->CardCount);
    ReachStage(Service::Home()->GetUpgradeUnlockStageNum());
    ReturnWith(1);
    RunSeconds(3);
    ASSERT_TRUE(IsOnTab("Upgrade"));
    EXPECT_EQ(HighlightMask::Open(), nullptr);
    EXPECT_FALSE(Player().IsShowUpgradeTutorial());

    GiveFirstUpgrade();
    ReturnWith(1);
    RunSeconds(3);
    ASSERT_TRUE(IsOnTab("Upgrade"));
    EXPECT_NE(HighlightMask::Open(), nullptr);
    EXPECT_TRUE(Player().IsShowUpgradeTutorial());
}

}  // namespace

}  // namespace brisquel
