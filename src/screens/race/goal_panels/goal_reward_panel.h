#pragma once

#include <array>
#include <vector>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "framework/enum_ext.h"

namespace brisquel {

class Graphic;
class Image;
class ParticleSystem;
class Text;
class UiGroup;

enum class GoalRewardType { None, Pack, Shield, Coin };

template <>
inline constexpr std::array EnumNames<GoalRewardType>{"None", "Pack", "Shield", "Coin"};

/// The gauge of the stone-garden finale. At each quarter it adds a reward to the race's totals: the stage's three, and
/// then coins. Hidden until the ball reaches the garden.
class GoalRewardPanel : public Component {
public:
    void Init();
    void Show();
    /// Fills the gauge from empty to that share.
    void SetGoalGage(float rate, float duration);

private:
    friend struct GoalPanelsBlueprint;

    struct Reward {
        float threshold;
        GoalRewardType type;
        Ref<Image> icon;
    };

    void SetupGettingItemAnimation();
    void CheckReward(float rate);
    void PlayGettingItemAnimation(GoalRewardType type);

    Ref<UiGroup> _canvasGroup;
    Ref<Image> _avatarIcon;
    /// At 25, 50 and 75 percent, and at 100.
    std::array<Ref<Image>, 3> _rewardIconList;
    Ref<Image> _coinIcon;
    Ref<Graphic> _gage;
    /// The pop-up, which flies off with its caption.
    Ref<Image> _gettingItemImage;
    Ref<Text> _gettingItemText;
    Ref<ParticleSystem> _flashParticle;

    /// Those yet to be reached, in order.
    std::vector<Reward> _rewards;
    Tween _gettingItemSequence;
};

}  // namespace brisquel
