#pragma once

#include <span>
#include <string>
#include <string_view>

#include "data/master/gdpr_partner_link.h"

namespace brisquel {

/// Knows whether the player must be asked for consent, by the device's time zone at start-up, and writes the mails to
/// support.
class GDPRService {
public:
    GDPRService();

    bool IsGDPRTimeZone() const { return _isGDPRTimeZone; }
    std::span<const GdprPartnerLinkDTO> GetGDPRPartnerLinks() const;
    std::string GetIDFA() const;

    void OpenContactUsMailer() const;
    void OpenDeleteAllMyDataMailer() const;
    /// Fills {os_name}, {app_version}, {model} and {idfa} in the body. Opens nothing for an address that
    /// `OpenableUrl::MailAddress` refuses, nor for one that is none or several, as `OpenableUrl::Of` has it.
    void OpenMailer(std::string_view address, std::string_view subject, std::string body) const;

private:
    bool _isGDPRTimeZone;
};

}  // namespace brisquel
