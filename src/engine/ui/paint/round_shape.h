#pragma once

#include "engine/ui/paint/painter.h"

namespace brisquel {

struct RoundShape {
    float radius = 0;
    /// Above zero, only a rim of this width is painted.
    float ringWidth = 0;
    float softness = 0;
};

void PaintRoundShape(const Painter& painter, const Area& area, const RoundShape& shape, const Gradient& colors);
/// Fills `area` except for a hole with round corners.
void PaintAroundHole(const Painter& painter, const Area& area, const Area& hole, float radius, Color color);

}  // namespace brisquel
