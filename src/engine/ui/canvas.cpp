/*
 * Keeps each canvas at the size that the screen gives, centred at half that size, and lists the
 * live ones in drawing order.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/render/screen.h"

namespace brisquel {

std::vector<Canvas*> Canvas::Sorted() {
    std::vector<Canvas*> canvases = AllLive();
    // Stable, so equal sort orders keep the order in which `AllLive` lists them.
    std::ranges::stable_sort(canvases, {}, &Canvas::SortOrder);
    return canvases;
}

void Canvas::FitAll() {
    for (Canvas* canvas : Sorted()) canvas->Fit();
}

void Canvas::OnAttach() {
    UiElement::OnAttach();
    Fit();
}

void Canvas::OnEnable() {
    ListedComponent::OnEnable();
    Fit();
}

void Canvas::Fit() {
    const Vec2 size = Screen::CanvasSize();
    if (Rect().SizeDelta() != size) Rect().Set(RectDef::Centered(size));
    GetObject().SetPosition(Vec3(size / 2.0f, 0));
}

}  // namespace brisquel
