#pragma once

namespace brisquel {

class Object;

struct ShatterDef {
    /// At most this many for each mesh.
    int pieces = 24;
    /// Of the pieces, away from the middle.
    float speed = 6;
    /// Added upwards.
    float lift = 4;
    float seconds = 1.4f;
};

/// Hides every mesh on and below `object`, and throws its pieces apart. They shrink away and destroy themselves.
void Shatter(Object& object, const ShatterDef& def = {});

}  // namespace brisquel
