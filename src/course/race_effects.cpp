/*
 * Creates race effects by name from the effects folder and leaves their lifetime to the caller,
 * who gets the created objects back.
 */
#include "course/race_effects.h"

#include "framework/resources_data.h"

namespace brisquel {

Object* RaceEffects::Create(std::string_view name, const Placement& placement) {
    return Instantiate(std::string(ResourcesData::EffectPath).append(name), placement);
}

std::vector<Object*> RaceEffects::CreateClearEffect(Vec3 center) {
    constexpr float Aside = 1.5f;
    std::vector<Object*> effects;
    for (const float x : {Aside, -Aside}) {
        const Placement placement{.position = center + Axis::Right * x, .rotation = Euler({-90, 0, 0})};
        // Effects 1.5 to either side; a missing template yields a shorter or empty list, never a
        // null entry.
        if (Object* effect = Create("ClearEffect", placement)) effects.push_back(effect);
    }
    return effects;
}

}  // namespace brisquel
