/*
 * Lists the states that a racer can be in and pairs each one with its name as text.
 */
#pragma once

#include "framework/enum_ext.h"

namespace brisquel {

enum class CharacterStateType {
    Ready,
    Normal,
    FallDown,
    Bridge,
    SkateWater,
    Gondora,
    Goal,
    Stair,
    SkateMagma,
    SkiJump,
    GoalNormal,
    CircusMagma,
    Slope,
    Trolley,
    ShortCut,
    NeedleTrap,
    Void,
    TimeUp,
    GoalBreakGarden,
    GoalVictoryStand,
    UpperLift,
    LowerLift,
};

// The strings follow the order of the enumerators, so a state added in the middle above needs its
// name at the same place here.
template <>
inline constexpr std::array EnumNames<CharacterStateType>{
    "Ready",      "Normal",  "FallDown",        "Bridge",           "SkateWater", "Gondora",  "Goal",     "Stair",
    "SkateMagma", "SkiJump", "GoalNormal",      "CircusMagma",      "Slope",      "Trolley",  "ShortCut", "NeedleTrap",
    "Void",       "TimeUp",  "GoalBreakGarden", "GoalVictoryStand", "UpperLift",  "LowerLift"};

}  // namespace brisquel
