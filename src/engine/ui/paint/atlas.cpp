#include "engine/ui/paint/atlas.h"

#include <algorithm>
#include <optional>

#include <GLES3/gl3.h>

#include "engine/render/texture.h"

namespace brisquel {
namespace {

const Pixels PageSize(1024, 2048);
constexpr std::size_t MaxPages = 10;
constexpr int ShelfStep = 8;

}  // namespace

/// Packs pictures onto shelves, and sends the rows that have changed to the GPU when it is next bound.
class Atlas::Page : public Texture {
public:
    explicit Page(Pixels size) : _bitmap(size) {}

    Pixels Size() const override { return _bitmap.size; }

    /// The top left corner of a free place; nothing when the page is full.
    std::optional<Pixels> Reserve(Pixels size) {
        const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
        auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
            return candidate.height == height && candidate.used + size.x <= Size().x;
        });
        if (shelf == _shelves.end()) {
            const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
            if (size.x > Size().x || top + size.y > Size().y) return std::nullopt;
            shelf = _shelves.insert(shelf, {top, height});
        }
        if (shelf->top + size.y > Size().y) return std::nullopt;
        return Pixels(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
    }

    /// Repeats the picture's edge once all round, so that filtering never reaches a neighbour.
    void Paste(const Bitmap& picture, Pixels corner) {
        for (int y = 0; y < picture.size.y + 2; ++y) {
            for (int x = 0; x < picture.size.x + 2; ++x) {
                const Pixels source = glm::clamp(Pixels(x, y) - 1, Pixels(0), picture.size - 1);
                _bitmap.At(corner.x + x, corner.y + y) = picture.At(source.x, source.y);
            }
        }
        _firstChanged = std::min(_firstChanged, corner.y);
        _endChanged = std::max(_endChanged, corner.y + picture.size.y + 2);
    }

    void Bind(int unit) const override {
        const bool isNew = !_handle.Exists();
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, _handle.Id());
        if (isNew) {
            glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, Size().x, Size().y, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                         &_bitmap.At(0, 0));
            gl::SetSampling({});
        } else if (_firstChanged < _endChanged) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, 0, _firstChanged, Size().x, _endChanged - _firstChanged, GL_RGBA,
                            GL_UNSIGNED_BYTE, &_bitmap.At(0, _firstChanged));
        }
        _firstChanged = Size().y;
        _endChanged = 0;
    }

private:
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    Bitmap _bitmap;
    std::vector<Shelf> _shelves;
    mutable int _firstChanged = 0;
    mutable int _endChanged = 0;
    mutable gl::Handle _handle{gl::Handle::Texture};
};

Atlas::Atlas() = default;
Atlas::~Atlas() = default;

const Patch* Atlas::Find(const Key& key) const {
    const auto found = _patches.find(key);
    return found == _patches.end() ? nullptr : &found->second;
}

const Patch& Atlas::Add(const Key& key, Bitmap bitmap, Pixels offset) {
    if (bitmap.pixels.empty()) bitmap = Bitmap({1, 1});
    bitmap.Premultiply();
    const Pixels padded = bitmap.size + 2;
    for (std::size_t index = 0;; ++index) {
        if (index == _pages.size()) _pages.push_back(std::make_unique<Page>(glm::max(PageSize, padded)));
        Page& page = *_pages[index];
        const auto corner = page.Reserve(padded);
        if (!corner) continue;
        page.Paste(bitmap, *corner);
        const Vec2 topLeft = Vec2(*corner + 1) / Vec2(page.Size());
        const Vec2 bottomRight = Vec2(*corner + 1 + bitmap.size) / Vec2(page.Size());
        return _patches[key] = {
                   &page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, {offset, offset + bitmap.size}};
    }
}

void Atlas::Trim() {
    if (_pages.size() <= MaxPages) return;
    _patches.clear();
    _pages.clear();
}

}  // namespace brisquel
