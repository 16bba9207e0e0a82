#include "data/version_master_model.h"

#include <algorithm>

#include "framework/kd_app_version.h"

namespace brisquel {
namespace {

bool HasSoundMinimumVersion(const DataRow& row) {
    const auto& version = std::get<std::string>(row.at("min_version_android"));
    return !KDUtil::IsVersionRequirement(version) || KDUtil::ParseVer(version);
}

bool HasSoundAppVersion(const DataRow& row) {
    const auto& version = std::get<std::string>(row.at("app_version"));
    // The quoted literal is what a document without the column gives; it matches no app and does no harm.
    return version == "'0.0.0'" || KDUtil::ParseVer(version);
}

}  // namespace

VersionMasterModel::VersionMasterModel() = default;
VersionMasterModel::~VersionMasterModel() = default;

std::vector<MasterTable*> VersionMasterModel::Tables() {
    return {&VersionInfo, &ReleasedMaster};
}

bool VersionMasterModel::Accepts(const NewRows& newRows) const {
    const auto endsUpWithSoundRows = [&](const MasterTable& table, bool (*isSound)(const DataRow&)) {
        const auto rows = newRows.find(table.TableName());
        if (rows == newRows.end()) return table.Count() > 0;
        return !rows->second.empty() && std::ranges::all_of(rows->second, isSound);
    };
    return endsUpWithSoundRows(VersionInfo, HasSoundMinimumVersion) &&
           endsUpWithSoundRows(ReleasedMaster, HasSoundAppVersion);
}

}  // namespace brisquel
