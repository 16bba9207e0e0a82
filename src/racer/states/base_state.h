#pragma once

#include <functional>
#include <string_view>

#include "course/animator_state_name.h"
#include "engine/core/subject.h"
#include "engine/scene/object.h"
#include "racer/character_animator.h"
#include "racer/character_model.h"
#include "racer/character_view.h"
#include "racer/state_arguments.h"

namespace brisquel {

class Collider;

/// One of the things that a racer can be doing.
class IState {
public:
    virtual void OnStart() = 0;
    /// Once a frame while the race plays. The direction is a unit vector (x to the right, y forward), or zero.
    virtual void OnUpdate(Vec2 direction) = 0;
    virtual void OnEnd() = 0;

protected:
    ~IState() = default;
};

/// Base of the racer's states, with the transitions that several of them share. Every state is a component of the
/// racer's object from its set-up on, and is used again each time the racer enters it.
class BaseState : public Component, public IState {
public:
    virtual void Init(const StateArguments& arguments, CharacterStateType type);
    void OnStart() override {}
    void OnUpdate(Vec2 /*direction*/) override {}
    void OnEnd() override {}

protected:
    bool IsCurrentType() const { return _model->IsIn(_type); }

    /// The racer's two triggers.
    Collider& Body() const;
    Collider& Ball() const;
    /// Hears of the objects with that tag in one of their streams, while this is the current state.
    void Listen(Subject<Collider&>& touches, std::string_view tag, std::function<void(Object&)> handler);

    void EnterItem(ItemBase& item);
    void ExitItem(ItemBase& item);
    void EnterGimmick(const BaseGimmick& gimmick);
    /// The ride behind the current gimmick.
    void EnterAfterGimmick();
    void EnterNextField();
    void EnterGoal();
    /// Back to running over the field, or to standing on it once the race is over.
    void ResumeRunning();
    /// Whether this is an opponent that has come as far as this hybrid stage lets opponents come.
    bool IsDisableNpcGoal() const;

    std::string_view GetSkateAnimStateName() const;
    /// One frame's turn of the snowball; backwards for a sense of -1.
    void RollSnowBall(float sense = 1);
    /// Along the course, or back down it.
    void Face(bool isForward);

    Ref<CharacterModel> _model;
    Ref<CharacterController> _controller;
    Ref<CharacterAnimator> _animator;
    Ref<CharacterView> _view;
    Ref<Object> _transform;

private:
    void AdsFlagAction();
    void ShowCoinEffect();
    void ReportField() const;

    CharacterStateType _type = CharacterStateType::Ready;
    /// In degrees a second.
    float _snowRotateSpeed = 0;
};

/// Adds a state to a racer, and enters it in the racer's table.
template <class State>
State& InstallState(const StateArguments& arguments, CharacterStateType type) {
    State& state = arguments.View->GetObject().template Add<State>();
    state.Init(arguments, type);
    arguments.Model->AddState(type, state);
    return state;
}

}  // namespace brisquel
