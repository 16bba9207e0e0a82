#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace brisquel {

class CharacterModel;

/// An opponent's steering: it wanders over its field until it has the snow it wants, then heads for its gimmick.
class NpcInput : public Component {
public:
    /// How much snow the opponent wants this time before it builds.
    static int DrawResearchLevel(const CharacterModel& model);
    /// Whether it has that much, a gimmick to spend it on, and no lead over the player that makes it wait.
    static bool IsReadyToBuild(const CharacterModel& model, int researchLevel);

    void Init(CharacterModel& model);
    Vec2 GetDirection() const;

private:
    void Update() override;
    void StartOver();
    void ChooseFieldPoint();

    Ref<CharacterModel> _model;
    Vec3 _destination;
    int _moveToGimmickSnowLevel = 0;
};

}  // namespace brisquel
