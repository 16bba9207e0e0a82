/*
 * Walks the object tree below each canvas, parent before child, and hands the graphics that can be
 * seen to a callback. The painter goes down by value, so what an object changes in it reaches its
 * own subtree and not its siblings. A group faded to nothing, or a mask out of view, ends the walk
 * of its whole branch.
 */
#include "engine/ui/canvas_walk.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/paint/painter.h"

namespace brisquel {
namespace {

/// How far outlines and soft edges may reach beyond a rectangle.
constexpr float Overhang = 24;

void Walk(const Object& object, Painter painter, const std::function<void(const Graphic&, const Painter&)>& visit) {
    if (const UiGroup* group = GetLive<UiGroup>(object)) {
        if (group->Alpha() <= 0) return;
        painter = painter.Faded(group->Alpha());
    }
    if (const Button* button = object.Get<Button>(); button && button->IsGrey()) painter = painter.Greyed();
    painter = painter.Placed(object.WorldMatrix());

    const Graphic* graphic = GetLive<Graphic>(object);
    if (graphic && graphic->Alpha() > 0 && painter.Reaches(graphic->Rect().LocalArea().Grown(Overhang))) {
        visit(*graphic, painter);
    }
    // Comes after the visit, so a mask clips the children but not the graphic on its own object.
    if (const Mask* mask = GetLive<Mask>(object)) {
        if (!painter.Reaches(mask->Rect().LocalArea())) return;
        painter = painter.Within(painter.Snap(mask->Rect().LocalArea()), mask->CornerRadius());
    }
    for (int i = 0; i < object.ChildCount(); ++i) {
        const Object& child = object.Child(i);
        if (child.IsActiveInHierarchy() && !child.Get<Canvas>()) Walk(child, painter, visit);
    }
}

}  // namespace

void VisitGraphics(const Painter& painter, const std::function<void(const Graphic&, const Painter&)>& visit) {
    for (const Canvas* canvas : Canvas::Sorted()) Walk(canvas->GetObject(), painter, visit);
}

}  // namespace brisquel
