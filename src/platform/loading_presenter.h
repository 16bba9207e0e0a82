#pragma once

#include <functional>
#include <string>

#include "engine/core/task.h"
#include "engine/scene/object.h"

namespace brisquel {

/// Runs the ordered start-up in the scene "Loading", and ends by loading "InGame". Each step relies on those before it.
class LoadingPresenter : public Component {
public:
    /// Asks a player in a consent time zone to accept the terms, unless that has been done. No step of start-up does.
    Task ShowConfirmationOfTermsPopup();

private:
    friend struct LoadingBlueprint;

    void Start() override;
    Task LoadingAppAsync();
    Task StartSdks();
    Task ShowForceUpdateAppPopup();
    Task ShowGDPRConfigPopup();
    void ShowOfflinePopup();
    void ShowDatabaseFailedPopup();
    void StopWithError(const std::string& title, const std::string& message);

    Ref<Object> _loadingImageTrn;
    Routine _loadingDisposable;
    Routine _startUp;
};

}  // namespace brisquel
