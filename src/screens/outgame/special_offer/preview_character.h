#pragma once

#include <map>
#include <memory>

#include "engine/core/observable.h"
#include "engine/tween/tween.h"
#include "screens/outgame/special_offer/preview_stage.h"

namespace brisquel {

class Collider;
class NavMeshAgent;
class ParticleSystem;
class PreviewCharacterStateBase;
class PreviewGimmickEffectBase;
class Ribbon;

enum class PreviewCharacterStateType { None, Standby, Field, Gimmick, Finished };

/// The demo's racer as it is seen: a navigation agent with a snowball.
class PreviewCharacterView : public Component {
public:
    void Initialize();
    /// Back to where it began, without snow.
    void Restart();

    Vec3 Position() const { return GetObject().Position(); }
    void Move(float movingSpeed, float rotationSpeed, Vec3 target);
    /// Faces forward at the target's x and z, without a path.
    void Warp(Vec3 target);
    void ResetAgent();
    float RemainingDistance() const;

    static Vec3 GetSnowBallSize(int level);
    void ChangeSnowBallSize(int level);
    void ResetSnowScale();
    void RollSnowBall(float degrees) { _snowBallModel->Rotate({degrees, 0, 0}); }
    void SetSnowBallRotate(Quat rotation) { _snowBallModel->SetLocalRotation(rotation); }
    void PlaySnowParticle();
    void StopSnowParticle();
    void SetActiveSnowTrail(bool isActive);
    Collider& Body() const { return *_body; }

private:
    friend struct SpecialOfferBlueprint;

    Ref<Object> _snowBallRoot;
    Ref<Object> _snowBallModel;
    Ref<Ribbon> _snowMeshTrailUpdater;
    Ref<NavMeshAgent> _agent;
    Ref<Collider> _body;
    Ref<ParticleSystem> _snowParticle;
    Tween _snowBallSizeAnimation;
    Vec3 _startPosition;
};

/// Runs one state at a time. A state may change to another from within its entry.
class PreviewCharacterStateController {
public:
    PreviewCharacterStateController();
    ~PreviewCharacterStateController();

    void AddState(PreviewCharacterStateType type, std::unique_ptr<PreviewCharacterStateBase> state);
    void ChangeState(PreviewCharacterStateType next);
    void OnStateUpdate();
    PreviewCharacterStateType CurrentStateType() const { return _currentStateType; }

private:
    PreviewCharacterStateBase* Current() const;

    std::map<PreviewCharacterStateType, std::unique_ptr<PreviewCharacterStateBase>> _stateMap;
    PreviewCharacterStateType _currentStateType = PreviewCharacterStateType::None;
};

/// The demo's rules, which are its own and not the race's.
class PreviewCharacterModel {
public:
    static constexpr float MovingSpeed = 11.5f;
    static constexpr float RotationSpeed = 900;
    static constexpr int LimitSnowLevel = 10;
    static constexpr float SnowBallRollSpeed = -240;
    static constexpr float SnowBallIncreaseDistance = 5.24f;

    explicit PreviewCharacterModel(std::vector<Ref<PreviewStageBase>> stages);
    ~PreviewCharacterModel();

    bool IsLimitSnowLevel() const { return SnowLevel.Value() >= LimitSnowLevel; }
    void IncreaseSnowLevel() { SnowLevel.Set(std::min(SnowLevel.Value() + 1, LimitSnowLevel)); }
    void DecreaseSnowLevel() { SnowLevel.Set(std::max(SnowLevel.Value() - 1, 0)); }
    void Restart();

    void AddState(PreviewCharacterStateType type, std::unique_ptr<PreviewCharacterStateBase> state);
    void ChangeState(PreviewCharacterStateType next) { _stateController.ChangeState(next); }
    void UpdateState() { _stateController.OnStateUpdate(); }
    PreviewCharacterStateType CurrentStateType() const { return _stateController.CurrentStateType(); }

    void NextStage() { _stageController.Next(); }
    void PrevStage() { _stageController.Prev(); }
    std::optional<Vec3> NextStagePosition() const { return _stageController.GetNextStagePosition(); }
    std::span<const Ref<Object>> FieldMovePointArr() const { return _stageController.GetFieldMovePointArr(); }

    void AddGimmickEffect(PreviewGimmickType type, std::unique_ptr<PreviewGimmickEffectBase> effect);
    void OnEnterGimmick(PreviewGimmickBase& gimmick);

    Observable<int> SnowLevel;

private:
    PreviewStageController _stageController;
    PreviewCharacterStateController _stateController;
    std::map<PreviewGimmickType, std::unique_ptr<PreviewGimmickEffectBase>> _gimmickEffectMap;
};

/// Plays the demo, over and over: roll up snow, climb the stairs with it, start again.
class PreviewCharacterPresenter : public Component {
public:
    /// The navigation mesh must have been baked.
    void Initialize();
    /// Null until then.
    const PreviewCharacterModel* Model() const { return _model.get(); }

private:
    friend struct SpecialOfferBlueprint;

    void FixedUpdate() override;

    std::vector<Ref<PreviewStageBase>> _previewStageArr;
    Ref<PreviewCharacterView> _view;
    std::unique_ptr<PreviewCharacterModel> _model;
};

}  // namespace brisquel
