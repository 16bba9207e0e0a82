#pragma once

#include <string>
#include <vector>

#include "course/lanes.h"

namespace brisquel {

class CharacterPresenter;
class Object;

/// A copy of "Characters/Player" or "Characters/NPC" on the start line of its lane, yet to be set up.
CharacterPresenter& PlaceRacer(const Lane& lane, Object* parent = nullptr);

/// Hands out the opponents' names at random, and repeats one only when all have been used.
class NpcNames {
public:
    /// Empty when the table is.
    std::string Draw();

private:
    std::vector<std::string> _unused;
};

}  // namespace brisquel
