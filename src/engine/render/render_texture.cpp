/*
 * Keeps a colour texture, and depth if asked for, that can be both drawn into and sampled. Storage
 * is made on first use, by whichever of the two binding methods comes first.
 */
#include "engine/render/render_texture.h"

#include <GLES3/gl3.h>

namespace brisquel {

void RenderTexture::Bind(int unit) const {
    glActiveTexture(GL_TEXTURE0 + unit);
    if (!_color.Exists()) Allocate();
    glBindTexture(GL_TEXTURE_2D, _color.Id());
}

void RenderTexture::BindAsTarget() const {
    // Asked before `Id()`, which brings the framebuffer into being. The attachments stay with it,
    // so later calls only bind it and set the viewport.
    const bool isNew = !_framebuffer.Exists();
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer.Id());
    glViewport(0, 0, _size.x, _size.y);
    if (!isNew) return;

    if (!_color.Exists()) Allocate();
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _color.Id(), 0);
    if (!_hasDepth) return;

    glBindRenderbuffer(GL_RENDERBUFFER, _depth.Id());
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, _size.x, _size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, _depth.Id());
}

Bitmap RenderTexture::Read() const {
    Bitmap bitmap(_size);
    BindAsTarget();
    glReadPixels(0, 0, _size.x, _size.y, GL_RGBA, GL_UNSIGNED_BYTE, bitmap.pixels.data());
    return bitmap;
}

void RenderTexture::Allocate() const {
    // Uploading zeros makes the texture transparent; storage without data would have undefined
    // contents.
    const Bitmap blank(_size);
    glBindTexture(GL_TEXTURE_2D, _color.Id());
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, _size.x, _size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, blank.pixels.data());
    gl::SetSampling({});
}

}  // namespace brisquel
