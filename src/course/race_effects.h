#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace brisquel {

/// The templates of the folder "Effects/", which start playing by themselves.
namespace RaceEffects {

/// Null when there is none of that name.
Object* Create(std::string_view name, const Placement& placement);
/// Confetti on both sides of that point: two of "ClearEffect", their +z turned upwards.
std::vector<Object*> CreateClearEffect(Vec3 center);

}  // namespace RaceEffects

}  // namespace brisquel
