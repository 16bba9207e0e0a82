#pragma once

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/object.h"
#include "framework/enum_ext.h"

/// Small operations on callbacks, colours, lists and objects. Those on texts, versions and dates have headers of
/// their own.
namespace brisquel::KDUtil {

/// Calls a copy, so that the callback may replace itself or destroy its holder. An empty one is ignored.
template <class... Parameters>
void SafeCall(std::function<void(Parameters...)> callback, auto&&... arguments) {
    if (callback) callback(std::forward<decltype(arguments)>(arguments)...);
}

/// Marks a piece of work as one worth timing. A release only runs it.
inline void ShowStopwatch(std::string_view /*tag*/, std::function<void()> work) {
    SafeCall(std::move(work));
}

/// Records hold their members by value, so a plain copy shares nothing with its source.
template <std::copy_constructible T>
T CloneDeep(const T& source) {
    return source;
}

/// From "#RRGGBB", "#RRGGBBAA" or a basic colour's name; transparent black for anything else.
Color GetColorFromCode(std::string_view code);
/// "RRGGBB"
std::string GetRGBHexFromColor(Color color);
/// Maps 0..1 to 0..255, dropping the fraction.
int ToByte(float channel);

inline bool SafeEquals(float left, float right, float threshold) {
    return std::abs(left - right) <= threshold;
}

inline bool IsContainNum(int number, const std::vector<int>& numbers) {
    return std::find(numbers.begin(), numbers.end(), number) != numbers.end();
}

inline bool IsContainStr(std::string_view text, const std::vector<std::string>& texts) {
    return std::find(texts.begin(), texts.end(), text) != texts.end();
}

/// Whether the two lists have a number in common.
inline bool IsContainNumbers(const std::vector<int>& left, const std::vector<int>& right) {
    return std::find_first_of(left.begin(), left.end(), right.begin(), right.end()) != left.end();
}

template <class Enum>
bool IsContainEnum(std::string_view name) {
    return EnumExt::FromName<Enum>(name).has_value();
}

/// Every element once, in the order first met.
template <class T>
std::vector<T> GetUnionList(const std::vector<std::vector<T>>& lists) {
    std::vector<T> united;
    for (const std::vector<T>& list : lists) {
        for (const T& element : list) {
            if (std::find(united.begin(), united.end(), element) == united.end()) united.push_back(element);
        }
    }
    return united;
}

/// The first of the candidates, or of the parent's children, that lie nearest to `own`; null when there is none.
Object* GetNearObject(const std::vector<Object*>& candidates, const Object& own, bool includeOwn);
Object* GetNearObject(const Object& parent, const Object& own, bool includeOwn);

/// The object's component of that type, added if it has none.
template <class T>
T& GetComponentAlways(Object& object) {
    T* present = object.Get<T>();
    return present ? *present : object.Add<T>();
}

}  // namespace brisquel::KDUtil
