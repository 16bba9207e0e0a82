#include <cstdlib>

#include "build_settings.h"
#include "platform/gdpr_service.h"
#include "platform/push_service.h"
#include "platform/tenjin_service.h"
#include "sdk/notification_sdk.h"
#include "support/game_test.h"

namespace brisquel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using PlatformServicesTest = GameTest;

TEST_F(PlatformServicesTest, ConsentIsAskedInExactlyTheListedTimeZones) {
    for (const auto& [zone, asks] : {std::pair{"Europe/Berlin", true},
                                     {":/usr/share/zoneinfo/Europe/Lisbon", true},
                                     {"Europe/Moscow", false},
                                     {"europe/berlin", false},
                                     {"", false}}) {
        setenv("TZ", zone, 1);
        EXPECT_EQ(GDPRService().IsGDPRTimeZone(), asks) << zone;
    }
}

TEST_F(PlatformServicesTest, AMailIsFilledInAndEscaped) {
    Service::GDPR()->OpenMailer("a@b.example", "Q & A", "v{app_version} {idfa}?");
    EXPECT_THAT(TakeEvents("url"), ElementsAre(std::string("mailto:a@b.example?subject=Q%20%26%20A&body=v") +
                                               BuildSettings::AppVersion + "%20" + Service::GDPR()->GetIDFA() + "%3F"));
}

TEST_F(PlatformServicesTest, ClearsAreReportedWhenListedOrAtTheInterval) {
    Tables().TenjinEvent.Assign({{.OrderId = 3}});
    for (const float interval : {10.0f, 0.0f}) {
        SetParam("interval_tenjin_clear_event", interval);
        for (const int stage : {3, 15, 20}) Service::Tenjin()->SendTenjinClearEvent(stage);
    }
    EXPECT_THAT(TakeEvents("attribution"), ElementsAre("Stage_Clear_3", "Stage_Clear_20", "Stage_Clear_3"));
}

TEST_F(PlatformServicesTest, RemindersComeOnlyWhileTheAppIsInTheBackground) {
    Tables().Push.Assign({{.Time = 3600, .Title = "Soon"}, {.Time = 86400, .Title = "Late"}});
    Service::Push()->SetSubscribe(true);
    engine.SetPaused(true);
    AdvanceClock(2h);
    Sdks::I().notifications->Poll();
    engine.SetPaused(false);
    AdvanceClock(48h);
    Sdks::I().notifications->Poll();
    EXPECT_THAT(TakeEvents("notifications"),
                ElementsAre("Channel=glimmer", "Schedule=Soon", "Schedule=Late", "Show=Soon", "Cancel"));
}

}  // namespace
}  // namespace brisquel
