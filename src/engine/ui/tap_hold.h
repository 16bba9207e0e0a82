#pragma once

#include "engine/scene/component.h"

namespace brisquel {

/// Keeps the buttons on and below its object from acting on a tap while it holds them; on the root of a scene, every
/// button of that scene. They go on keeping the pointer from what lies beneath, and look as they always do.
class TapHold : public Component {
public:
    virtual bool HoldsTaps() const = 0;
};

}  // namespace brisquel
