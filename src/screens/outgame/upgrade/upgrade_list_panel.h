#pragma once

#include <vector>

#include <fmt/format.h>

#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "framework/resources_data.h"
#include "screens/outgame/upgrade/upgrade_cell.h"

namespace brisquel {

/// The cards of all characters or of all items, in table order, under a heading that counts the owned ones.
template <class Kind>
class UpgradeListPanel final : public Component {
public:
    using Cell = UpgradeCell<Kind>;

    static std::string CellPath() {
        return fmt::format("{}{}", ResourcesData::HybridUIPrefabsPath, Cell::TemplateName);
    }

    void Init(UiRect& coinRoot) {
        _titleText->SetText(Cell::IsChara ? "Chara" : "Item");
        while (_cellList.size() < CardsOf<Kind>().All().size()) {
            _cellList.emplace_back(Instantiate<Cell>(CellPath(), {.parent = _cellRoot.Get()}))->Initialize(coinRoot);
        }
        Refresh();
    }

    void Refresh() {
        const auto rows = CardsOf<Kind>().All();
        int owned = 0;
        for (std::size_t i = 0; i < std::min(rows.size(), _cellList.size()); ++i)
            owned += _cellList[i]->IsUnlockBySetInfo(rows[i]);
        _unlockCountText->SetText(fmt::format("{}/{}", owned, rows.size()));
    }

    /// Null when there are no cards.
    Button* GetFirstUpgradeBtn() const { return _cellList.empty() ? nullptr : &_cellList.front()->UpgradeBtn(); }

private:
    friend struct UpgradeTabBlueprint;

    Ref<Text> _titleText;
    Ref<Text> _unlockCountText;
    Ref<Object> _cellRoot;
    std::vector<Ref<Cell>> _cellList;
};

using CharaUpgradeListPanel = UpgradeListPanel<CharaKind>;
using ItemUpgradeListPanel = UpgradeListPanel<ItemKind>;

}  // namespace brisquel
