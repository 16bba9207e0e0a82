#pragma once

#include <functional>
#include <string>

#include "engine/core/color.h"
#include "engine/core/task.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "screens/outgame/shell/home_messages.h"

namespace brisquel {

class Button;
class Graphic;
class Image;
class ParticleSystem;
class Sprite;
class Text;
class UiGroup;
struct CharacterDTO;
struct ItemDTO;

/// Base of the panels that celebrate something after a race. Each fades in over the home with a flash.
class CelebrationPanel : public Component {
protected:
    void Hide();
    /// Shows the panel's object at once.
    Tween FadeIn();
    /// Hides the panel's object at its end.
    Tween FadeOut(float seconds);
    ParticleSystem& FlashParticle() const;

private:
    friend struct AfterRaceBlueprint;

    Ref<UiGroup> _canvasGroup;
    Ref<ParticleSystem> _flashParticle;

    Tween _fade;
};

/// The banner for a new player level.
class LevelUpPanel : public CelebrationPanel {
public:
    void Init();
    Task LevelUpAnimation();

private:
    friend struct AfterRaceBlueprint;

    Ref<Text> _iconLevelDesc;
    Ref<Text> _reachLevelDesc;
};

/// The card of a newly unlocked character or item. It stays until the player taps on.
class NewCharaPanel : public CelebrationPanel {
public:
    void CharaInit(const CharacterDTO& chara);
    void ItemInit(const ItemDTO& item);
    /// Ends when the button appears.
    Task ShowAnimation();

    /// Runs once, on that tap.
    std::function<void()> NextAction;

private:
    friend struct AfterRaceBlueprint;

    void Init(const auto& row, Color color);
    void OnNext();

    Ref<Object> _cardTrn;
    Ref<Graphic> _cardFrame;
    Color _charaColor;
    Color _itemColor;
    Ref<Text> _nameDesc;
    Ref<Image> _thumbnail;
    Ref<Text> _cardNameText;
    Ref<Text> _charaDesc;
    Ref<Button> _nextBtn;
};

/// Announces a tab that has opened, and flies its icon into the footer. It plays once a scene at most.
class NewFeaturePanel : public CelebrationPanel {
public:
    void Init(MainScreenType type);
    Task UnlockAnimation();

private:
    friend struct AfterRaceBlueprint;

    Tween FlyIntoFooter();

    /// All but the icon.
    Ref<Object> _setting;
    Ref<Object> _lightTrn;
    Ref<Image> _iconImg;
    Ref<Text> _desc;
    const Sprite* _upgradeTabSprite = nullptr;
    const Sprite* _missionTabSprite = nullptr;
    const Sprite* _shopTabSprite = nullptr;

    Routine _lightRotateStream;
    MainScreenType _screenType = MainScreenType::Home;
};

}  // namespace brisquel
