/*
 * Looks a switch up among the `ab_test` rows; a keyword without a row counts as off, just like
 * `IsTest` 0.
 */
#include "platform/ab_test_service.h"

#include "data/db_model.h"
#include "framework/linq_ext.h"

namespace brisquel {

bool ABTestService::IsDuringABTest(std::string_view key) {
    const AbTestDTO* test = LinqExt::FirstOrNull(GD::M().Game.AbTest.Values(), &AbTestDTO::Keyword, key);
    return test && test->IsTest != 0;
}

}  // namespace brisquel
