#pragma once

namespace brisquel {

/// The scene "InGame".
void RegisterInGameScene();

}  // namespace brisquel
