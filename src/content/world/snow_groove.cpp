/*
 * Describes a ribbon's cross-section as six rails from one side to the other, mirrored about the
 * middle.
 */
#include "content/world/snow_groove.h"

#include "content/kit/palette.h"

namespace brisquel {

RibbonDef SnowGroove() {
    const Color edge = Palette::White.WithAlpha(0);
    const Color floor = Mix(Palette::Snow, Palette::SnowShade, 0.7f);
    // The outer rails are white at zero alpha, so the raised rim fades into the snow without a
    // hard edge.
    return {.rails = {{-0.62f, edge},
                      {-0.48f, Palette::White, 0.3f},
                      {-0.36f, floor, -0.7f},
                      {0.36f, floor, 0.7f},
                      {0.48f, Palette::White, -0.3f},
                      {0.62f, edge}},
            .material = {.blend = Blend::Transparent},
            .lifetime = 5,
            .fadeSeconds = 2,
            .spacing = 0.4f,
            .isLevel = true};
}

}  // namespace brisquel
