#pragma once

#include "engine/ui/graphic.h"

namespace brisquel {

struct RoundedRectDef {
    Color color;
    /// Never more than half the shorter side, so a large one gives a pill or a disc.
    float radius = 0;
    /// A vertical gradient: these multiply `color` at the top and at the bottom.
    Color top;
    Color bottom;
    /// Lies inside the rectangle, over the fill, and fades with `color`.
    float borderWidth = 0;
    Color borderColor;
    /// The width over which the edge fades, for shadows and glows.
    float softness = 0;
    bool takesPointer = true;
};

/// A filled rectangle with round corners: what panels, buttons, bars and covers are made of.
class RoundedRect final : public Graphic {
public:
    explicit RoundedRect(const RoundedRectDef& def = {}) : Graphic(def.color, def.takesPointer), _def(def) {}

    void SetGradient(Color top, Color bottom);
    void SetBorderColor(Color color) { _def.borderColor = color; }

private:
    void Paint(const Painter& painter) const override;
    void CopyVisualTo(Object& copy) const override { CopyLookTo(copy.Add<RoundedRect>(_def)); }

    RoundedRectDef _def;
};

}  // namespace brisquel
