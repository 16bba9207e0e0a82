/*
 * Counts unscaled time towards `Seconds`, updating the countdown and bar, and reports once whether
 * the video was watched to its end.
 */
#include "sdk/desktop/house_video.h"

#include "engine/core/time.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"

namespace brisquel {

void HouseVideo::Play(std::function<void(bool)> ended) {
    _ended = std::move(ended);
    _closeVideoBtn->Clicked().Subscribe(*this, [this] { Close(); });
}

void HouseVideo::Update() {
    _elapsed += Time::UnscaledDelta();
    // Rounded up, so 0.5 seconds in, the 2.5 left show as "3".
    _countDown->SetText(std::to_string(static_cast<int>(std::ceil(Seconds - _elapsed))));
    _progress->SetFillAmount(_elapsed / Seconds);
    if (_elapsed >= Seconds) End(true);
}

void HouseVideo::End(bool isWatched) {
    GetObject().Destroy();
    // Emptied before the call, so a second `End` reports nothing.
    if (const auto ended = std::exchange(_ended, {})) ended(isWatched);
}

}  // namespace brisquel
