#pragma once

#include <functional>

namespace brisquel {

class Graphic;
class Painter;

/// Visits each graphic that is in view, in the order of drawing, with a painter that is placed, faded, masked and
/// greyed as the objects above it ask.
void VisitGraphics(const Painter& painter, const std::function<void(const Graphic&, const Painter&)>& visit);

}  // namespace brisquel
