#pragma once

#include <string>

#include "data/master/released_master.h"

namespace brisquel {

/// Compares this app and its stored game master with the version master, which must have been loaded.
class VersionService {
public:
    /// Whether this app is too old to start.
    bool IsForceUpdateAppVersion() const;
    std::string ForceUpdateLink() const;

    /// Whether the last start was of another app version.
    bool IsAppVersionUp() const;
    /// Records a changed app version, which also allows a review request again.
    void RefreshAppVersion();

    /// The row of this app version, else the last one.
    const ReleasedMasterDTO& GetReleasedMasterEntity() const;
    int GetGameMasterVersion() const { return GetReleasedMasterEntity().AndroidMasterVersion; }
    bool IsLocalGameMasterVersionOld() const;
    bool ShouldUpdateGameMaster() const;
};

}  // namespace brisquel
