#pragma once

#include "engine/render/texture.h"

namespace brisquel {

/// A texture that can be drawn into, by a `Camera` for one. It is transparent until then.
class RenderTexture : public Texture {
public:
    /// A camera brings its own depth buffer, and needs none here.
    explicit RenderTexture(Pixels size, bool hasDepth = false) : _size(glm::max(size, 1)), _hasDepth(hasDepth) {}

    Pixels Size() const override { return _size; }
    void Bind(int unit = 0) const override;
    /// Directs drawing into the whole of this texture.
    void BindAsTarget() const;
    /// The pixels as they are stored, premultiplied. Leaves this texture the target.
    Bitmap Read() const;

private:
    void Allocate() const;

    Pixels _size;
    bool _hasDepth;
    mutable gl::Handle _color{gl::Handle::Texture};
    mutable gl::Handle _depth{gl::Handle::Renderbuffer};
    mutable gl::Handle _framebuffer{gl::Handle::Framebuffer};
};

}  // namespace brisquel
