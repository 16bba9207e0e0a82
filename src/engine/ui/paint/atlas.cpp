/*
 * Collects small pictures on shared texture pages and remembers by key where each one went. `Add`
 * looks for room page by page, queues the padded pixels and returns texture coordinates without
 * the padding. The pixels wait in memory until the page is bound for drawing, which is when the
 * texture gets its storage and the queue is uploaded. Patches point at their pages, so `Trim`
 * drops both together.
 */
#include "engine/ui/paint/atlas.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <GLES3/gl3.h>

#include "engine/render/screen.h"
#include "engine/render/texture.h"

namespace brisquel {
namespace {

const Pixels PageSize(1024, 2048);
/// On a screen of the reference size; a finer one gets more.
constexpr float MaxPages = 3;
constexpr int ShelfStep = 8;

/// Repeats the picture's edge once all round, so that filtering never reaches a neighbour.
Bitmap Padded(const Bitmap& picture) {
    Bitmap padded(picture.size + 2);
    for (int y = 0; y < padded.size.y; ++y) {
        for (int x = 0; x < padded.size.x; ++x) {
            const Pixels source = glm::clamp(Pixels(x, y) - 1, Pixels(0), picture.size - 1);
            padded.At(x, y) = picture.At(source.x, source.y);
        }
    }
    return padded;
}

}  // namespace

/// Packs pictures onto shelves, and sends the new ones to the GPU when it is next bound.
class Atlas::Page : public Texture {
public:
    explicit Page(Pixels size) : _size(size) {}

    Pixels Size() const override { return _size; }

    /// The top left corner of a free place; nothing when the page is full.
    std::optional<Pixels> Reserve(Pixels size) {
        // Rounded up to the next multiple of the step, so that pictures of nearly the same height
        // share a shelf: both 18 and 21 become 24.
        const int height = (size.y + ShelfStep - 1) / ShelfStep * ShelfStep;
        auto shelf = std::ranges::find_if(_shelves, [&](const Shelf& candidate) {
            return candidate.height == height && candidate.used + size.x <= Size().x;
        });
        if (shelf == _shelves.end()) {
            const int top = _shelves.empty() ? 0 : _shelves.back().top + _shelves.back().height;
            if (size.x > Size().x || top + size.y > Size().y) return std::nullopt;
            shelf = _shelves.insert(shelf, {top, height});
        }
        // The last shelf's rounded height may reach past the bottom of the page, so each picture's
        // real height is checked again.
        if (shelf->top + size.y > Size().y) return std::nullopt;
        // Hands out the old end of the shelf and moves it on by the picture's width.
        return Pixels(std::exchange(shelf->used, shelf->used + size.x), shelf->top);
    }

    void Paste(Bitmap picture, Pixels corner) { _unsent.emplace_back(std::move(picture), corner); }

    void Bind(int unit) const override {
        const bool isNew = !_handle.Exists();
        glActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, _handle.Id());
        if (isNew) {
            glTexStorage2D(GL_TEXTURE_2D, 1, GL_RGBA8, _size.x, _size.y);
            gl::SetSampling({});
        }
        // Exchanging the queue for an empty one uploads each picture once. It is mutable because
        // binding is const.
        for (const auto& [picture, corner] : std::exchange(_unsent, {})) {
            glTexSubImage2D(GL_TEXTURE_2D, 0, corner.x, corner.y, picture.size.x, picture.size.y, GL_RGBA,
                            GL_UNSIGNED_BYTE, picture.pixels.data());
        }
    }

private:
    struct Shelf {
        int top;
        int height;
        int used = 0;
    };

    Pixels _size;
    std::vector<Shelf> _shelves;
    mutable std::vector<std::pair<Bitmap, Pixels>> _unsent;
    mutable gl::Handle _handle{gl::Handle::Texture};
};

// Defined here, where `Page` is complete, as the unique pointers need that to delete it.
Atlas::Atlas() = default;
Atlas::~Atlas() = default;

const Patch* Atlas::Find(const Key& key) const {
    const auto found = _patches.find(key);
    return found == _patches.end() ? nullptr : &found->second;
}

const Patch& Atlas::Add(const Key& key, Bitmap bitmap, Pixels offset) {
    // An empty picture still gets a place, so that its key is found the next time.
    if (bitmap.pixels.empty()) bitmap = Bitmap({1, 1});
    bitmap.Premultiply();
    const Pixels padded = bitmap.size + 2;
    // Ends at the latest with a new page, which is made at least as large as the padded picture.
    for (std::size_t index = 0;; ++index) {
        if (index == _pages.size()) _pages.push_back(std::make_unique<Page>(glm::max(PageSize, padded)));
        Page& page = *_pages[index];
        const auto corner = page.Reserve(padded);
        if (!corner) continue;
        page.Paste(Padded(bitmap), *corner);
        // Skips the padding: a picture 30 wide in the corner of a page 1024 wide spans 1/1024 to
        // 31/1024.
        const Vec2 topLeft = Vec2(*corner + 1) / Vec2(page.Size());
        const Vec2 bottomRight = Vec2(*corner + 1 + bitmap.size) / Vec2(page.Size());
        // The vertical coordinates are swapped because rows run down the page while areas run up.
        // The map does not move its entries, so the reference holds until `Trim` clears them.
        return _patches[key] = {
                   &page, {{topLeft.x, bottomRight.y}, {bottomRight.x, topLeft.y}}, {offset, offset + bitmap.size}};
    }
}

void Atlas::Trim() {
    const float density = std::max(1.0f, Screen::PixelsPerUnit());
    // The allowance grows with the pixel area: twice the density permits 12 pages instead of 3.
    if (static_cast<float>(_pages.size()) <= MaxPages * density * density) return;
    _patches.clear();
    _pages.clear();
}

}  // namespace brisquel
