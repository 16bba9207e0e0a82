#pragma once

namespace brisquel {

class Backdrop;
class Object;

struct BackdropBlueprint {
    /// A day sky, and every sky and sea that a stage can choose.
    static Backdrop& Build(Object& parent);
};

}  // namespace brisquel
