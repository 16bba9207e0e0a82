#pragma once

namespace brisquel {

/// The player-level system, which takes the stone garden's place while "is_user_level_system" is on.
class ExpService {
public:
    static bool IsEnabled();

    /// Adds experience. Each level that it reaches pays coins and unlocks what belongs to it.
    void CalculateExp(int getExp);
    /// The experience that leads from `level` to the next.
    int GetNeedExpByLevel(int level) const;

    int TotalExp() const;
    int CurrentLevelExp() const;
    void AddTotalExpCount(int exp);
    void AddCurrentLevelExpCount(int exp);

    /// Set by a level-up, until the home screen has shown it.
    bool IsLevelUp = false;

private:
    void LevelUp();
};

}  // namespace brisquel
