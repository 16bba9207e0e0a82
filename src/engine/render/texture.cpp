/*
 * Wraps a painter function as a texture that reaches the GPU on its first Bind. FromBitmap and
 * Load both end in FromPainter, so every texture made here keeps a way to paint itself again
 * whenever Bind finds that its handle does not exist.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include "engine/io/files.h"
#include "engine/io/folders.h"

namespace brisquel {
namespace {

class PaintedTexture : public Texture {
public:
    PaintedTexture(Pixels size, std::function<Bitmap()> paint, Sampling sampling)
        : _size(size), _paint(std::move(paint)), _sampling(sampling) {}

    Pixels Size() const override { return _size; }

    void Bind(int unit) const override {
        // The painter runs before Attach, since it may draw and change bindings itself, as one
        // that calls PaintThumbnail would.
        if (!_handle.Exists()) return Upload(_paint(), unit);
        Attach(unit);
    }

private:
    void Attach(int unit) const {
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, _handle.Id());
    }

    void Upload(Bitmap bitmap, int unit) const {
        bitmap.Premultiply();
        Attach(unit);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, bitmap.size.x, bitmap.size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                     bitmap.pixels.data());
        gl::SetSampling(_sampling);
        // Built from premultiplied pixels, so clear ones lend no colour to the smaller levels.
        if (_sampling.hasMipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    }

    Pixels _size;
    std::function<Bitmap()> _paint;
    Sampling _sampling;
    mutable gl::Handle _handle{gl::Handle::Texture};
};

}  // namespace

TexturePtr Texture::FromBitmap(Bitmap bitmap, Sampling sampling) {
    const Pixels size = bitmap.size;
    // Returns a copy each time, so Upload premultiplies only that copy and the kept pixels can
    // serve again unchanged.
    return FromPainter(
        size, [kept = std::move(bitmap)] { return kept; }, sampling);
}

TexturePtr Texture::FromPainter(Pixels size, std::function<Bitmap()> paint, Sampling sampling) {
    return std::make_shared<PaintedTexture>(size, std::move(paint), sampling);
}

TexturePtr Texture::Load(std::string_view path, Pixels svgSize, Sampling sampling) {
    const auto file = Folders::PackageFile(path);
    const auto bytes = file ? ReadFile(*file) : std::nullopt;
    if (!bytes) return nullptr;
    // The ending is matched by case: a name that ends in .SVG goes to the PNG decoder.
    auto bitmap = path.ends_with(".svg") ? Bitmap::RasterizeSvg(*bytes, svgSize) : Bitmap::DecodePng(*bytes);
    return bitmap ? FromBitmap(std::move(*bitmap), sampling) : nullptr;
}

void gl::SetSampling(Sampling sampling) {
    const GLint wrap = sampling.repeats ? GL_REPEAT : GL_CLAMP_TO_EDGE;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, sampling.hasMipmaps ? GL_LINEAR_MIPMAP_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
}

}  // namespace brisquel
