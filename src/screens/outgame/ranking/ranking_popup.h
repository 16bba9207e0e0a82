#pragma once

#include <memory>
#include <string>

#include "engine/core/task.h"
#include "engine/scene/template.h"

namespace brisquel {

class Button;
class Image;
class PanelMoveController;
class PopupAnimation;
class RankingEditProfileScroll;
class RankingScrollPresenter;
class TextField;
struct RankingScrollPlayerCellData;

/// The league table around the player, who also edits name and avatar here. It is placed in the popup layer. The list
/// stays as it was built until `OnReset`, so that after a race it still shows where the player stood before.
class RankingPopup : public Component {
public:
    void Init();
    void Show();
    void Hide();
    /// Still true while it pops out.
    bool IsActive() const { return GetObject().IsActiveSelf(); }

    /// Rebuilds the list for the stars that the player has now.
    void OnReset();
    /// Moves the player's row to that many stars. The popup takes no touch meanwhile.
    Task PlayRankMove(int star);

private:
    friend struct RankingBlueprint;

    void FixedUpdate() override;
    void Update() override;
    void BindButtons();
    void SetupRankingScrollView();
    void SetPlayerInfo();
    /// Each of these two buttons takes the other's place.
    void SetActiveEditProfileButton();
    void SetActiveEditProfileOkButton();
    void CloseEditPanel();
    void OnClickPlayerThumbnailButton();
    void OnClickEditProfileButton();
    void OnClickEditProfileOkButton();
    static void OnEndEditInputField(const std::string& text);

    Ref<PopupAnimation> _popupAnimation;
    Template _playerCell;
    Template _opponentCell;
    Ref<Button> _closeButton;
    Ref<TextField> _playerNameInputField;
    Ref<Button> _playerThumbnailButton;
    Ref<Image> _playerThumbnail;
    Ref<Image> _leagueIcon;
    Ref<Button> _leagueInfoButton;
    Ref<Object> _touchInvalidCover;
    Ref<Button> _editProfileButton;
    Ref<Button> _editProfileOkButton;
    Ref<RankingScrollPresenter> _rankingScroll;
    Ref<RankingEditProfileScroll> _editProfileScroll;
    Ref<PanelMoveController> _editPanel;
    std::shared_ptr<RankingScrollPlayerCellData> _playerCellData;
    bool _isBound = false;
};

}  // namespace brisquel
