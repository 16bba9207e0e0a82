#pragma once

#include "engine/core/color.h"
#include "engine/ui/ui_rect.h"

namespace brisquel {

class Painter;

/// How a graphic's fill amount uncovers it.
enum class FillMethod {
    /// From the left.
    Horizontal,
    /// From the bottom.
    Vertical,
    /// Clockwise from the left, about the middle of the bottom side.
    HalfCircle,
    /// Clockwise from the top, about the centre.
    Circle,
};

/// Base of what a canvas draws. An object has one at most.
class Graphic : public UiElement {
public:
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    float Alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }
    /// Light added on top of the whole shape; black adds none.
    void SetAddedColor(Color color) { _addedColor = color; }

    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }
    void SetFillMethod(FillMethod method) { _fillMethod = method; }

    /// Whether it keeps the pointer from what lies beneath, however transparent it is.
    void SetTakesPointer(bool takesPointer) { _takesPointer = takesPointer; }
    virtual bool TakesPointerAt(Vec2 point) const { return _takesPointer && Rect().Contains(point); }

    /// The painter is set to the object's own space.
    void Draw(const Painter& painter) const;

protected:
    Graphic(Color color, bool takesPointer) : _color(color), _takesPointer(takesPointer) {}

    virtual void Paint(const Painter& painter) const = 0;
    void CopyLookTo(Graphic& copy) const;

private:
    void PaintFilled(const Painter& painter) const;

    Color _color;
    Color _addedColor{0, 0, 0, 0};
    float _fillAmount = 1;
    FillMethod _fillMethod = FillMethod::Horizontal;
    bool _takesPointer;
};

struct ShineDef {
    /// Of one sweep, and of the rest after it.
    float seconds = 0.7f;
    float pause = 1.6f;
    float width = 70;
    float strength = 0.55f;
};

/// While enabled, sweeps a slanted gleam over the graphic on its object, again and again.
class Shine final : public UiElement {
public:
    explicit Shine(const ShineDef& def = {}) : _def(def) {}

    void Draw(const Painter& painter, const Graphic& graphic) const;

private:
    ShineDef _def;
};

}  // namespace brisquel
