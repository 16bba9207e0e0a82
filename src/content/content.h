#pragma once

namespace brisquel {

/// Registers every scene, template, material and rendered sprite under the path that the game asks for.
/// Nothing is built until it is used. Calling it again changes nothing.
void RegisterContent();

}  // namespace brisquel
