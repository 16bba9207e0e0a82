#pragma once

#include "engine/scene/object.h"

namespace brisquel {

enum class GoalGimmickType { Normal, BreakGarden, VictoryStand };

/// A finale, which only the player plays: the root of a template "GoalGimmicks/<name>". Its origin is the middle of the
/// goal field's far edge.
class BaseGoalGimmick : public Component {
public:
    brisquel::GoalGimmickType GoalGimmickType() const { return _goalGimmickType; }

    /// For a race, or for the course behind the home screen.
    virtual void Init() {}
    virtual void HomeInit() {}

protected:
    explicit BaseGoalGimmick(brisquel::GoalGimmickType type) : _goalGimmickType(type) {}

private:
    brisquel::GoalGimmickType _goalGimmickType;
};

}  // namespace brisquel
