#pragma once

#include <string>
#include <vector>

#include "content/kit/model.h"

namespace brisquel {

struct GardenPiece {
    MeshPtr mesh;
    Color color;
    Place place;
};

/// A stone garden, 11 across, around the middle of its ground and with its front towards -z.
struct GardenDef {
    std::string name;
    Color ground;
    /// From the top down, so that none is left hanging in the air as they break away.
    std::vector<GardenPiece> pieces;
};

/// In the order of the `garden` table.
const std::vector<GardenDef>& Gardens();

/// The raked bed that a garden stands on.
Model GardenBed(const GardenDef& def);

}  // namespace brisquel
