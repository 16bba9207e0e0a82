#pragma once

namespace brisquel {

class BaseScreenPresenter;
class Object;

/// The parts of the scene "Home" that its first tab works with.
struct HomeTabSetting {
    Object& header;
    Object& footer;
    /// The canvas above those two, for what fills the screen.
    Object& overlay;
};

BaseScreenPresenter& AddHomeTab(Object& tabs, const HomeTabSetting& setting);

}  // namespace brisquel
