#pragma once

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace brisquel {

/// Turns its object for ever, at so many degrees a second about its own axes.
class Spinner : public Component {
public:
    explicit Spinner(Vec3 speed) : _speed(speed) {}

private:
    void Update() override { GetObject().Rotate(_speed * Time::Delta()); }

    Vec3 _speed;
};

}  // namespace brisquel
