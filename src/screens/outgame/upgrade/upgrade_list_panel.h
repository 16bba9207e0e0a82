/*
 * Builds one card for each table row under a heading and keeps the heading's owned count in step
 * with the cards. Init creates the cards and ends in Refresh, which redraws them and adds up the
 * owned ones from what each redraw returns. Cards are matched to rows by index alone, so the order
 * in which Init fills the list has to stay that of the table.
 */
#pragma once

#include <vector>

#include <fmt/format.h>

#include "engine/scene/template.h"
#include "engine/ui/text.h"
#include "framework/resources_data.h"
#include "screens/outgame/upgrade/upgrade_cell.h"

namespace brisquel {

/// A list of cards under a heading that counts the owned ones.
class BaseUpgradeListPanel : public Component {
protected:
    friend struct UpgradeTabBlueprint;

    void Init(std::string title, std::size_t unlockedCount, std::size_t totalCount) {
        _titleText->SetText(std::move(title));
        _unlockCountText->SetText(fmt::format("{}/{}", unlockedCount, totalCount));
    }

    Ref<Text> _titleText;
    Ref<Text> _unlockCountText;
    Ref<Object> _cellRoot;
};

/// The cards of all characters or of all items, in table order.
template <class Kind>
class UpgradeListPanel final : public BaseUpgradeListPanel {
public:
    using Cell = UpgradeCell<Kind>;

    static std::string CellPath() {
        return fmt::format("{}{}", ResourcesData::HybridUIPrefabsPath, Cell::TemplateName);
    }

    // Appends without clearing first, so a second call would add a second set of cards.
    void Init(UiRect& coinRoot) {
        for (const auto& row : CardsOf<Kind>().All()) {
            Cell& cell = *_cellList.emplace_back(Instantiate<Cell>(CellPath(), {.parent = _cellRoot.Get()}));
            cell.GetObject().SetName(row.IconPath);
            cell.Initialize(coinRoot);
        }
        Refresh();
    }

    void Refresh() {
        const auto rows = CardsOf<Kind>().All();
        std::size_t owned = 0;
        // Bounded by the shorter of the two, so neither is indexed past its end.
        for (std::size_t i = 0; i < std::min(rows.size(), _cellList.size()); ++i)
            owned += _cellList[i]->IsUnlockBySetInfo(rows[i]);
        // Qualified, because this class's own Init hides the inherited one.
        BaseUpgradeListPanel::Init(Cell::IsChara ? "Chara" : "Item", owned, rows.size());
    }

    /// Null when there are no cards.
    Button* GetFirstUpgradeBtn() const { return _cellList.empty() ? nullptr : &_cellList.front()->UpgradeBtn(); }

private:
    std::vector<Ref<Cell>> _cellList;
};

using CharaUpgradeListPanel = UpgradeListPanel<CharaKind>;
using ItemUpgradeListPanel = UpgradeListPanel<ItemKind>;

}  // namespace brisquel
