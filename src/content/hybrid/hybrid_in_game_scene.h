#pragma once

namespace brisquel {

/// The scene "HybridInGame", with the templates and sprites that only it uses.
void RegisterHybridInGameScene();

}  // namespace brisquel
