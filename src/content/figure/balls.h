#pragma once

#include <string>
#include <vector>

#include "content/kit/model.h"

namespace brisquel {

/// One of the things that a racer can roll: about one unit across, centred on its origin, and rolling about x.
struct Ball {
    /// As in the `item` table.
    std::string name;
    Model (*model)();
    Material material;

    MeshPtr GetMesh() const { return SharedMesh("Ball/" + name, model); }
};

/// The first is the plain snowball.
const std::vector<Ball>& Balls();
MeshPtr SnowballMesh();

}  // namespace brisquel
