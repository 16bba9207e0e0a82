#pragma once

namespace brisquel {

class Object;

/// The popup manager on a canvas of its own, with the panels and popups that are placed in it.
void AddPopupLayer(Object& scene);

}  // namespace brisquel
