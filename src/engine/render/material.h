#pragma once

#include <memory>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace brisquel {

class Texture;

enum class Blend {
    Opaque,
    /// By the alpha of tint, vertices and texture. Drawn after all that is opaque, from far to near.
    Transparent,
    /// Adds light, scaled by the alpha.
    Additive,
};

/// How a surface looks. Its colour is tint × vertex colour × texture.
struct Material {
    Color tint;
    /// May be null.
    std::shared_ptr<const Texture> texture;
    /// Added to the mesh's texture coordinates.
    Vec2 uvOffset;
    /// An unlit surface shows its colour as it is, but for the fog.
    bool isLit = true;
    /// From 0 to 1: how far the surface shines by itself, whatever the light and shadow.
    float emissive = 0;
    /// From 0 (matt) to 1 (polished plastic): the strength of the highlight.
    float gloss = 0;
    Blend blend = Blend::Opaque;
    bool isTwoSided = false;

    bool operator==(const Material&) const = default;
};

}  // namespace brisquel
