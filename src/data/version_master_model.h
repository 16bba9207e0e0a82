#pragma once

#include "data/master/released_master.h"
#include "data/master/version_info.h"
#include "data/master_model.h"

namespace brisquel {

/// The two tables that are fetched at every start, and say whether the app may run and the game master is current.
/// Once a document has been taken, neither is empty.
class VersionMasterModel final : public MasterModel {
public:
    VersionMasterModel();
    ~VersionMasterModel() override;

    std::vector<MasterTable*> Tables() override;

    VersionInfoDAO VersionInfo;
    ReleasedMasterDAO ReleasedMaster;

private:
    bool Accepts(const NewRows& newRows) const override;
};

}  // namespace brisquel
