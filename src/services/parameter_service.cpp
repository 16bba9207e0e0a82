/*
 * Looks up tuning numbers through one shared search; the two services differ only in the table
 * they hand it.
 */
#include "services/parameter_service.h"

#include "data/db_model.h"
#include "framework/linq_ext.h"

namespace brisquel {
namespace {

// A missing keyword's 0 also makes `IsOn` read as off.
float NumberOf(const auto& table, std::string_view key) {
    const TuningRow* row = LinqExt::FirstOrNull(table.Values(), &TuningRow::Keyword, key);
    return row ? row->Number : 0;
}

}  // namespace

float ParameterService::GetParam(std::string_view key) const {
    return NumberOf(GD::M().Game.Parameter, key);
}

float HybridParameterService::GetParam(std::string_view key) const {
    return NumberOf(GD::M().Game.HybridParameter, key);
}

}  // namespace brisquel
