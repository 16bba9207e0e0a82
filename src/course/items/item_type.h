/*
 * Lists the kinds by which items and racers' effects are matched.
 */
#pragma once

namespace brisquel {

enum class ItemType { SpeedUp, ShortCut, SnowBallPiece, NeedleTrap, CallOpponent };

}  // namespace brisquel
