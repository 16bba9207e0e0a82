/*
 * Describes a course as a run of rows that share a `StageId`, each naming what stands on one
 * field. Position comes from the order of the rows, so moving a row changes the course.
 */
#pragma once

#include "data/database/master_dao.h"

namespace brisquel {

/// One field of a course. A stage's rows, in table order, lead from start to goal.
struct StageContentDTO {
    static constexpr std::string_view TableName = "stage_content";

    int Id = 0;
    // Repeats on every row of the same course; `Id` is what tells those rows apart.
    int StageId = 0;
    int FieldId = 0;
    int GimmickId = 0;
    int AfterGimmickId = 0;  ///< 0: no ride.
    int IsShowAdsFlag = 0;
    int IsShowSpeedup = 0;
    int IsShowShortcut = 0;
    int IsShowNeedle = 0;
    std::string GateList;
    std::string AnimalIdList;

    // The pointers lead into this very object, so the list must not outlive it, and a copy needs
    // its own call.
    TableColumns Columns() {
        return {
            {"id", &Id},
            {"stage_id", &StageId},
            {"field_id", &FieldId},
            {"gimmick_id", &GimmickId},
            {"after_gimmick_id", &AfterGimmickId},
            {"is_show_ads_flag", &IsShowAdsFlag},
            {"is_show_speedup", &IsShowSpeedup},
            {"is_show_shortcut", &IsShowShortcut},
            {"is_show_needle", &IsShowNeedle},
            {"gate_list", &GateList},
            {"animal_id_list", &AnimalIdList},
        };
    }
};

using StageContentDAO = MasterDAO<StageContentDTO>;

}  // namespace brisquel
