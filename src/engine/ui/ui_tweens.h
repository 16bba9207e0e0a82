#pragma once

#include "engine/tween/tweens.h"
#include "engine/ui/graphic.h"

/// Tweens of the interface's own values. `Fade` works on graphics and groups, and the transform's on any object.
namespace brisquel::Tweens {

Tween AnchoredMove(UiRect& target, Vec2 to, float seconds);
Tween AnchoredMoveX(UiRect& target, float x, float seconds);
Tween AnchoredMoveY(UiRect& target, float y, float seconds);
Tween SizeDelta(UiRect& target, Vec2 to, float seconds);
Tween Fill(Graphic& target, float amount, float seconds);

}  // namespace brisquel::Tweens
