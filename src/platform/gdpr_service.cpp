/*
 * Decides by time zone whether consent rules apply, and builds the mails a player can send to
 * support. The zone is compared with a fixed list once, in the constructor, so a change of zone
 * during a run has no effect on the stored answer. Both mail methods take their texts from the
 * word table and go through OpenMailer, which fills in the device's details, encodes the parts and
 * hands the link to CommonNativePlugin::OpenURL.
 */
#include "platform/gdpr_service.h"

#include <fmt/format.h>

#include "data/db_model.h"
#include "engine/io/http_request.h"
#include "framework/kd_app_version.h"
#include "framework/service.h"
#include "platform/common_native_plugin.h"
#include "platform/openable_url.h"
#include "services/word_service.h"

namespace brisquel {
namespace {

constexpr std::array<std::string_view, 37> GdprTimeZoneNames{
    "Africa/Ceuta",      "Asia/Famagusta",     "Asia/Nicosia",     "Atlantic/Azores",  "Atlantic/Canary",
    "Atlantic/Madeira",  "Atlantic/Reykjavik", "Europe/Amsterdam", "Europe/Athens",    "Europe/Berlin",
    "Europe/Bratislava", "Europe/Brussels",    "Europe/Bucharest", "Europe/Budapest",  "Europe/Copenhagen",
    "Europe/Dublin",     "Europe/Helsinki",    "Europe/Lisbon",    "Europe/Ljubljana", "Europe/London",
    "Europe/Luxembourg", "Europe/Madrid",      "Europe/Malta",     "Europe/Oslo",      "Europe/Paris",
    "Europe/Prague",     "Europe/Riga",        "Europe/Rome",      "Europe/Sofia",     "Europe/Stockholm",
    "Europe/Tallinn",    "Europe/Vaduz",       "Europe/Vienna",    "Europe/Vilnius",   "Europe/Warsaw",
    "Europe/Zagreb",     "Europe/Zurich"};

// The search goes on behind the inserted value, so a value that contains the mark is not replaced
// again. With "{a}" replaced by "bcd" in "x{a}y{a}", the first hit is at 1, the next search starts
// at 4 and finds the second at 5. The mark must not be empty, or the loop would not end.
void ReplaceAll(std::string& text, std::string_view mark, std::string_view value) {
    for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + value.size())) {
        text.replace(at, mark.size(), value);
    }
}

bool IsGdprTimeZone(const std::string& name) {
    return std::ranges::count(GdprTimeZoneNames, name) > 0;
}

std::string Word(std::string_view keyword) {
    return std::string(Service::Word()->GetWord(keyword));
}

}  // namespace

// Where the system's zone file is a copy, as many ids name the zone as have its bytes, and only some may be listed.
GDPRService::GDPRService() : _isGDPRTimeZone(IsGdprTimeZone(CommonNativePlugin::GetTimeZoneNeme(GdprTimeZoneNames))) {}

std::span<const GdprPartnerLinkDTO> GDPRService::GetGDPRPartnerLinks() const {
    return GD::M().Game.GdprPartnerLink.Values();
}

std::string GDPRService::GetIDFA() const {
    return CommonNativePlugin::GetAndroidADID();
}

void GDPRService::OpenContactUsMailer() const {
    OpenMailer(Word("cs_mail_adress"), Word("cs_mail_subject"), Word("cs_mail_body"));
}

void GDPRService::OpenDeleteAllMyDataMailer() const {
    OpenMailer(Word("delete_all_my_data_mail_adress"), Word("delete_all_my_data_mail_subject"),
               Word("delete_all_my_data_mail_body"));
}

void GDPRService::OpenMailer(std::string_view address, std::string_view subject, std::string body) const {
    const std::optional<std::string> to = OpenableUrl::MailAddress(address);
    if (!to) return;
    ReplaceAll(body, "{os_name}", Sdks::I().device->OperatingSystem());
    ReplaceAll(body, "{app_version}", KDAppVersion::GetAppVersion());
    ReplaceAll(body, "{model}", Sdks::I().device->Model());
    ReplaceAll(body, "{idfa}", GetIDFA());
    // The address is already percent-encoded by MailAddress, and a second pass would turn "%2B"
    // into "%252B". The body is encoded only after its marks are filled, so the inserted values
    // are covered too. A space left as it is would make OpenableUrl::Of refuse the whole link.
    CommonNativePlugin::OpenURL(
        fmt::format("mailto:{}?subject={}&body={}", *to, EscapeUrlData(subject), EscapeUrlData(body)));
}

}  // namespace brisquel
