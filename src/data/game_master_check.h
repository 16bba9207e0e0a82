#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brisquel {

class GameMasterModel;

/// A tuning number that a race or a screen can't do without, and the range in which it works. Switches and counts
/// whose 0 is a sound value are not among them.
struct RequiredTuning {
    std::string_view table;  ///< "parameter" or "hybrid_parameter".
    std::string_view keyword;
    float least;
    float most;
    std::string_view why;  ///< What goes wrong outside the range.
};

/// One reason why a set of game-master tables can't make every race: where it lies, and what is wrong there.
struct MasterProblem {
    std::string table;
    int rowId = 0;        ///< The row at fault, by its id; 0 when the fault lies in no one row.
    std::string keyword;  ///< The tuning keyword at fault, or empty.
    std::string reason;

    /// As "stage_content row 4: names stage 999, which doesn't exist".
    std::string Describe() const;
};

/// The one account of what every race and screen needs of the game-master tables. The game refuses a downloaded
/// master with any problem, the packer names each one, and the tests hold the shipped tables to it.
namespace GameMasterCheck {

std::span<const RequiredTuning> RequiredTunings();
/// Every problem of the tables, in the order of the tables; none when they can make every race and screen.
std::vector<MasterProblem> ProblemsOf(const GameMasterModel& tables);

}  // namespace GameMasterCheck

}  // namespace brisquel
