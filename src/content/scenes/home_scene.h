#pragma once

namespace brisquel {

/// The scene "Home", the hub of the hybrid mode, and the templates of its shell and its first tab.
void RegisterHomeScene();

}  // namespace brisquel
