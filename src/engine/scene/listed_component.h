#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace brisquel {

/// Base of a component type that an engine system works through each frame: it lists the live ones, oldest first.
/// A subclass that overrides `OnEnable` or `OnDisable` calls these too.
template <class T, class Base = Component>
class ListedComponent : public Base {
public:
    /// Copy the list before running game code from a walk over it.
    static const std::vector<T*>& AllLive() { return _live; }

protected:
    void OnEnable() override { _live.push_back(static_cast<T*>(this)); }
    void OnDisable() override { std::erase(_live, static_cast<T*>(this)); }

private:
    static inline std::vector<T*> _live;
};

}  // namespace brisquel
