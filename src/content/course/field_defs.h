#pragma once

#include <string>
#include <vector>

#include "content/kit/model.h"

namespace brisquel {

/// Every field is this wide between its fences; the decorated rims lie outside.
inline constexpr float FieldWidth = 18;

using Prop = Model (*)();

/// How far ahead of where a racer stands at the start no obstacle may lie in its lane's line, on any field that may
/// come first. Seen from the playing camera, 14 up and 12 behind, a full snowball hides the ground to 5.5 ahead of its
/// racer; at a run of 7 a second, a player then needs another 3.5 for the half second it takes to see a prop come out
/// from behind the ball and steer.
inline constexpr float LaneRunUp = 9;

/// Something round to run around. Places on a field are (x, z), from the middle of its near edge.
struct ObstacleDef {
    Prop model;
    Vec2 at;
    float radius = 1;
    /// Of the model.
    float scale = 1;
};

/// A bite out of one side, through which the sea shows.
struct NotchDef {
    /// -1 for the left side, 1 for the right.
    float side;
    /// How near it comes to the middle.
    float reach;
    float nearZ;
    float farZ;
};

struct FieldDef {
    std::string name;
    float depth = 18;
    Color fence = Palette::Wood;
    /// Of the patterns in its snow.
    Color accent = Palette::Ice;
    bool hasCrest = true;
    /// Planted along both rims, in turn.
    std::vector<Prop> rim;
    std::vector<ObstacleDef> obstacles;
    /// From near to far.
    std::vector<NotchDef> notches;
    std::vector<Vec2> speedUps;
    std::vector<Vec2> gates;
    std::vector<Vec2> needles;
};

/// The fields that stages are made of.
const std::vector<FieldDef>& CourseFields();
const FieldDef& GoalFieldDef();
const FieldDef& BonusFieldDef();

}  // namespace brisquel
