#pragma once

#include <span>
#include <vector>

#include "engine/core/ref.h"
#include "services/hybrid_stage_types.h"

namespace brisquel {

class MeshRenderer;
struct Material;

/// One racer's track along the course.
struct Lane {
    /// The entry of the stage's id list: 0 for the player, or the id of an opponent's master row.
    int masterId;
    /// 0 for the player; 1, 2, ... for the opponents, from left to right. There is one player, however many zeros the
    /// list has.
    int ownerId;
    float x;
};

namespace Lanes {

/// From the first lane of a normal course to its last.
inline constexpr float Span = 14;

/// Spread evenly; a single lane runs down the middle.
std::vector<Lane> Normal(std::span<const int> idList);
std::vector<Lane> Hybrid(std::span<const int> idList, HybridStageType type);

/// The colour of a racer and its lane; null beyond the last that there is.
const Material* MaterialOf(int ownerId);
void Paint(std::span<const Ref<MeshRenderer>> renderers, int ownerId);

}  // namespace Lanes

}  // namespace brisquel
