#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// A partner listed in the consent popup.
struct GdprPartnerLinkDTO {
    static constexpr std::string_view TableName = "gdpr_partner_link";

    int Id = 0;
    std::string Title;
    std::string Url;

    TableColumns Columns() { return {{"id", &Id}, {"title", &Title}, {"url", &Url}}; }
};

using GdprPartnerLinkDAO = MasterDAO<GdprPartnerLinkDTO>;

}  // namespace brisquel
