#pragma once

#include <type_traits>

#include "engine/core/subject.h"

namespace brisquel {

/// Carries messages between parts that don't know each other. A message's type is its channel.
class Broker {
public:
    template <class Message>
    static void Publish(const Message& message) {
        static_assert(std::is_class_v<Message> || std::is_enum_v<Message>, "Publish text as a string or a string view");
        Channel<Message>().Emit(message);
    }

    template <class Message>
    static Subscription Subscribe(const Owner& owner, typename Subject<const Message&>::Handler handler) {
        return Channel<Message>().Subscribe(owner, std::move(handler));
    }

    /// Hears only the messages equal to `wanted`.
    template <class Message>
    static Subscription Subscribe(const Owner& owner, Message wanted, std::function<void()> handler) {
        return Subscribe<Message>(owner, [wanted, handler = std::move(handler)](const Message& message) {
            if (message == wanted) handler();
        });
    }

private:
    template <class Message>
    static Subject<const Message&>& Channel() {
        static Subject<const Message&> channel;
        return channel;
    }
};

}  // namespace brisquel
