#pragma once

namespace brisquel {

class Backdrop;
class Object;

struct BackdropBlueprint {
    /// A day sky over a blue sea, and every sky and sea that a stage can put in their place.
    static Backdrop& Build(Object& parent);
};

}  // namespace brisquel
