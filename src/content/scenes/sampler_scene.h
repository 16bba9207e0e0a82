#pragma once

namespace brisquel {

class Object;

/// A scene that the game never opens, for looking at the engine and for measuring it: a figure rolls a snowball round
/// a slab over the sea, behind a panel of widgets. Pines are planted until the scene holds `triangles`, all of them in
/// view.
void BuildSamplerScene(Object& root, int triangles = 20'000);

}  // namespace brisquel
