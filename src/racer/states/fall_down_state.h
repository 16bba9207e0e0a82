#pragma once

#include "racer/states/base_state.h"

namespace brisquel {

class SnowBallDropper;

/// Knocked down: the racer loses its snow, is thrown back, and gets up a second later.
class FallDownState : public BaseState {
public:
    void Init(const StateArguments& arguments, CharacterStateType type) override;
    void OnStart() override;
    void OnEnd() override;

private:
    void DropSnowBallPiece();
    Vec3 GetFallDownDestination() const;

    Ref<SnowBallDropper> _snowBallDropper;
    bool _isDropSnowBallPiece = false;
    float _snowDropRate = 0;
    Tween _throw;
};

}  // namespace brisquel
