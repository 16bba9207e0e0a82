#pragma once

#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"

namespace brisquel {

class CharacterPresenter;

/// Plays the race in the current scene as a competent player would: it rolls up what the next gimmick costs, keeps
/// clear of traps, video buttons and bigger snowballs, and builds. It only looks, and tells where to hold the stick.
class Autopilot {
public:
    /// Zero while no race is being played.
    Vec2 Steer();

private:
    /// Something not to run into.
    struct Hazard {
        Vec3 position;
        float radius;
    };

    static std::vector<Hazard> FindHazards(const CharacterPresenter& player);
    static float Risk(Vec3 position, const std::vector<Hazard>& hazards);
    static Vec2 Dodge(const CharacterPresenter& player, Vec2 wanted, const std::vector<Hazard>& hazards);

    Vec2 RunOverField(const CharacterPresenter& player);
    /// Whether it has stood against something that is no hazard (a prop, a racer) for too long.
    bool IsBlocked(const CharacterPresenter& player);
    Vec3 ChooseWaypoint(const CharacterPresenter& player, const std::vector<Hazard>& hazards);

    /// Apart from the game's random source.
    RandomStream _chance{1};
    std::optional<Vec3> _waypoint;
    double _waypointExpiry = 0;
    bool _isOffToBuild = false;
    Vec3 _lastPlace{};
    /// When it last got anywhere; none before its first look.
    std::optional<double> _lastProgress;
    /// Until then it heads for its waypoint, whatever it is off to do.
    double _detourEnd = 0;
};

}  // namespace brisquel
