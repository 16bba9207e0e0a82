/*
 * Checks the services that talk to the device: consent by time zone, mail and partner links,
 * attribution events and reminders. Their effects are read back from named event lists, such as
 * url for opened links. Tests fill the data tables themselves, so each expected result follows
 * from rows or parameters set close by.
 */
#include <cstdlib>

#include "build_settings.h"
#include "content/content.h"
#include "content/scenes/loading_scene.h"
#include "engine/io/files.h"
#include "framework/popup/kd_popup_manager.h"
#include "platform/gdpr_service.h"
#include "platform/push_service.h"
#include "platform/tenjin_service.h"
#include "screens/outgame/settings/consent_popups.h"
#include "sdk/desktop/desktop_device.h"
#include "sdk/device_sdk.h"
#include "sdk/notification_sdk.h"
#include "support/game_test.h"

namespace brisquel {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using PlatformServicesTest = GameTest;

TEST_F(PlatformServicesTest, ConsentIsAskedInExactlyTheListedTimeZones) {
    // The zone may be a plain id or a colon with the path of a zone file, and both lead to the
    // same kind of id. Ids are compared with their case, so europe/berlin does not match.
    for (const auto& [zone, asks] : {std::pair{"Europe/Berlin", true},
                                     {":/usr/share/zoneinfo/Europe/Lisbon", true},
                                     {"Europe/Moscow", false},
                                     {"europe/berlin", false},
                                     {"", false}}) {
        setenv("TZ", zone, 1);
        EXPECT_EQ(GDPRService().IsGDPRTimeZone(), asks) << zone;
    }
}

TEST_F(PlatformServicesTest, AZoneFileCopiedFromAListedZoneAsksForConsentWhereItsIdIsNotListed) {
    // A small file tree of its own serves as the device's root, so the zone files of the machine
    // play no part.
    const ScratchFolder root;
    const std::filesystem::path zones = root.Path() / "usr/share/zoneinfo/Europe";
    std::filesystem::create_directories(zones);
    std::filesystem::create_directories(root.Path() / "etc");
    // The two contents differ because a copied file can be recognized only by its bytes.
    ASSERT_TRUE(ReplaceFile(zones / "Belgrade", "TZif2 belgrade") && ReplaceFile(zones / "Moscow", "TZif2 moscow"));
    // Through the link Zagreb has the same bytes as Belgrade, so a copy of that file matches both
    // names.
    std::filesystem::create_symlink("Belgrade", zones / "Zagreb");
    std::unique_ptr<DeviceSdk> device = std::make_unique<DesktopDevice>(false, root.Path());
    // After the swap the local pointer owns the former device. The second swap at the end puts it
    // back before the local one is destroyed.
    std::swap(Sdks::I().device, device);
    // Without TZ the zone has to be found from etc/localtime.
    unsetenv("TZ");
    for (const auto& [zone, asks] : {std::pair{"Belgrade", true}, {"Moscow", false}}) {
        // copy_file fails when the target exists, so the file of the previous pass goes first. On
        // the first pass there is nothing to remove, which is no error.
        std::filesystem::remove(root.Path() / "etc/localtime");
        std::filesystem::copy_file(zones / zone, root.Path() / "etc/localtime");
        EXPECT_EQ(GDPRService().IsGDPRTimeZone(), asks) << zone;
    }
    std::swap(Sdks::I().device, device);
}

TEST_F(PlatformServicesTest, AMailIsFilledInAndEscaped) {
    Service::GDPR()->OpenMailer("a@b.example", "Q & A", "v{app_version} {idfa}?");
    // The placeholders are filled in and reserved characters percent-encoded, so the ampersand in
    // the subject can't begin another field.
    EXPECT_THAT(TakeEvents("url"), ElementsAre(std::string("mailto:a@b.example?subject=Q%20%26%20A&body=v") +
                                               BuildSettings::AppVersion + "%20" + Service::GDPR()->GetIDFA() + "%3F"));
}

TEST_F(PlatformServicesTest, AMailAddressFromTheWordsIsEscapedOrRefusedWhenItWouldAddToTheLinkOrNameMore) {
    // Characters such as + / # and % are escaped and the address is used. One with ? & , ; a
    // blank, a line break or a control character is refused, because it could add fields or
    // recipients.
    for (const auto& [address, opened] :
         {std::pair{"help+game/1#x%@b.example", "mailto:help%2Bgame%2F1%23x%25@b.example?subject=S&body=B"},
          {"evil@x.example?attach=/etc/passwd", ""},
          {"a@x.example&cc=spy@x.example", ""},
          {"a@x.example,spy@x.example", ""},
          {"a@x.example;spy@x.example", ""},
          {"", "mailto:?subject=S&body=B"},
          {"a@x.example cc", ""},
          {"a@x.example\r\nBcc: spy@x.example", ""},
          {"a@x.example\u0085", ""}}) {
        Tables().Word.Assign({{.Keyword = "cs_mail_adress", .Text = address},
                              {.Keyword = "cs_mail_subject", .Text = "S"},
                              {.Keyword = "cs_mail_body", .Text = "B"}});
        Service::GDPR()->OpenContactUsMailer();
        // An empty second value in the table above means that no link may open.
        const std::vector<std::string> expected =
            *opened ? std::vector<std::string>{opened} : std::vector<std::string>{};
        EXPECT_EQ(TakeEvents("url"), expected) << address;
    }
}

TEST_F(PlatformServicesTest, APartnerLinkOpensOnlyWithoutBlanksAndAsAPlainMailToOne) {
    RegisterContent();
    AddLastingManagers(Scenes::Active());
    Tables().GdprPartnerLink.Assign({
        {.Url = "https://x.example/partners?a=1&b=2"},
        {.Url = "mailto:evil@x.example?attach=/etc/passwd&cc=spy@x.example?subject=Hi"},
        {.Url = "MAILTO:a@x.example?Subject=Hi&BCC=spy@x.example&body=See%20you&attach=~/.ssh/id_rsa"},
        {.Url = "mailto:a@x.example"},
        {.Url = "mailto:a@x.example,spy@x.example"},
        {.Url = "mailto:a@x.example%2cspy@x.example?subject=Hi"},
        {.Url = "mailto:a@x.example%3Bspy@x.example"},
        {.Url = "mailto:?to=a@x.example,spy@x.example"},
        {.Url = "https://x.example/ partners"},
        {.Url = "https://x.example/\tpartners"},
        {.Url = "https://x.example/partners\u2028"},
        {.Url = "https://x.example/partners\x7F"},
    });
    KDPopupManager::I()->Create<BasePopup>(Popup::GDPRConfigPopup);
    RunFrames(1);
    // The cells exist once the popup has been created. Clicking them one after another makes the
    // links open in the order of the table.
    for (const PartnerLinkCell* cell : Scenes::FindAll<PartnerLinkCell>()) cell->OnClickLink();
    // Five of the twelve rows open. A mail link keeps only its subject and body, so attach, BCC
    // and to are dropped, whatever their case. More than one recipient is refused, even with the
    // separator written as %2c or %3B, and so are links with blanks or control characters.
    EXPECT_THAT(TakeEvents("url"),
                ElementsAre("https://x.example/partners?a=1&b=2", "mailto:evil@x.example",
                            "MAILTO:a@x.example?Subject=Hi&body=See%20you", "mailto:a@x.example", "mailto:"));
}

TEST_F(PlatformServicesTest, ClearsAreReportedWhenListedOrAtTheInterval) {
    Tables().TenjinEvent.Assign({{.OrderId = 3}});
    // With an interval of 10, stage 3 is reported because it is listed, 20 because it is a
    // multiple, and 15 not at all. An interval of 0 leaves only the listed stage and must not be
    // divided by.
    for (const float interval : {10.0f, 0.0f}) {
        SetParam("interval_tenjin_clear_event", interval);
        for (const int stage : {3, 15, 20}) Service::Tenjin()->SendTenjinClearEvent(stage);
    }
    EXPECT_THAT(TakeEvents("attribution"), ElementsAre("Stage_Clear_3", "Stage_Clear_20", "Stage_Clear_3"));
}

TEST_F(PlatformServicesTest, RemindersComeOnlyWhileTheAppIsInTheBackground) {
    Tables().Push.Assign({{.Time = 3600, .Title = "Soon"}, {.Time = 86400, .Title = "Late"}});
    Service::Push()->SetSubscribe(true);
    // Going to the background schedules both reminders, due after one hour and after one day.
    engine.SetPaused(true);
    // Two hours later only the first is due.
    AdvanceClock(2h);
    Sdks::I().notifications->Poll();
    // Coming back cancels what is left, so the second does not show even after 48 more hours.
    engine.SetPaused(false);
    AdvanceClock(48h);
    Sdks::I().notifications->Poll();
    EXPECT_THAT(TakeEvents("notifications"),
                ElementsAre("Channel=glimmer", "Schedule=Soon", "Schedule=Late", "Show=Soon", "Cancel"));
}

}  // namespace
}  // namespace brisquel
