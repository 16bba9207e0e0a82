#pragma once

#include "engine/scene/template.h"

namespace brisquel {

/// Scatters the snow that a racer loses as pieces for anyone to pick up.
class SnowBallDropper : public Component {
public:
    void Initialize();
    /// The pieces appear in the next frame.
    void Drop(int count, Vec3 center);

private:
    void Scatter(int count, Vec3 center) const;

    const Template* _piece = nullptr;
};

}  // namespace brisquel
