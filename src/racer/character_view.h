#pragma once

#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"
#include "racer/character_skill_type.h"
#include "racer/family_figures.h"

namespace brisquel {

class CharacterSkin;
class CharacterSnowBallRubParticle;
class CharacterSpeedUpParticle;
class NameCanvas;
class SnowBallExplosionParticle;
struct CharacterDTO;
struct ItemDTO;

/// What is seen of a racer: its body, the snowball that shows its snow count, its particles and its name.
/// A skin, body or item that does not exist shows as the default one.
class CharacterView : public Component {
public:
    void Init(int charaId);
    /// Either record may be null.
    void HybridInit(int charaId, const CharacterDTO* charaDto, const ItemDTO* itemDto, CharacterSkillType skillType);

    Object& SnowBallTrn() const { return *_snowBallTrn; }
    /// Null for a body without one.
    CharacterSkin* Skin() const { return _skin.Get(); }
    FamilyFigures& Family() { return _family; }

    /// Grows or shrinks the snowball to the size for that count, and keeps it on the ground ahead of the racer.
    void ChangeSnowTrn(int count);
    /// The same size at once.
    void SetSnowBallScale(int count);
    void ResetSnowScale();
    void SetNormalSnowBallPosition(int count);
    /// Overhead, as it is carried in a gondola or lift.
    void SetGondoraSnowBallPosition();
    /// While the racer balances on its snowball, its state places the ball.
    void SetIsCircus(bool isCircus) { _isCircus = isCircus; }

    void SetPlayerName(const std::string& name);
    void SetSnowEffect(bool isActive);
    /// The ski boards and the speed-up particle together.
    void ShowSpeedUp(bool isShown);
    void PlaySpeedUpParticle();
    void StopSpeedUpParticle();
    void PlaySnowBallRubParticle();
    void StopSnowBallRubParticle();
    bool IsAliveSnowBallRubParticle() const;
    void PlaySnowBallExplosionParticle(int snowCount);

    /// The carried item once, or twice side by side.
    void ActiveMainModel() { ShowItemModels(true); }
    void ActiveSubModel() { ShowItemModels(false); }
    void SetSpike();
    void SetMiniCharaDefault() { _family.PutOnGround(); }
    void SetMiniCharaShoulder() { _family.PutOnShoulders(); }

private:
    friend struct RacerBlueprint;

    void InitSnowBall();
    void SetChara(const CharacterDTO* charaDto, int charaId);
    void SetBossChara(int charaId);
    /// Falls back to the default body. Only an opponent ever wears its lane's colour.
    void SetBody(const std::string& path, int charaId, bool wearsLaneColor);
    void SetItem(const ItemDTO& itemDto);
    void ShowItemModels(bool isMain);
    float SnowBallSize(int count) const;

    /// The carried snowball, 1 across at scale 1: a child of the racer, with a trigger tagged "CarryBall".
    Ref<Object> _snowBallTrn;
    /// Its mesh, in whose place a hybrid racer has its item.
    Ref<Object> _snowBallModel;
    /// The spray behind a rolling ball.
    Ref<Object> _snowEffect;
    Ref<NameCanvas> _nameCanvas;
    Ref<CharacterSpeedUpParticle> _speedUpParticle;
    Ref<CharacterSnowBallRubParticle> _snowBallRubParticle;
    Ref<SnowBallExplosionParticle> _snowBallExplosionParticle;

    Ref<CharacterSkin> _skin;
    FamilyFigures _family;
    Ref<Object> _mainModel;
    Ref<Object> _subModel1;
    Ref<Object> _subModel2;
    /// The size that the ball has, or is growing to.
    float _snowBallScale = 0;
    float _snowBallDefaultScale = 0;
    float _scaleDiff = 0;
    Vec3 _initialSnowBallPos;
    Tween _scaleTween;
    bool _isCircus = false;
};

}  // namespace brisquel
