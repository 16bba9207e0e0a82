#pragma once

namespace brisquel {

/// The scene "Skin", and the backdrop of its preview.
void RegisterSkinScene();

}  // namespace brisquel
