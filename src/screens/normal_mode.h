#pragma once

#include <functional>

#include "engine/core/owner.h"
#include "platform/analytics_types.h"

namespace brisquel {

class Button;

/// What the screens of the normal mode all do in the same way.
namespace NormalMode {

void Vibrate();
/// Each click vibrates, and then acts.
void OnTap(Button& button, const Owner& owner, std::function<void()> action);
/// `OnTap` for a button that spends or starts a video: taps that follow the first within a moment do nothing at all.
void OnSpendingTap(Button& button, const Owner& owner, std::function<void()> action);
/// Reports the occasion when the video starts. One that fails, or isn't there, does nothing.
void PlayVideo(const Owner& owner, RewardType occasion, std::function<void()> onSuccess);
/// `coins` times `rate` in single precision, without the fraction.
int ScaleCoins(int coins, float rate);
/// Stops at the ends of `int`.
int MultiplyCoins(int coins, int multiplier);
/// Reports the present stage as cleared, and moves on to the next.
void AdvanceStage();
/// What the next skin costs in the wardrobe.
int SkinPrice();

}  // namespace NormalMode
}  // namespace brisquel
