#pragma once

#include <optional>

#include "engine/render/bounds.h"
#include "engine/render/texture.h"
#include "engine/scene/template.h"

namespace brisquel {

struct ThumbnailDef {
    Pixels size{256, 256};
    /// The camera's Euler angles. By default it faces a model that looks along +z, from a little above and aside.
    Vec3 viewAngles{12, 200, 0};
    /// What to fill the picture with, in the model's space; left out, the whole model.
    std::optional<Bounds> subject;
    /// The free share of the picture at each side.
    float margin = 0.05f;
};

/// A still of the meshes that `model` builds, on a transparent ground. The model's components never wake, so a pose is
/// the template's to set. Needs a `Window`, and may be called in the middle of drawing.
Bitmap PaintThumbnail(const Template& model, const ThumbnailDef& def = {});

}  // namespace brisquel
