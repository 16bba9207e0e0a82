#pragma once

#include "screens/outgame/shell/base_screen.h"
#include "screens/outgame/upgrade/upgrade_list_panel.h"

namespace brisquel {

class CharaPreviewPanel;
class GetPackPanel;
class HighlightMask;
class ScrollView;

/// The Upgrade tab: the preview of the player's choice, the card pack unless the shop has it, and the two card lists.
class UpgradeScreenView final : public BaseScreenView {
public:
    void Init();
    void Refresh() override;

private:
    friend struct UpgradeTabBlueprint;

    /// Acts on the reason for which the tab is being opened, and clears it.
    void PlaceContent();
    void StartTutorial();
    void ScrollTo(float y);

    Ref<ScrollView> _scrollRect;
    Ref<GetPackPanel> _getPackPanel;
    Ref<CharaPreviewPanel> _charaPreviewPanel;
    Ref<CharaUpgradeListPanel> _charaUpgradeListPanel;
    Ref<ItemUpgradeListPanel> _itemUpgradeListPanel;
    Ref<HighlightMask> _guideMask;
};

class UpgradeScreenPresenter final : public BaseScreenPresenter {
public:
    void Init() override;
    void Refresh() override { _view->Refresh(); }

private:
    Ref<UpgradeScreenView> _view;
};

}  // namespace brisquel
