#pragma once

#include "engine/scene/component.h"

namespace brisquel {

class Animator;
class CharacterPresenter;
class Field;
class NavMeshAgent;

/// Roams a field while the race plays. A positive one turns into coins when touched; a negative one chases the player
/// and knocks racers down.
///
/// The root of "Animals/<name>", which also has a `NavMeshAgent` and a trigger, and on or below it an `Animator` with
/// the state "Run". The coins are "Prefabs/Coin", whose root has a trigger and the tag "FieldCoin".
class Animal : public Component {
public:
    void Init(Field& field);
    bool IsPositive() const { return _isPositive; }

private:
    friend struct AnimalBlueprint;

    void Update() override;
    void Move();
    void Touch(CharacterPresenter& racer);
    void Attack(CharacterPresenter& racer);
    void DropCoin();

    bool _isPositive = false;
    /// The marker on the ground under it.
    Ref<Object> _circle;

    Ref<Field> _field;
    Ref<NavMeshAgent> _agent;
    Ref<Animator> _animator;
    Ref<Object> _playerTrn;
    float _chaseDistance = 0;
    /// Runs while it leaves the player alone after a knock-down.
    Routine _truce;
};

}  // namespace brisquel
