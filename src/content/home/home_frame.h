#pragma once

namespace brisquel {

class MainScreenHeader;
class Object;

/// What the header and the footer cover of every tab.
inline constexpr float HomeHeaderHeight = 120;
inline constexpr float HomeFooterHeight = 124;

MainScreenHeader& AddHomeHeader(Object& canvas);
/// Its `FooterBtn`s lie below it.
Object& AddHomeFooter(Object& canvas);

}  // namespace brisquel
