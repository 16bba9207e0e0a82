#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace brisquel {

/// The developer menu's switches, kept across starts. They take effect only while the menu is enabled.
class DebugService {
public:
    static constexpr char IsDebugRemoveAdModeKey[] = "IsDebugRemoveAdMode";
    static constexpr char IsForceUpdateMasterKey[] = "IsForceUpdateMaster";
    static constexpr char MasterEnvKey[] = "MasterEnv";
    static constexpr char IsManualDateTimeKey[] = "isManualDateTime";
    static constexpr char ManualDiffTimeKey[] = "manualDiffTime";

    /// Whether the game was started with `--debug-menu`.
    static bool IsMenuEnabled() { return _isMenuEnabled; }
    static void SetMenuEnabled(bool isEnabled);

    static bool IsDebugRemoveAdMode();
    static void SetIsDebugRemoveAdMode(bool isOn);
    static bool IsForceUpdateMaster();
    static void SetIsForceUpdateMaster(bool isOn);
    /// "dev" until one has been chosen.
    static std::string MasterEnv();
    static void SetMasterEnv(std::string env);
    static bool IsManualDateTime();
    /// Seconds from the device's clock to the game's.
    static std::int64_t GetManualDiffTime();
    static void SetManualDateTime(bool isManual, std::int64_t diffTime);

    // What the rest of the game asks: a switch, if the menu is enabled.
    static bool HidesBanners() { return _isMenuEnabled && IsDebugRemoveAdMode(); }
    static bool ForcesMasterUpdate() { return _isMenuEnabled && IsForceUpdateMaster(); }
    static std::optional<std::string> ChosenMasterEnv();

private:
    static void ApplyManualDateTime();

    static inline bool _isMenuEnabled = false;
};

}  // namespace brisquel
