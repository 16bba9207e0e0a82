#pragma once

namespace brisquel {

/// A global that is never destroyed, for tables that other statics still use while they end.
template <class T>
union Immortal {
    T value;

    constexpr Immortal() : value() {}
    ~Immortal() {}
};

}  // namespace brisquel
