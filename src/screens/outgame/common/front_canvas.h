#pragma once

#include "framework/kd_singleton_component.h"

namespace brisquel {

/// Swallows every touch during an animation that must not be interrupted. It keeps no count: the last call wins.
class FrontCanvas : public KDSingletonComponent<FrontCanvas> {
public:
    explicit FrontCanvas(Object& touchInvalidCover) : _touchInvalidCover(touchInvalidCover) {}

    void SetActiveTouchInvalidCover(bool isActive) { _touchInvalidCover->SetActive(isActive); }
    bool IsCovering() const { return _touchInvalidCover->IsActiveSelf(); }

private:
    Ref<Object> _touchInvalidCover;
};

}  // namespace brisquel
