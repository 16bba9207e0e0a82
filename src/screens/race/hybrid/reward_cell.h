#pragma once

#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "framework/enum_ext.h"

namespace brisquel {

class Image;
class Text;

enum class ResultRewardType { Stone, Coin, Shield, Pack };
template <>
inline constexpr std::array EnumNames<ResultRewardType>{"Stone", "Coin", "Shield", "Pack"};

/// One of the race's totals on the result screen. Where races pay experience, the stone cell shows that instead.
class RewardCell : public Component {
public:
    static constexpr char TemplateName[] = "RewardCell";

    void Init(ResultRewardType type);
    Task CountAnimation();
    /// Shows the total that the roulette has multiplied, if this is one of those.
    void SetRewardMultipleCount(float rate);

private:
    friend struct HybridResultBlueprint;

    bool ShowsExp() const;
    int RunTotal() const;

    Ref<Image> _icon;
    Ref<Text> _countText;
    Ref<Text> _rateText;
    ResultRewardType _rewardType = ResultRewardType::Stone;
};

}  // namespace brisquel
