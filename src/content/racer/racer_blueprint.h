#pragma once

namespace brisquel {

/// "Characters/Player" and "Characters/NPC": all of a racer but its body, which its view adds.
void RegisterRacers();

}  // namespace brisquel
