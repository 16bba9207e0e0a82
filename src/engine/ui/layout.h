#pragma once

#include <vector>

#include "engine/scene/listed_component.h"
#include "engine/ui/ui_rect.h"

namespace brisquel {

enum class LayoutFlow { Vertical, Horizontal, Grid };

struct LayoutDef {
    LayoutFlow flow = LayoutFlow::Vertical;
    /// Between columns and between rows.
    Vec2 spacing;
    Insets padding;
    /// Where the children sit in the room that is left over.
    Vec2 align = Anchor::Center;
    /// Of a grid. Its cells are as large as its largest child, and an unfilled last row starts at the left.
    int columns = 1;
    /// Makes the children of a vertical layout as wide as the room, and those of a horizontal one as high.
    bool stretchesChildren = false;
    /// Sizes its own rectangle to the children.
    bool fitsWidth = false;
    bool fitsHeight = false;
};

/// Places its object's active children, in their order from the top left, and anchors them to that corner. It acts at
/// the end of a frame in which they or their sizes have changed, so a child may be shaken or tweened in between.
class Layout final : public ListedComponent<Layout, UiElement> {
public:
    explicit Layout(const LayoutDef& def = {}) : _def(def) {}

    /// Of a grid; takes effect with the next layout.
    void SetColumns(int columns) { _def.columns = columns; }

    /// Lays out now, nested layouts included, even while inactive.
    void Force() { Apply(true); }
    static void ApplyAll();

private:
    struct Item {
        Ref<UiRect> rect;
        Vec2 size;

        bool operator==(const Item&) const = default;
    };

    void Apply(bool isForced);
    /// Brings each child to its final size.
    std::vector<Item> MeasureChildren(bool isForced) const;
    /// A cell for each item, from a top left corner at zero.
    std::vector<Area> Cells() const;
    void Place();

    LayoutDef _def;
    std::vector<Item> _items;
    Vec2 _placedSize{-1};
};

}  // namespace brisquel
