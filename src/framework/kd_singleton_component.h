#pragma once

#include "engine/scene/scenes.h"

namespace brisquel {

/// Base of a manager that is placed once in a scene. One that overrides `Awake` calls this class's first.
template <class T>
class KDSingletonComponent : public Component {
public:
    /// The instance in the loaded scenes; null when they hold none on an active object.
    static T* I() {
        static Ref<T> instance;
        if (!instance) instance = Scenes::FindFirst<T>();
        return instance.Get();
    }

    /// Set while building: the first instance survives scene loads, and a later one destroys its whole object.
    bool IsDontDestroy = false;

protected:
    void Awake() override {
        if (!IsDontDestroy) return;
        if (I() == this) {
            Scenes::KeepAcrossLoads(GetObject());
        } else {
            GetObject().Destroy();
        }
    }
};

}  // namespace brisquel
