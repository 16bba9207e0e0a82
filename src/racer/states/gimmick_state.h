#pragma once

#include "racer/states/base_state.h"

namespace brisquel {

/// What the states share in which a racer builds its lane's gimmick: the way in, the way back and the way out.
class GimmickState : public BaseState {
public:
    void Init(const StateArguments& arguments, CharacterStateType type) override;
    /// Puts the racer on the start point.
    void OnStart() override;

protected:
    BaseGimmick& Gimmick() const { return *_model->CurrentGimmick; }
    /// The first time that the player builds at or past the centre, it calls the opponents.
    void CheckCenter();
    /// A racer that has backed off the start is on its field again.
    void CheckReturn();
    void HoldBackAt(float z);

private:
    void ReachEnd();
};

}  // namespace brisquel
