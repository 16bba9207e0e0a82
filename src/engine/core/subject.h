#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/owner.h"

namespace brisquel {

/// One subscriber's place in a `Subject`.
class Listener : public Referable {
public:
    explicit Listener(const Owner& owner) : _owner(owner) {}

    bool IsListening() const { return static_cast<bool>(_owner); }
    void Stop() { _owner = nullptr; }

private:
    Ref<const Owner> _owner;
};

/// A handle by which a subscription can be ended before its owner. Dropping the handle leaves it subscribed.
class Subscription {
public:
    Subscription() = default;
    explicit Subscription(Listener& listener) : _listener(listener) {}

    bool IsActive() const { return _listener && _listener->IsListening(); }
    void Cancel() const {
        if (_listener) _listener->Stop();
    }

private:
    Ref<Listener> _listener;
};

/// A stream of events, delivered synchronously in the order of subscription. A handler may subscribe (and hears the
/// next event), unsubscribe, emit, or destroy the subject.
template <class... Arguments>
class Subject {
public:
    using Handler = std::function<void(Arguments...)>;

    Subject() = default;
    Subject(const Subject&) = delete;
    Subject& operator=(const Subject&) = delete;
    ~Subject() { Clear(); }

    Subscription Subscribe(const Owner& owner, Handler handler) {
        std::erase_if(_entries, [](const auto& entry) { return !entry->IsListening(); });
        return Subscription(*_entries.emplace_back(std::make_shared<Entry>(owner, std::move(handler))));
    }

    void Emit(Arguments... arguments) const {
        for (const auto entries = _entries; const auto& entry : entries) {
            if (entry->IsListening()) entry->handler(arguments...);
        }
    }

    /// Ends every subscription.
    void Clear() {
        for (const auto& entry : _entries) entry->Stop();
        _entries.clear();
    }

private:
    struct Entry : Listener {
        Entry(const Owner& owner, Handler call) : Listener(owner), handler(std::move(call)) {}

        Handler handler;
    };

    std::vector<std::shared_ptr<Entry>> _entries;
};

}  // namespace brisquel
