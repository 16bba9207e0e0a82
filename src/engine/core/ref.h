#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/immortal.h"

namespace brisquel {

/// Base of everything a `Ref` can point at. It holds a slot in a global table, whose generation moves on when it ends.
class Referable {
public:
    Referable();
    Referable(const Referable&) = delete;
    Referable& operator=(const Referable&) = delete;

protected:
    ~Referable();
    /// Turns every `Ref` to this into null ahead of the destructor, those taken later included.
    void Expire();

private:
    template <class>
    friend class Ref;

    struct Ticket {
        std::uint32_t slot = 0;
        std::uint32_t generation = 0;

        bool IsValid() const { return _slots.value.generations[slot] == generation; }
    };

    struct Table {
        std::vector<std::uint32_t> generations;
        std::vector<std::uint32_t> unused;
    };

    static constinit Immortal<Table> _slots;
    Ticket _ticket;
};

/// A weak handle that reads as null once its target is destroyed. Whatever is kept across frames is one of these.
/// It is trivially copyable, and `T` may be incomplete where it is only declared or copied.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T& target) : Ref(&target) {}
    Ref(T* target) : _target(target) {
        if (target) _ticket = static_cast<const Referable*>(target)->_ticket;
    }
    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : Ref(other.Get()) {}

    T* Get() const { return _target && _ticket.IsValid() ? _target : nullptr; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

    friend bool operator==(const Ref& a, const Ref& b) { return a.Get() == b.Get(); }

private:
    T* _target = nullptr;
    Referable::Ticket _ticket;
};

}  // namespace brisquel
