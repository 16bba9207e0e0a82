#include "data/version_master_model.h"

#include "framework/kd_app_version.h"

namespace brisquel {
namespace {

bool HasSoundMinimumVersion(const DataRow& row) {
    const auto& version = std::get<std::string>(row.at("min_version_android"));
    return !KDUtil::IsVersionRequirement(version) || KDUtil::ParseVer(version);
}

}  // namespace

VersionMasterModel::VersionMasterModel() = default;
VersionMasterModel::~VersionMasterModel() = default;

std::vector<MasterTable*> VersionMasterModel::Tables() {
    return {&VersionInfo, &ReleasedMaster};
}

bool VersionMasterModel::Accepts(const NewRows& newRows) const {
    // The running app's release is found by its exact text, so the versions of other releases may take any form.
    return EndsUpWithSoundRows(newRows, VersionInfo, HasSoundMinimumVersion) &&
           EndsUpWithSoundRows(newRows, ReleasedMaster);
}

}  // namespace brisquel
