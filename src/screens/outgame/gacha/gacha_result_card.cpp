/*
 * Fills one card of the pack result from its master row and the player's holdings, then counts up
 * the number gained. Both kinds share Init, which stores the gain that CountUpAnimation later runs
 * to, so a card must be initialised before it is animated.
 */
#include "screens/outgame/gacha/gacha_result_card.h"

#include <utility>

#include <fmt/format.h>

#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/sprite.h"
#include "engine/ui/text.h"
#include "framework/hybrid_const.h"
#include "framework/kd_audio_manager.h"
#include "framework/service.h"
#include "screens/outgame/common/hybrid_display.h"
#include "services/chara_service.h"
#include "services/item_service.h"

namespace brisquel {

template <class Cards>
void GachaResultCard::Init(const Cards& cards, const typename Cards::Master& row, const std::string& art,
                           int plusCount) {
    _plusCount = plusCount;
    _thumbnail->SetSprite(Sprite::Find(art));
    _nameText->SetText(row.Name);

    const auto* owned = cards.FindOwned(row.Id);
    const int have = owned ? owned->CardCount : 0;
    const int need = cards.GetNextNeedCardCount(row.Id, cards.Level(row.Id));
    _cardProgress->SetFillAmount(HybridDisplay::Progress(have, need));
    _cardCountText->SetText(fmt::format("{}/{}", have, need));
    // Stays empty until CountUpAnimation writes the first number, so the gain does not show while
    // the card flies in.
    _plusCountText->SetText("");
}

void GachaResultCard::CharaInit(const CharacterDTO& chara, int plusCount) {
    Init(*Service::Chara(), chara, HybridDisplay::MaskedCardArt(chara.IconPath), plusCount);
}

void GachaResultCard::ItemInit(const ItemDTO& item, int plusCount) {
    _frame->SetColor(_itemColor);
    Init(*Service::Item(), item, HybridDisplay::CardArt(item.IconPath), plusCount);
}

void GachaResultCard::CountUpAnimation() {
    Tweens::Count(*this, 0, _plusCount, HybridConst::CountTextAnimationTime, [this](int count) {
        // The tween may report the same number on several frames, and only a change redraws and
        // sounds. As the previous count starts at 0, a first 0 is skipped.
        if (std::exchange(_prevCount, count) == count) return;
        _plusCountText->SetText(fmt::format("+{}", count));
        GAM::I()->PlaySE(HybridSeName::BoxGet);
    }).SetEase(Ease::Linear);
}

}  // namespace brisquel
