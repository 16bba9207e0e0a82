#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// The columns of the four tables that hold hybrid courses: one field a row, from start to goal.
struct HybridContentRow {
    int Id = 0;
    int StageId = 0;  ///< The `ContentId` of the stages that use this course.
    int FieldId = 0;
    int GimmickId = 0;
    int AfterGimmickId = 0;  ///< 0: no ride.
    int IsShowSpeedup = 0;
    int IsShowShortcut = 0;
    int IsShowNeedle = 0;
    int IsSelectRandom = 0;  ///< 1: may be drawn for a repeating stage.
    std::string GateList;
    int IsShowAdsFlag = 0;
    std::string AnimalIdList;

    TableColumns Columns() {
        return {
            {"id", &Id},
            {"stage_id", &StageId},
            {"field_id", &FieldId},
            {"gimmick_id", &GimmickId},
            {"after_gimmick_id", &AfterGimmickId},
            {"is_show_speedup", &IsShowSpeedup},
            {"is_show_shortcut", &IsShowShortcut},
            {"is_show_needle", &IsShowNeedle},
            {"is_select_random", &IsSelectRandom},
            {"gate_list", &GateList},
            {"is_show_ads_flag", &IsShowAdsFlag},
            {"animal_id_list", &AnimalIdList},
        };
    }
};

}  // namespace brisquel
