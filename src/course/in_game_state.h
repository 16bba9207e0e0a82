#pragma once

#include "framework/enum_ext.h"

namespace brisquel {

enum class InGameState {
    Ready,
    Playing,
    Win,
    Lose,
    /// The player is playing the finale, and nobody else can finish.
    GoalGimmick,
};

template <>
inline constexpr std::array EnumNames<InGameState>{"Ready", "Playing", "Win", "Lose", "GoalGimmick"};

// What a hybrid race publishes on the message broker.

/// Together with the text "Clear" or "GameOver".
enum class HybridResultType { Clear, Lose };

enum class InGameEventType {
    /// The player has passed or skipped a lane gimmick.
    PassGimmick,
    ReachGoal,
};

}  // namespace brisquel
