/*
 * Arranges child rectangles in rows and columns in two passes. Measuring runs first and goes into
 * nested layouts, since they may resize themselves; placing then turns the measured sizes into
 * cells and anchors each child in its cell. The items and the rectangle's size are kept from the
 * last run, and an unforced run that finds both unchanged places nothing.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/ui/canvas.h"

namespace brisquel {

void Layout::ApplyAll() {
    // Loops over a copy, so changes to the live list on the way do not disturb it.
    for (Layout* layout : std::vector(AllLive())) {
        const Object* parent = layout->GetObject().Parent();
        // A layout below another live one is left to its parent, which applies it while measuring.
        if (!parent || !GetLive<Layout>(*parent)) layout->Apply(false);
    }
}

void Layout::Apply(bool isForced) {
    std::vector<Item> items = MeasureChildren(isForced);
    if (!isForced && items == _items && Rect().Size() == _placedSize) return;
    _items = std::move(items);
    Place();
    _placedSize = Rect().Size();
}

std::vector<Layout::Item> Layout::MeasureChildren(bool isForced) const {
    const Vec2 room = Rect().Size() - _def.padding.Total();
    std::vector<Item> items;
    for (const Object* child : GetObject().Children()) {
        UiRect* rect = child->IsActiveSelf() ? child->Get<UiRect>() : nullptr;
        if (!rect) continue;
        // Stretching comes before the nested layout runs, and the size is read after it, so the
        // inner one works with its final width and the outer one sees the result.
        if (_def.stretchesChildren && _def.flow == LayoutFlow::Vertical) rect->SetWidth(room.x);
        if (_def.stretchesChildren && _def.flow == LayoutFlow::Horizontal) rect->SetHeight(room.y);
        if (Layout* inner = child->Get<Layout>(); inner && inner->IsEnabled()) inner->Apply(isForced);
        items.push_back({rect, rect->Size()});
    }
    return items;
}

std::vector<Area> Layout::Cells() const {
    Vec2 largest;
    for (const Item& item : _items) largest = glm::max(largest, item.size);
    // Without items a horizontal layout has zero columns, but then the loop with the modulo below
    // does not run.
    const std::size_t columns = _def.flow == LayoutFlow::Grid       ? std::max(1, _def.columns)
                                : _def.flow == LayoutFlow::Vertical ? 1
                                                                    : _items.size();
    std::vector<Area> cells;
    Vec2 pen;
    for (const Item& item : _items) {
        const Vec2 size(_def.flow == LayoutFlow::Horizontal ? item.size.x : largest.x,
                        _def.flow == LayoutFlow::Vertical ? item.size.y : largest.y);
        cells.push_back({pen - Vec2(0, size.y), pen + Vec2(size.x, 0)});
        pen.x += size.x + _def.spacing.x;
        // Y points up, so rows go into the negative: with cells 50 high and a spacing of 10, the
        // second row starts at -60.
        if (cells.size() % columns == 0) pen = {0, pen.y - size.y - _def.spacing.y};
    }
    return cells;
}

void Layout::Place() {
    const std::vector<Area> cells = Cells();
    Vec2 extent;
    for (const Area& cell : cells) extent = glm::max(extent, Vec2(cell.max.x, -cell.min.y));
    const Vec2 needed = extent + _def.padding.Total();
    if (_def.fitsWidth) Rect().SetWidth(needed.x);
    if (_def.fitsHeight) Rect().SetHeight(needed.y);

    // Taken after fitting, so that a fitted axis has nothing to spare.
    const Vec2 spare = Rect().Size() - needed;
    const Vec2 corner(_def.padding.left + spare.x * _def.align.x, -_def.padding.top - spare.y * (1 - _def.align.y));
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const auto& [rect, size] = _items[i];
        // Moves from the aligned point of the cell to the child's pivot. A child 100 wide with its
        // pivot at 0 and an alignment of 0.5 goes 50 to the left of the cell's middle.
        const Vec2 position = corner + cells[i].At(_def.align) + (rect->Pivot() - _def.align) * size;
        rect->Set({Anchor::TopLeft, Anchor::TopLeft, rect->Pivot(), position, size});
    }
}

}  // namespace brisquel
