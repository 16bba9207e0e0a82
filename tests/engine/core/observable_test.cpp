/*
 * Checks the ways in which code is told of a change: by a value it observes, by a published enum
 * value, and through a throttled call. Handlers belong to an Owner and run inside Set or Publish,
 * so the hard cases are those where a handler changes the very thing that is calling it.
 */
#include "engine/core/observable.h"

#include "engine/core/broker.h"
#include "engine/core/throttle.h"
#include "support/engine_test.h"

namespace brisquel {
namespace {

using testing::ElementsAre;

TEST(Observable, NotifiesOnChangeOnlyInTheOrderOfSubscription) {
    Owner owner;
    Observable<int> value(1);
    std::vector<int> heard;
    // Subscribe calls the handler at once with the current value, which puts the 1 in the log;
    // OnChange waits for a change.
    value.Subscribe(owner, [&](int now) { heard.push_back(now); });
    value.OnChange(owner, [&](int now) { heard.push_back(-now); });
    value.Set(1);
    value.Set(2);
    EXPECT_THAT(heard, ElementsAre(1, 2, -2));
}

TEST(Observable, SettingFromInsideLeavesNobodyWithAStaleValue) {
    Owner owner;
    Observable<int> value;
    std::vector<int> heard;
    // The nested Set(10) runs both handlers before the outer round resumes, and ends there because
    // setting 10 again is no change. The outer round must then drop its outdated 99.
    value.OnChange(owner, [&](int now) { value.Set(std::min(now, 10)); });
    value.OnChange(owner, [&](int now) { heard.push_back(now); });
    value.Set(99);
    EXPECT_THAT(heard, ElementsAre(10));
}

TEST(Observable, SurvivesWhateverAHandlerDoes) {
    Owner owner;
    auto shortLived = std::make_unique<Owner>();
    auto value = std::make_unique<Observable<int>>();
    Subscription cancelled;
    std::string log;
    value->OnChange(*shortLived, [&](int) {
        shortLived.reset();
        cancelled.Cancel();
        // A handler added during a round first hears the next one, so "late" is logged by Set(2)
        // alone.
        value->OnChange(owner, [&](int) { log += "late "; });
        log += "first ";
    });
    value->OnChange(*shortLived, [&](int) { log += "ownerless "; });
    cancelled = value->OnChange(owner, [&](int) { log += "cancelled "; });
    value->Set(1);
    // This runs after "late" and destroys the observable in the middle of its own round, so the
    // handler behind it must not be reached.
    value->OnChange(owner, [&](int) { value.reset(); });
    value->OnChange(owner, [&](int) { log += "destroyed "; });
    value->Set(2);
    EXPECT_EQ(log, "first late ");
}

TEST(Broker, DeliversByTypeAndValue) {
    enum class Tab { Home, Shop };
    enum class Other { Home };
    Owner owner;
    int heard = 0;
    Broker::Subscribe(owner, Tab::Home, [&] { ++heard; });
    Broker::Publish(Tab::Shop);
    // Other::Home has the same underlying number as Tab::Home, so only the type tells them apart.
    Broker::Publish(Other::Home);
    Broker::Publish(Tab::Home);
    EXPECT_EQ(heard, 1);
}

using ThrottleTest = EngineTest;

TEST_F(ThrottleTest, TakesTheFirstTapAndReopensEvenWhileTheGameStandsStill) {
    Time::SetScale(0);
    int taps = 0;
    const auto tap = Throttled(0.5f, [&] { ++taps; });
    for (int i = 0; i < 4; ++i) {
        tap();
        RunSeconds(0.2f);
    }
    // The taps fall at 0, 0.2, 0.4 and 0.6 s of unscaled time; the first counts, and so does the
    // last, after the 0.5 s have run out.
    EXPECT_EQ(taps, 2);
}

}  // namespace
}  // namespace brisquel
