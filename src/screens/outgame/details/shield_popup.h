#pragma once

#include <vector>

#include "engine/core/subject.h"
#include "engine/scene/object.h"

namespace brisquel {

class Button;
class Image;
class PopupAnimation;
class Text;
struct HybridNpcRankingDTO;

/// One raid's row.
class ShieldDetailCell : public Component {
public:
    static constexpr char LostMessage[] = "Attacked and stolen.";
    static constexpr char GuardMessage[] = "Defenced by Shield!";

    void SetDamageInfo(const HybridNpcRankingDTO& raider, int stones);
    void SetGuardInfo(const HybridNpcRankingDTO& raider) { SetRaid(raider, true); }

private:
    friend struct DetailPopupsBlueprint;

    void SetRaid(const HybridNpcRankingDTO& raider, bool wasBlocked);

    Ref<Image> _npcImage;
    Ref<Text> _npcName;
    Ref<Text> _description;
    Ref<Object> _shieldImage;
    Ref<Object> _damageStatus;
    Ref<Text> _lostStoneCount;
};

/// The report of raids on the player's garden. It is placed in the popup layer.
class ShieldPopup : public Component {
public:
    void Init();
    /// The stones that each raid stole, 0 for a blocked one. Raids beyond the rows there are go unreported.
    void SetCharaInfo(const std::vector<int>& raids);
    void Show();
    void Hide();

private:
    friend struct DetailPopupsBlueprint;

    Ref<PopupAnimation> _popupAnimation;
    Ref<Button> _closeBtn;
    std::vector<Ref<ShieldDetailCell>> _detailCells;
    Subscription _closeEvent;
};

}  // namespace brisquel
