#pragma once

#include "data/api/master_document.h"
#include "data/database/master_dao.h"

namespace brisquel {

class Task;

/// A set of tables that come in one master document.
class MasterModel {
public:
    virtual ~MasterModel() = default;

    virtual std::vector<MasterTable*> Tables() = 0;
    /// The same tables, to look at.
    std::vector<const MasterTable*> ReadOnlyTables() const;
    /// What a document is read for: the columns of every table.
    MasterDocument::Declarations Declarations();

    /// Fetches the document and takes its rows into memory. If that fails, nothing changes: the task calls `onFailed`
    /// once and never ends.
    Task Download(std::string url, std::function<void()> onFailed);
    /// Takes the rows of every table that the document has; the others keep theirs. False, and no change at all, when
    /// any part of it can't be used.
    bool CacheFromJson(const MasterDocument& document);
    /// False unless every table could be read, and the tables meet the model's own conditions as a downloaded
    /// document must: what was stored by an earlier build, or has lost a row since, counts as not stored.
    bool CacheFromDB();
    /// Stores every table, or none.
    bool SaveAllCache();

protected:
    /// The converted rows of a document, by table name.
    using NewRows = std::map<std::string_view, DataTable>;

    /// The document's rows of each table that it has; none when any of them can't be converted.
    std::optional<NewRows> Convert(const MasterDocument& document);
    /// A model's own conditions on a document.
    virtual bool Accepts(const NewRows&) const { return true; }
    /// The same conditions on the tables as they stand.
    virtual bool IsSound() const { return true; }
    /// Whether the table has rows once the document is taken, each of them passing `isSound`.
    static bool EndsUpWithSoundRows(const NewRows& newRows, const MasterTable& table,
                                    bool (*isSound)(const DataRow&) = nullptr);
};

}  // namespace brisquel
