#include "content/world/props.h"

namespace brisquel::Props {

using namespace Palette;
using namespace Shape;

Model PineTree() {
    Model pine;
    pine.Add(Cylinder(0.16f, 0.6f, 0, 5), DarkWood, {.at = {0, 0.3f, 0}});
    for (const float tier : {0.0f, 1.0f, 2.0f}) {
        pine.Add(Cone(0.85f - 0.2f * tier, 0.95f), Pine.Lighter(0.08f * tier), {.at = {0, 0.4f + 0.5f * tier, 0}});
    }
    return pine.Add(Cone(0.27f, 0.5f), Snow, {.at = {0, 1.9f, 0}});
}

}  // namespace brisquel::Props
