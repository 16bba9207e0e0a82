#pragma once

#include <string_view>

namespace brisquel {

/// The switches of the table `ab_test`, as they were when the service was made.
class ABTestService {
public:
    static bool IsDuringABTest(std::string_view key);

    bool IsDisplayCharaName() const { return _isDisplayCharaName; }
    bool IsShowCoinEffectAfterFlag() const { return _isShowCoinEffectAfterFlag; }
    bool IsShowAdTimer() const { return _isShowAdTimer; }
    bool IsAutoNextStage() const { return _isAutoNextStage; }

    /// Whether the player is in the hybrid mode.
    bool IsHybrid() const { return _isHybrid; }
    void SetForceHybrid(bool isHybrid = true) { _isHybrid = isHybrid; }

private:
    bool _isDisplayCharaName = IsDuringABTest("test_display_chara_name");
    bool _isShowCoinEffectAfterFlag = IsDuringABTest("test_show_coin_effect_after_flag");
    bool _isShowAdTimer = IsDuringABTest("test_show_ad_timer");
    bool _isAutoNextStage = IsDuringABTest("test_auto_next_stage");
    bool _isHybrid = false;
};

}  // namespace brisquel
