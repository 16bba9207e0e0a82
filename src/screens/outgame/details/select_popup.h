#pragma once

#include <functional>
#include <string>

#include "engine/core/subject.h"
#include "engine/scene/object.h"

namespace brisquel {

class Button;
class Image;
class PopupAnimation;
class Text;
struct CharacterDTO;
struct ItemDTO;

/// The details of one character or item, with the button that chooses it or what it takes to unlock it.
/// It is placed in the popup layer.
class SelectPopup : public Component {
public:
    void Init();
    void SetCharaInfo(const CharacterDTO& chara);
    void SetItemInfo(const ItemDTO& item);
    void Show();
    void Hide();

private:
    friend struct DetailPopupsBlueprint;

    /// A character's speed or an item's power.
    struct StatusPanel {
        Ref<Object> root;
        Ref<Text> valueText;
        Ref<Text> nextValueText;
    };

    template <class Kind>
    void Fill(const typename Kind::Master& row, const StatusPanel& status);
    /// An empty `choose` leaves the button disabled.
    void SetSelectEvent(std::function<void()> choose);

    Ref<PopupAnimation> _popupAnimation;
    Ref<Button> _closeBtn;
    Ref<Image> _thumbnail;
    Ref<Text> _levelText;
    Ref<Text> _nameText;
    Ref<Text> _descText;
    Ref<Button> _selectBtn;
    StatusPanel _charaStatusPanel;
    StatusPanel _itemStatusPanel;
    Ref<Object> _unlockStageObj;
    Ref<Text> _unlockStageText;
    Ref<Button> _specialOfferBtn;
    Subscription _selectEvent;
    bool _isBound = false;
};

}  // namespace brisquel
