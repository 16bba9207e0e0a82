/*
 * Lists the skills a racer can have, with the names that records use for them.
 */
#pragma once

#include "framework/enum_ext.h"

namespace brisquel {

enum class CharacterSkillType { None, Trail, Muscle, Lucky, Metal, Family, Jet };

// Must keep the order of the enum, as names and values are paired by position.
template <>
inline constexpr std::array EnumNames<CharacterSkillType>{"None", "Trail", "Muscle", "Lucky", "Metal", "Family", "Jet"};

}  // namespace brisquel
