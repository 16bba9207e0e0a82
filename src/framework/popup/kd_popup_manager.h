#pragma once

#include <string>
#include <vector>

#include "framework/kd_singleton_component.h"

namespace brisquel {

class FeatUnlockStagePopup;
class KeyPanel;
class LeaguePopup;
class RankingPopup;
class SelectPopup;
class SettingPanel;
class ShieldPopup;
class WalletPanel;
struct CharacterDTO;
struct ItemDTO;

enum class Popup {
    Common,
    NormalSkinPopup,
    SpecialSkinPopup,
    SelectBoxPopup,
    ItemPopup,
    ConfirmationOfTermsPopup,
    ConfigPopup,
    GDPRConfigPopup,
    HybridConfigPopup,
};

/// The popup layer, which serves every scene. It creates popups from their templates, and holds those popups and
/// panels that exist only once.
class KDPopupManager : public KDSingletonComponent<KDPopupManager> {
public:
    KDPopupManager() { IsDontDestroy = true; }

    /// The full resource path of a popup's template.
    static std::string TemplatePath(Popup type);

    /// Opens a popup, and blocks the input beneath it until a popup closes. Null when its template is missing.
    template <class T>
    T* Create(Popup type, bool showsWallet = false) {
        const Object* popup = CreateObject(type, showsWallet);
        return popup ? popup->Get<T>() : nullptr;
    }

    int PopupCount() const { return _popupCount; }
    void IncreaseCount(Object& popup);
    /// Every popup calls this as it is destroyed.
    void DecreaseCount();
    void RemoveAll();
    /// `RemoveAll`, and hides every placed popup and panel too.
    void CloseEverything();

    void ShowLoading() { _loading->SetActive(true); }
    void HideLoading() { _loading->SetActive(false); }
    bool IsLoading() const { return _loading->IsActiveSelf(); }

    /// Prepares the placed popups, at the end of each start-up.
    void Initialize();

    /// With the normal mode's coins as they are now.
    void ShowWallet();
    void HideWallet();
    void ShowKey(int count);
    void HideKey();
    /// The floating settings button, which only a player in a consent time zone gets to see.
    void ShowSetting();
    void HideSetting();
    /// The normal mode's settings, with their way on to the consent popup.
    void ShowConfigPopup();

    void ShowRanking();
    void ResetRanking();
    bool IsActiveRanking() const;
    Task PlayRankMove(int starCount);
    void ShowLeague();
    bool IsActiveLeague() const;
    void ShowSelectCharaPopup(const CharacterDTO& chara);
    void ShowSelectItemPopup(const ItemDTO& item);
    /// The toast for a tap on something locked.
    void ShowFeatUnlockStagePopup(int stageNum, bool isComingSoon);

private:
    friend struct PopupManagerBlueprint;

    void Start() override { HideLoading(); }
    Object* CreateObject(Popup type, bool showsWallet);

    Ref<Object> _root;
    Ref<Object> _inputBlockPanel;
    Ref<Object> _loading;
    Ref<WalletPanel> _wallet;
    Ref<KeyPanel> _key;
    Ref<SettingPanel> _setting;
    Ref<RankingPopup> _rankingPopup;
    Ref<SelectPopup> _selectPopup;
    Ref<LeaguePopup> _leaguePopup;
    Ref<ShieldPopup> _shieldPopup;
    Ref<FeatUnlockStagePopup> _featUnlockStagePopup;
    int _popupCount = 0;
    std::vector<Ref<Object>> _displayedStack;
};

}  // namespace brisquel
