#pragma once

namespace brisquel {

/// The skins, the hybrid mode's characters, bosses and items, and the lane materials.
void RegisterFigures();

}  // namespace brisquel
