#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace brisquel {

class Image;

/// Scrolls the tiled image on its object without end.
class ImageScroll : public Component {
public:
    /// Whole tiles a second, along `direction`.
    float speed = 0.1f;
    Vec2 direction{0, 1};

private:
    void Awake() override;
    void Update() override;

    Ref<Image> _image;
};

}  // namespace brisquel
