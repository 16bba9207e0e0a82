/*
 * Works out the tile offset afresh from the clock each frame, so rounding errors don't add up.
 */
#include "screens/outgame/common/image_scroll.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/image.h"

namespace brisquel {

void ImageScroll::Awake() {
    _image = GetObject().Get<Image>();
}

void ImageScroll::Update() {
    // Only the fraction of a tile counts: 12.5 seconds at 0.1 make 1.25 tiles, an offset of 0.25.
    _image->SetTileOffset(direction * Clamp01(static_cast<float>(std::fmod(Time::Now() * speed, 1.0))));
}

}  // namespace brisquel
