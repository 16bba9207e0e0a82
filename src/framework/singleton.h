#pragma once

namespace brisquel {

/// Base of a plain class with one instance, made on first use and kept for the life of the process.
template <class T>
class Singleton {
public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

    static T& I() {
        static T instance;
        return instance;
    }

protected:
    Singleton() = default;
};

}  // namespace brisquel
