#pragma once

#include <string>

#include "engine/core/subject.h"
#include "engine/scene/object.h"

namespace brisquel {

class Button;
class Graphic;
class Image;
class Text;

struct LockCellArguments {
    std::string Name;
    std::string IconPath;
    int UnlockStage;
    int UnlockUserLevel;
};

struct UnlockCellArguments {
    std::string Name;
    std::string IconPath;
    int Level;
    bool IsEnoughCard;
    int PossessCardCount;
    int NeedCardCount;
    bool IsEnoughCoin;
    int NeedCoin;
    bool IsSelected;
};

struct MaxCellArguments {
    std::string Name;
    std::string IconPath;
    int Level;
    bool IsSelected;
};

/// The looks of a card in the Upgrade tab: locked, upgradable, at its last level, or a special offer.
class BaseUpgradeCell : public Component {
public:
    void SetLockInfo(const LockCellArguments& card);
    void SetUnlockInfo(const UnlockCellArguments& card);
    void SetMaxInfo(const MaxCellArguments& card);
    /// Turns the upgrade button into the way to the special offer.
    void SetSpecialOfferEvent();

    void SetName(const std::string& name);
    /// Loads the picture once. One that is missing changes nothing.
    void SetThumbnail(const std::string& iconPath);
    void SetThumbnailColor(bool isUnlocked);

    Button& UpgradeBtn() const { return *_upgradeBtn; }

protected:
    friend struct UpgradeTabBlueprint;

    Ref<Image> _thumbnail;
    Ref<Button> _selectBtn;
    Ref<Button> _upgradeBtn;
    Ref<Button> _rewardBtn;
    Ref<Object> _newNotiIcon;
    /// What shakes as the coins arrive.
    Ref<Object> _detailRoot;

private:
    /// What all looks share. It leaves the card with nothing to upgrade and nothing missing.
    void SetBasics(const std::string& name, const std::string& iconPath, bool isOwned, bool isSelected);

    Ref<Text> _nameText;
    Ref<Object> _levelDescTextObj;
    Ref<Text> _levelText;
    Ref<Object> _lockIcon;
    Ref<Object> _lockObj;
    Ref<Object> _lockUpgradeObj;
    Ref<Text> _unlockLevelText;
    Ref<Object> _shortCardObj;
    Ref<Text> _remainCardText;
    Ref<Graphic> _cardProgressImg;
    Ref<Object> _shortCoinObj;
    Ref<Text> _needCoinText;
    Ref<Object> _selectedIcon;
    Ref<Object> _selectedFlame;
    Ref<Object> _specialOfferObj;
    Ref<Object> _arrowIcon;
    Subscription _specialOfferEvent;
    bool _hasSetIcon = false;
};

/// Turns its object slowly, for a sparkle.
class PikaIcon : public Component {
private:
    void Update() override;
};

}  // namespace brisquel
