#pragma once

#include <string>

#include "engine/scene/component.h"
#include "racer/character_model.h"
#include "racer/state_arguments.h"

namespace brisquel {

/// The root component of a racer. It builds the racer, and then hands the input to its current state every frame,
/// switches states and keeps the view's snowball in step with the snow count.
///
/// Its object also carries the `CharacterView`, a `CharacterController`, a `NavMeshAgent` and the body's trigger.
/// A racer is set up by `Init` or `HybridInit`; once the course stands, it gets its field, its input and its binding.
class CharacterPresenter : public Component {
public:
    /// The racer whose body or carried snowball that object is; null for anything else.
    static CharacterPresenter* Of(const Object& bodyOrBall);

    CharacterModel& Model() { return _model; }
    const CharacterModel& Model() const { return _model; }
    const StateArguments& Parts() const { return _parts; }

    /// For the normal mode. The player has no record.
    void Init(int id, std::string name, const NpcDTO* record);
    /// For a hybrid race, or for the course behind the home screen.
    void HybridInit(int id, std::string name, int npcId, bool isHome);

    void SetCurrentStageInfo();
    void SetHomeCurrentStageInfo();
    void InitInput();
    /// From now on the racer moves while the race is playing.
    void Bind();
    /// From now on the racer moves.
    void HomeBind();

    /// Applies the start boost that the player chose for this hybrid race.
    void CheckStartBoost();

private:
    void Update() override;
    void OnDestroy() override;

    void InitModel(int id, std::string name);
    void InitBehaviour();
    void SetCharaDto(int id);
    void SetItemDto(int id);
    void AddItemEffect();
    void AddState();
    void SetDefaultState();
    void AddSkillComponent();
    void ComeToRest();

    CharacterModel _model;
    StateArguments _parts;
    bool _isBound = false;
};

}  // namespace brisquel
