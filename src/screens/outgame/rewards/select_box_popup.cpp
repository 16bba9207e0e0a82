/*
 * Runs a game of treasure boxes in which each opened box costs a key and grants its content at
 * once. Init shuffles the coin amounts, slips the skin in among them and fills the boxes. Each
 * click then goes from the box to DecreaseKey, which brings up the buttons when the keys or the
 * closed boxes run out. A video leads to Refill, which starts another round with the boxes that
 * are still closed.
 */
#include "screens/outgame/rewards/select_box_popup.h"

#include <algorithm>

#include "data/db_model.h"
#include "engine/render/render_texture.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/linq_ext.h"
#include "framework/popup/opening.h"
#include "framework/service.h"
#include "framework/spending_tap.h"
#include "platform/ad_service.h"
#include "screens/normal_mode.h"
#include "services/player_service.h"
#include "services/skin_service.h"

namespace brisquel {
namespace {

constexpr int SkinBox = 0;
// Three keys at the start and three for each refill make nine in all.
constexpr int MaxRefills = 2;
constexpr float FadeSeconds = 0.3f;

// Moves the amounts over one at a time in random order, so each table row appears exactly once.
std::vector<int> ShuffledBoxCoins() {
    std::vector<int> coins;
    for (const BoxCoinDTO& row : GD::M().Game.BoxCoin.Values()) coins.push_back(row.Coin);
    std::vector<int> shuffled;
    while (!coins.empty()) shuffled.push_back(LinqExt::TakeRandom(coins));
    return shuffled;
}

// An item or a normal skin is also put on at once; other types are only added to what the player
// owns.
void GrantSkin(const SkinDTO& skin) {
    Service::Skin()->CreatePlayerSkin(skin.Id);
    const auto type = static_cast<SkinType>(skin.SkinType);
    if (type == SkinType::Item) Service::Player()->SetPlayerItemId(skin.Id);
    if (type == SkinType::Normal) Service::Player()->SetPlayerSkinId(skin.Id);
}

}  // namespace

void BoxCell::Init(int coin, std::function<void()> onClick, const SkinDTO* skin) {
    // Without a skin, a box with 0 coins is an ordinary coin box.
    const bool holdsSkin = skin && coin == SkinBox;
    Run(PlayBoxWaitAnimation());
    // The handler keeps the skin's pointer, not a copy, so the skin must live as long as the box
    // can be clicked.
    _btn->Clicked().Subscribe(*this, [=, this] {
        // Set before onClick runs, because DecreaseKey asks there whether closed boxes remain and
        // must not count this one.
        if (std::exchange(_isClick, true)) return;
        const SaveBatch batch;
        if (holdsSkin) GrantSkin(*skin);
        _animator->Play(OpenStateName);
        Service::Player()->AddCoin(coin);
        onClick();
    });
    _skinItem->SetActive(holdsSkin);
    _coinItem->SetActive(!holdsSkin);
    _coin->SetText(std::to_string(coin));
}

void BoxCell::SetSkinTexture(std::shared_ptr<const Texture> texture) {
    _skinImage->SetTexture(std::move(texture));
}

void BoxCell::SetInteractable(bool isInteractable) {
    _btn->SetInteractable(isInteractable);
}

Task BoxCell::PlayBoxWaitAnimation() {
    // Keeps the boxes out of step.
    co_await WaitSeconds(Random::Value());
    // A box opened during the wait must not fall back from its opening animation to the idle one.
    if (!_isClick) _animator->Play(WaitStateName);
}

void SelectBoxPopup::Init(const SkinDTO* skin) {
    // Has to come before FillBoxes, which hands the texture to the box with the skin.
    CreateRenderTexture();
    std::vector<int> coins = ShuffledBoxCoins();
    if (skin) {
        // Keeps the skin inside a box that is shown. With 9 boxes and 12 amounts there are 9
        // places; with 5 amounts there are 6, as it may also come last.
        const auto places = static_cast<int>(std::min(_boxCells.size(), coins.size() + 1));
        coins.insert(coins.begin() + Random::Range(0, places), SkinBox);
        GenerateSkin(*skin);
    } else {
        _rawImage->GetObject().SetActive(false);
        _coinImage->SetActive(true);
    }
    FillBoxes(coins, skin);
    _retryKeyBtn->Clicked().Subscribe(*this, SpendingTap([this] {
        // The button can still be tapped while it fades out after a refill; the keys are back by
        // then, so no second video starts.
        if (_keyCount == 0) Service::Ad()->ShowRewardVideoAd(*this, [this] { Refill(); });
    }));
    // With no box filled there will be no click to bring up the buttons, and the player could not
    // leave.
    if (!HasClosedBox()) ShowButtons();
}

void SelectBoxPopup::GenerateSkin(const SkinDTO& skin) {
    if (Object* figure = CreateFigure(skin)) figure->SetEulerAngles({0, 180, 0});
}

// Boxes for which the table has no row are left out.
void SelectBoxPopup::FillBoxes(const std::vector<int>& coins, const SkinDTO* skin) {
    for (std::size_t index = 0; index < _boxCells.size(); ++index) {
        BoxCell& box = *_boxCells[index];
        box.GetObject().SetActive(index < coins.size());
        if (index >= coins.size()) continue;
        box.Init(
            coins[index], [this] { DecreaseKey(); }, skin);
        if (coins[index] == SkinBox) box.SetSkinTexture(_renderTexture);
    }
}

void SelectBoxPopup::DecreaseKey() {
    // Keys go out from the last to the first: with 3 left, index 2 is hidden. The count cannot
    // fall below 0, because ShowButtons locks the boxes when it reaches 0.
    _keyCells[--_keyCount]->HideOnKey();
    if (_keyCount == 0 || !HasClosedBox()) ShowButtons();
}

void SelectBoxPopup::ResetKey() {
    _keyCount = KeysPerRound;
    ++_retryCount;
    for (const Ref<KeyCell>& key : _keyCells) key->ShowOnKey();
}

void SelectBoxPopup::Refill() {
    ResetKey();
    // This unlocks opened boxes as well, but their _isClick flag makes them ignore the tap.
    SetAllBoxCellInteractable(true);
    _btnGroupFade.Kill();
    _btnGroupFade =
        Tweens::Fade(*_btnGroup, 0, FadeSeconds).OnComplete(*this, [this] { _btnGroup->GetObject().SetActive(false); });
}

void SelectBoxPopup::SetAllBoxCellInteractable(bool isInteractable) {
    for (const Ref<BoxCell>& box : _boxCells) box->SetInteractable(isInteractable);
}

void SelectBoxPopup::ShowButtons() {
    // No further video is offered after the last refill, or when there is nothing left to open.
    if (_retryCount == MaxRefills || !HasClosedBox()) _retryKeyBtn->GetObject().SetActive(false);
    SetAllBoxCellInteractable(false);
    _btnGroup->GetObject().SetActive(true);
    // A fade-out still running from Refill would switch the group off at its end, just after it
    // was shown.
    _btnGroupFade.Kill();
    _btnGroupFade = Tweens::Fade(*_btnGroup, 1, FadeSeconds);
    Opening::Of(_btnGroup->GetObject()).Hold(_btnGroupFade);
}

bool SelectBoxPopup::HasClosedBox() const {
    return std::ranges::any_of(_boxCells, [](const Ref<BoxCell>& box) { return box->IsClosed(); });
}

}  // namespace brisquel
