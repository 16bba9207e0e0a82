#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace brisquel {

class GameMasterModel;

/// A number that races and screens need within a range: a tuning key of "parameter" or "hybrid_parameter", or else a
/// column, in every row of its table. Switches and counts whose 0 is a sound value are not among them.
struct NeededNumber {
    std::string_view table;
    std::string_view name;  ///< The keyword of a tuning key, or the column.
    float least;
    float most;
    /// Whether a tuning key may not be left out, which reads as 0; where it may, a race does without it.
    bool isRequired;
    std::string_view what;        ///< What the number is.
    std::string_view belowLeast;  ///< What goes wrong below the range; for a required key, also when it is left out.
    std::string_view aboveMost;   ///< What goes wrong above it; empty where the range has no top.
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

std::span<const NeededNumber> NeededNumbers();
/// Whether the table is one of tuning keys, whose numbers are found by keyword.
bool IsTuningTable(std::string_view table);
/// Every problem of the tables, in the order of the tables; none when they can make every race and screen.
std::vector<MasterProblem> ProblemsOf(const GameMasterModel& tables);

}  // namespace GameMasterCheck

}  // namespace brisquel
