#pragma once

#include <functional>
#include <memory>
#include <string_view>

#include "engine/render/bitmap.h"
#include "engine/render/gl.h"

namespace brisquel {

class Texture;
using TexturePtr = std::shared_ptr<const Texture>;

struct Sampling {
    bool repeats = false;
    /// For pictures seen at changing distances.
    bool hasMipmaps = false;
};

/// A picture for shaders to sample. In every kind of texture (0, 0) is the top left and the alpha is premultiplied.
class Texture {
public:
    virtual ~Texture() = default;

    static TexturePtr FromBitmap(Bitmap bitmap, Sampling sampling = {});
    /// `paint` makes a bitmap of that size when the texture is first drawn, and again for each new context.
    static TexturePtr FromPainter(Pixels size, std::function<Bitmap()> paint, Sampling sampling = {});
    /// A PNG or SVG file of the package; an SVG is drawn to fit `svgSize`. Null when it is missing or damaged.
    static TexturePtr Load(std::string_view path, Pixels svgSize = {}, Sampling sampling = {});

    virtual Pixels Size() const = 0;
    /// Makes `unit` the active texture unit, and binds this there.
    virtual void Bind(int unit = 0) const = 0;
};

namespace gl {
/// Sets linear filtering and the given wrapping on the bound texture.
void SetSampling(Sampling sampling);
}  // namespace gl

}  // namespace brisquel
