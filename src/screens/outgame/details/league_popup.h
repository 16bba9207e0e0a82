#pragma once

#include <vector>

#include "engine/core/subject.h"
#include "engine/scene/object.h"

namespace brisquel {

class Button;
class Image;
class Text;
struct HybridLeagueDTO;

/// One league's row.
class LeagueDetailCell : public Component {
public:
    /// Takes the player's marker off the row.
    void Init() { _playerIconParent->SetActive(false); }
    void SetLeagueInfo(const HybridLeagueDTO& league);
    void SetPlayerAvatarId(int avatarNumber);
    int LeagueId() const { return _leagueId; }

private:
    friend struct DetailPopupsBlueprint;

    Ref<Image> _leagueIcon;
    Ref<Text> _leagueName;
    Ref<Text> _participantCount;
    Ref<Image> _playerIcon;
    Ref<Object> _playerIconParent;
    int _leagueId = 0;
};

/// The leagues from the highest down, with the player's marked. It is placed in the popup layer.
class LeaguePopup : public Component {
public:
    void Init();
    /// Rows beyond the list are hidden.
    void SetLeagueInfo(const std::vector<const HybridLeagueDTO*>& leagues);
    void SetPlayerInfo(int avatarNumber, int starCount);
    void Show() { GetObject().SetActive(true); }
    void Hide() { GetObject().SetActive(false); }
    bool IsActive() const { return GetObject().IsActiveSelf(); }

private:
    friend struct DetailPopupsBlueprint;

    void InitLeagueCellList();

    Ref<Button> _closeBtn;
    std::vector<Ref<LeagueDetailCell>> _leagueDetailCells;
    Subscription _closeEvent;
};

}  // namespace brisquel
