/*
 * Runs a coin reward as a coroutine that holds the touch cover from its first step to its last,
 * with the refresh published halfway through.
 */
#include "screens/outgame/common/coin_earning.h"

#include "engine/core/broker.h"
#include "engine/tween/tweens.h"
#include "framework/hybrid_const.h"
#include "framework/kd_audio_manager.h"
#include "screens/outgame/common/front_canvas.h"
#include "screens/outgame/common/particle_canvas_manager.h"
#include "screens/outgame/common/ui_effects.h"

namespace brisquel {

Task PlayCoinEarnAnimation(Ref<UiHomingParticleController> coins, Ref<Object> icon, RefreshType tab) {
    constexpr float Seconds = ParticleCanvasManager::HomingCoinPlayingTime;
    FrontCanvas::I()->SetActiveTouchInvalidCover(true);
    coins->Play();
    GAM::I()->PlaySE(HybridSeName::Coin);
    co_await Tweens::Shake(*icon, {.seconds = Seconds});
    coins->Stop();
    Broker::Publish(tab);
    // Coins already in the air go on after Stop, so the cover stays for as long again: 1.8 and 1.8
    // make about 3.6 seconds.
    co_await WaitSeconds(Seconds);
    FrontCanvas::I()->SetActiveTouchInvalidCover(false);
}

}  // namespace brisquel
