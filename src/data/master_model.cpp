/*
 * Moves master tables between a downloaded document, memory and the database. A download is
 * converted and checked as a whole before the first table is touched, so a bad document leaves the
 * old rows in place. Loading from the database goes the other way: the rows are read into memory
 * first and judged there.
 */
#include "data/master_model.h"

#include <algorithm>

#include "data/api/master_api_client.h"
#include "framework/kd_util.h"

namespace brisquel {

Task MasterModel::Download(std::string url, std::function<void()> onFailed) {
    bool isCached = false;
    Task request = MasterAPIClient().Get(
        std::move(url), Declarations(), [&](const MasterDocument& document) { isCached = CacheFromJson(document); },
        nullptr);
    co_await request;
    if (!isCached) KDUtil::SafeCall(onFailed);
    // `isCached` can only turn true during the request, so after a failure this wait holds back
    // whatever the caller does next.
    co_await WaitUntil([&] { return isCached; });
}

// `Tables` hands out what a download may change, and a model has only the one list of them.
std::vector<const MasterTable*> MasterModel::ReadOnlyTables() const {
    const std::vector<MasterTable*> tables = const_cast<MasterModel*>(this)->Tables();
    return {tables.begin(), tables.end()};
}

MasterDocument::Declarations MasterModel::Declarations() {
    MasterDocument::Declarations declarations;
    for (const MasterTable* table : Tables()) declarations.emplace(table->TableName(), table->Declaration());
    return declarations;
}

std::optional<MasterModel::NewRows> MasterModel::Convert(const MasterDocument& document) {
    NewRows newRows;
    for (const MasterTable* table : Tables()) {
        const auto read = document.tables.find(table->TableName());
        // A table that the document lacks gets no entry in `newRows`, which later means "keep the
        // old rows", not "empty the table".
        if (read == document.tables.end()) continue;
        std::optional<DataTable> rows = MasterDocument::CreateDataRows(read->second, table->Declaration());
        if (!rows) return std::nullopt;
        newRows[table->TableName()] = std::move(*rows);
    }
    return newRows;
}

bool MasterModel::CacheFromJson(const MasterDocument& document) {
    std::optional<NewRows> newRows = Convert(document);
    if (!newRows || !Accepts(*newRows)) return false;

    for (MasterTable* table : Tables()) {
        if (newRows->contains(table->TableName())) table->Cache((*newRows)[table->TableName()]);
    }
    return true;
}

bool MasterModel::EndsUpWithSoundRows(const NewRows& newRows, const MasterTable& table,
                                      bool (*isSound)(const DataRow&)) {
    const auto rows = newRows.find(table.TableName());
    if (rows == newRows.end()) return table.Count() > 0;
    // `all_of` is true for an empty list, so emptiness needs its own test.
    return !rows->second.empty() && (!isSound || std::ranges::all_of(rows->second, isSound));
}

bool MasterModel::CacheFromDB() {
    // Stops at the first table that can't be read; `IsSound` runs only once all are in memory.
    return std::ranges::all_of(Tables(), &MasterTable::Record2Cache) && IsSound();
}

bool MasterModel::SaveAllCache() {
    return MasterTable::SaveAll(Tables());
}

}  // namespace brisquel
