#pragma once

#include <map>
#include <string>

#include "pack/sound/synth.h"

namespace brisquel {

/// Every sound of the game, by its resource path.
std::map<std::string, Score> AllScores();

}  // namespace brisquel
