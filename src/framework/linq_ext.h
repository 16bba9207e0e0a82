#pragma once

#include <algorithm>
#include <functional>
#include <iterator>
#include <type_traits>
#include <vector>

#include "engine/core/random.h"

/// Lookups over rows. Results point into the sequence, so that must outlive them; table rows always do.
namespace brisquel::LinqExt {

/// The first element that meets the condition, or null.
auto* FirstOrNull(auto&& sequence, auto condition) {
    const auto found = std::find_if(std::begin(sequence), std::end(sequence), condition);
    return found == std::end(sequence) ? nullptr : &*found;
}

/// The first element whose member has the value, or null.
auto* FirstOrNull(auto&& sequence, auto member, const auto& value) {
    return FirstOrNull(sequence, [&](const auto& element) { return element.*member == value; });
}

/// Pointers to the elements that meet the condition, in their order.
auto Where(auto&& sequence, auto condition) {
    std::vector<decltype(&*std::begin(sequence))> matches;
    for (auto& element : sequence) {
        if (condition(element)) matches.push_back(&element);
    }
    return matches;
}

/// Pointers to the elements whose member has the value, in their order.
auto Where(auto&& sequence, auto member, const auto& value) {
    return Where(sequence, [&](const auto& element) { return element.*member == value; });
}

/// One element, each as likely as the next. Numbers and pointers come as they are, with 0 or null for an empty
/// sequence; anything else comes as a pointer to it, or null.
auto RandomAt(auto&& sequence) {
    const int count = static_cast<int>(std::size(sequence));
    auto* element = count == 0 ? nullptr : &*std::next(std::begin(sequence), Random::Range(0, count));
    using Element = std::remove_cvref_t<decltype(*element)>;
    if constexpr (std::is_scalar_v<Element>) {
        return element ? *element : Element{};
    } else {
        return element;
    }
}

/// Removes one element at random from a list that is not empty, and returns it.
template <class T>
T TakeRandom(std::vector<T>& list) {
    const auto position = list.begin() + Random::Range(0, static_cast<int>(list.size()));
    T taken = std::move(*position);
    list.erase(position);
    return taken;
}

/// Copies of consecutive pieces of `size` elements; the last may be shorter.
auto Chunks(const auto& sequence, int size) {
    std::vector<std::vector<std::remove_cvref_t<decltype(*std::begin(sequence))>>> chunks;
    for (const auto& element : sequence) {
        if (chunks.empty() || std::ssize(chunks.back()) >= size) chunks.emplace_back();
        chunks.back().push_back(element);
    }
    return chunks;
}

}  // namespace brisquel::LinqExt
