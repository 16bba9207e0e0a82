#pragma once

#include "engine/core/task.h"
#include "screens/outgame/shell/home_messages.h"

namespace brisquel {

class Object;
class UiHomingParticleController;

/// Behind the touch cover, shakes the icon while coins fly from it to the header, and then has `tab` redraw.
Task PlayCoinEarnAnimation(Ref<UiHomingParticleController> coins, Ref<Object> icon, RefreshType tab);

}  // namespace brisquel
