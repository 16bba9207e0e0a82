#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/object.h"
#include "framework/kd_time_util.h"

namespace brisquel {

class Button;
class Graphic;
class Image;
class Text;
class UiHomingParticleController;
class UiRect;
struct PlayerMissionDTO;

/// One mission's row.
class MissionCell : public Component {
public:
    static constexpr char SpriteFolder[] = "Hybrid/UI/Sprites/Mission/";

    void SetMission(const PlayerMissionDTO& mission);

private:
    friend struct MissionTabBlueprint;

    Ref<Image> _missionIcon;
    Ref<Text> _missionText;
    Ref<Text> _progressText;
    Ref<Image> _achievementIcon;
    Ref<Graphic> _progressBar;
};

/// One of the two ways to take the day's prize, on the object of its button.
class MissionAchievementBtn : public Component {
public:
    /// Leaves the button disabled.
    void Init(std::function<void()> onClick);
    void SetInteractable(bool isInteractable);

private:
    Ref<Button> _button;
};

/// The day's missions, the time left for them, and the prize for all three: as it is, or doubled for a video.
class MissionDetailPanel : public Component {
public:
    /// The prize flies to `coinTarget`.
    void Init(UiRect& coinTarget);
    void Refresh();

    /// Hours and minutes until the midnight that ends the day on which `first` was drawn.
    static std::string GetRemainTimeText(KDTimeUtil::DateTime now, const PlayerMissionDTO& first);

private:
    friend struct MissionTabBlueprint;

    void OnClickBonusButton(int amount);
    void OnClickRewardButton(int amount);
    /// The prize of the standing set, unless it has been taken.
    void Claim(int amount);
    void Pay(int amount, bool closesTheSet);

    Ref<Text> _timerText;
    Ref<Graphic> _missionProgress;
    std::vector<Ref<MissionCell>> _cellList;
    Ref<MissionAchievementBtn> _bonusBtn;
    Ref<MissionAchievementBtn> _rewardBtn;
    Ref<UiRect> _coinTowerIcon;
    Ref<Text> _coinTowerCountText;
    Ref<UiHomingParticleController> _homingCoinParticle;
    /// The set of an earlier day whose prize a video paid after the next set was drawn.
    std::int64_t _setPaidLate = 0;
};

}  // namespace brisquel
