/*
 * Turns the ball in proportion to frame time, so its spin doesn't depend on the frame rate.
 */
#include "course/goals/kick_goal_gimmick.h"

#include "engine/core/time.h"

namespace brisquel {

void GoalSnowBall::Update() {
    GetObject().Rotate(Axis::Right * (_spin * Time::Delta()));
}

}  // namespace brisquel
