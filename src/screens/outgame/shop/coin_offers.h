#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace brisquel {

class Button;
class Image;
class Sprite;
class Text;
class UiHomingParticleController;
class UiRect;
struct PlayerShopCoinDTO;

/// One of the day's offers of coins for videos.
class CoinPurchaseBtn : public Component {
public:
    static std::string TemplatePath();

    /// Its coins fly to `coinRoot`.
    void Init(UiRect& coinRoot);
    void Refresh(const PlayerShopCoinDTO& offer);
    void SetInteractable(bool isInteractable);

private:
    friend struct ShopTabBlueprint;

    /// `watchedFor` is the offer as it stood when the video began.
    void OnFinishedRewardVideo(const PlayerShopCoinDTO& watchedFor);

    Ref<Text> _coinCountText;
    Ref<Text> _rewardCountText;
    Ref<Object> _nextDayTextObj;
    Ref<Image> _coinIcon;
    /// By offer; those beyond the list show its last.
    std::vector<const Sprite*> _coinSpriteList;
    Ref<Button> _button;
    Ref<UiHomingParticleController> _homingCoinParticle;
    int _id = 0;
};

/// The offers side by side, one for each row of `player_shop_coin`.
class CoinPurchaseListPanel : public Component {
public:
    static constexpr char TitleDesc[] = "Coin";

    void Init(UiRect& coinRoot);
    void Refresh();
    void SetBtnsInteractable(bool isInteractable);

private:
    friend struct ShopTabBlueprint;

    Ref<Text> _titleText;
    Ref<Object> _btnRoot;
    Ref<UiRect> _coinRoot;
    std::vector<Ref<CoinPurchaseBtn>> _coinPurchaseBtns;
};

}  // namespace brisquel
