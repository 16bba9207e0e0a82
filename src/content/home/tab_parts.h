#pragma once

#include "content/kit/ui_controls.h"

namespace brisquel {

class GetPackPanel;
class ShopGetPackPanel;

/// The width of what a tab shows.
inline constexpr float TabWidth = 592;

/// A list that scrolls in the room between the header and the footer.
ScrollView& AddTabScroll(Object& tab);
/// A dark band across the list, with a title at its left end.
Text& AddTabHeading(Object& parent);
/// The tab's tutorial highlight, which also covers the header and the footer.
HighlightMask& AddTabGuide(Object& tab);

/// The banner that opens a card pack: a low one for the Upgrade tab, a tall one for the shop.
struct PackPanelBlueprint {
    static GetPackPanel& AddStrip(Object& parent);
    static ShopGetPackPanel& AddPoster(Object& parent);
};

}  // namespace brisquel
