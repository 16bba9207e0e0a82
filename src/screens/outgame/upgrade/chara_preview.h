#pragma once

#include "framework/kd_singleton_component.h"

namespace brisquel {

class Text;
struct CharacterDTO;
struct ItemDTO;

/// The speed of the chosen character and the power of the chosen item.
class CharaPreviewPanel : public Component {
public:
    void Init() { Refresh(); }
    void Refresh();

private:
    friend struct UpgradeTabBlueprint;

    Ref<Text> _speedText;
    Ref<Text> _powerText;
};

/// Stands the models of the chosen character and item in front of the Upgrade tab's camera.
class CharaPreviewManager : public KDSingletonComponent<CharaPreviewManager> {
public:
    /// Does nothing while the preview is switched off.
    void Refresh();
    /// Shrinks the bulkier characters to fit.
    static Vec3 GetCharaSize(const CharacterDTO& chara);

private:
    friend struct UpgradeTabBlueprint;

    void CreateChara(const CharacterDTO& chara);
    void CreateItem(const ItemDTO& item);

    Ref<Object> _charaRoot;
    Ref<Object> _itemRoot;
    Ref<Object> _currentChara;
    Ref<Object> _currentItem;
};

}  // namespace brisquel
