#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/random.h"
#include "framework/numbers.h"

namespace brisquel {

/// The member names of an enumeration whose values run from 0. Specialise it below the enumeration:
/// `template <> inline constexpr std::array EnumNames<Fruit>{"Apple", "Pear"};`
template <class Enum>
inline constexpr std::nullptr_t EnumNames{};

namespace EnumExt {

template <class Enum>
constexpr int GetLength() {
    return static_cast<int>(EnumNames<Enum>.size());
}

template <class Enum>
constexpr std::string_view Name(Enum value) {
    return EnumNames<Enum>.at(static_cast<std::size_t>(value));
}

/// The member of exactly that name.
template <class Enum>
constexpr std::optional<Enum> FromName(std::string_view name) {
    for (int value = 0; value < GetLength<Enum>(); ++value) {
        if (name == EnumNames<Enum>[value]) return static_cast<Enum>(value);
    }
    return std::nullopt;
}

/// The member that a text gives by name or by number.
template <class Enum>
std::optional<Enum> TryParse(std::string_view text) {
    const std::optional<int> number = ParseInt(text);
    if (number && *number >= 0 && *number < GetLength<Enum>()) return static_cast<Enum>(*number);
    return FromName<Enum>(text);
}

template <class Enum>
Enum Random() {
    return static_cast<Enum>(brisquel::Random::Range(0, GetLength<Enum>()));
}

}  // namespace EnumExt
}  // namespace brisquel
