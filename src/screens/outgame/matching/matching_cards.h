#pragma once

#include "engine/scene/component.h"
#include "screens/outgame/common/card_display.h"

namespace brisquel {

class Graphic;
class Image;
class Text;

/// One racer's card in the matching room. An opponent's stars, levels and picture are made up on the spot.
class MatchingNamePanel : public Component {
public:
    static constexpr char TemplatePath[] = "Hybrid/UI/Prefabs/MatchingNamePanel";

    void PlayerInit();
    /// By the opponent's place in the current stage's line-up.
    void NpcInit(int index);
    void BossInit();

private:
    friend struct MatchingBlueprint;

    Ref<Graphic> _panelBg;
    Ref<Image> _avatarIcon;
    Ref<Text> _nameText;
    Ref<Text> _starText;
    CardDisplay _charaCard;
    CardDisplay _itemCard;
    Ref<Object> _bossIconObj;
};

/// The rival whose garden the race's finale breaks.
class MatchingTargetPanel : public Component {
public:
    /// Draws the rival, and leaves the picture's path for the race to show.
    void Init();

private:
    friend struct MatchingBlueprint;

    Ref<Image> _gardenIcon;
    Ref<Image> _avatarIcon;
    Ref<Text> _nameText;
};

}  // namespace brisquel
