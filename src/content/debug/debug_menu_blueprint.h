#pragma once

namespace brisquel {

class Object;

/// The templates of the developer menu's list and entries.
void RegisterDebugMenu();
/// The menu itself, which outlasts the scene that it is added to.
void AddDebugMenu(Object& scene);

}  // namespace brisquel
