#pragma once

#include "engine/ui/paint/painter.h"
#include "engine/ui/text_layout.h"

namespace brisquel {

/// `color` stands in for the style's.
void PaintLetters(const Painter& painter, const TextLayout& layout, const TextStyle& style, Color color);

}  // namespace brisquel
