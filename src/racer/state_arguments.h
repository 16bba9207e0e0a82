#pragma once

#include "engine/core/ref.h"

namespace brisquel {

class CharacterAnimator;
class CharacterController;
class CharacterModel;
class CharacterView;
class NavMeshAgent;

/// The parts of one racer, handed to its states and item effects. They all live exactly as long as the racer.
struct StateArguments {
    Ref<CharacterModel> Model;
    Ref<CharacterController> Controller;
    Ref<NavMeshAgent> Agent;
    Ref<CharacterAnimator> Animator;
    Ref<CharacterView> View;
};

}  // namespace brisquel
