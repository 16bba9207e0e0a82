/*
 * Separates the stage number that a player reaches from the course that is run there, and adds the
 * payout and the ad settings for that number.
 */
#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// What is played, and paid, at the normal-mode stage number `Id`.
struct StageOrderDTO {
    static constexpr std::string_view TableName = "stage_order";

    int Id = 0;
    // The id of a `stage` row. It needn't equal `Id` or be unique: numbers 3 and 9 can both lead
    // to course 2.
    int StageId = 0;
    int Coin = 0;
    int NormalSkinParameter = 0;
    int ItemParameter = 0;
    int IsShowAds = 0;
    int IsShowStartAds = 0;
    int IsShowStartAdsOnHome = 0;
    float AutoAdInterval = 0;

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"stage_id", &StageId},
            {"coin", &Coin},
            {"normal_skin_parameter", &NormalSkinParameter},
            {"item_parameter", &ItemParameter},
            {"is_show_ads", &IsShowAds},
            {"is_show_start_ads", &IsShowStartAds},
            {"is_show_start_ads_on_home", &IsShowStartAdsOnHome},
            {"auto_ad_interval", &AutoAdInterval},
        };
    }
};

using StageOrderDAO = MasterDAO<StageOrderDTO>;

}  // namespace brisquel
