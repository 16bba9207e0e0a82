#pragma once

#include "framework/popup/base_popup.h"

namespace brisquel {

struct StageOrderDTO;

/// Pays a stage's coins once, multiplied after a video, and reloads the race scene. A plainer `ClearPanel`.
class ClearPopup final : public BasePopup {
public:
    static constexpr char TemplatePath[] = "Prefabs/Popup/ClearPopup";

    void Init(const StageOrderDTO& order);

private:
    friend struct RewardPopupsBlueprint;

    void SetCoins(int coins);
    void OnClickNext();

    Ref<Button> _nextBtn;
    Ref<Button> _rewardBtn;
    Ref<Text> _coinText;
    Ref<Text> _rewardMultText;
    int _coins = 0;
};

}  // namespace brisquel
