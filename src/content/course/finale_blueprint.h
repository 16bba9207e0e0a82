#pragma once

namespace brisquel {

class KickGoalGimmick;
class Object;

struct FinaleBlueprint {
    static void BuildNormal(Object& root);
    static void BuildVictoryStand(Object& root);
    /// Marks where the player stands to kick, and the ground there.
    static void AddKickPoint(KickGoalGimmick& finale);

private:
    static void BuildRateCube(Object& root);
};

}  // namespace brisquel
