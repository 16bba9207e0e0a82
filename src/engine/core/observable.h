#pragma once

#include <cstdint>

#include "engine/core/subject.h"

namespace brisquel {

/// A value that tells its subscribers when it changes, synchronously and in the order of subscription.
/// When a subscriber sets it again, those after it hear only the newer value, so nobody is left with a stale one.
template <class T>
class Observable {
public:
    using Handler = std::function<void(const T&)>;

    explicit Observable(T value = {}) : _value(std::move(value)) {}

    const T& Value() const { return _value; }

    void Set(T value) {
        if (value == _value) return;
        _value = value;
        _changed.Emit(value, ++_revision);
    }

    /// Hears later changes only.
    Subscription OnChange(const Owner& owner, Handler handler) const {
        return _changed.Subscribe(owner, [this, handler = std::move(handler)](const T& value, std::uint64_t revision) {
            if (revision == _revision) handler(value);
        });
    }

    /// Hears the present value at once, and then every change.
    Subscription Subscribe(const Owner& owner, const Handler& handler) const {
        const Subscription subscription = OnChange(owner, handler);
        handler(T(_value));
        return subscription;
    }

private:
    T _value;
    std::uint64_t _revision = 0;
    mutable Subject<const T&, std::uint64_t> _changed;
};

}  // namespace brisquel
