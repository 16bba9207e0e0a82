/*
 * Builds what is seen of a racer, then moves and scales it on request. Init and HybridInit both
 * prepare the snowball first and then choose a body; each choice ends in SetBody, which handles a
 * missing template. The hybrid path may also put an item in place of the ball's mesh. From then on
 * the snow count drives the ball: SnowBallSize turns it into a scale, and _snowBallScale keeps the
 * target for the gondola position.
 */
#include "racer/character_view.h"

#include "course/lanes.h"
#include "data/master/character.h"
#include "data/master/item.h"
#include "data/master/skin.h"
#include "engine/tween/tweens.h"
#include "framework/kd_resource.h"
#include "framework/resources_data.h"
#include "framework/service.h"
#include "racer/character_model.h"
#include "racer/character_particles.h"
#include "racer/character_skin.h"
#include "racer/name_canvas.h"
#include "services/hybrid_stage_service.h"
#include "services/parameter_service.h"
#include "services/player_service.h"
#include "services/skin_service.h"

namespace brisquel {
namespace {

constexpr float GrowSeconds = 0.3f;
constexpr float SubModelOffset = 0.45f;
constexpr int BossCount = 3;
constexpr char RivalBody[] = "Characters/RivalBody";
constexpr char DefaultSkin[] = "Beanie";

std::string SkinPath(std::string_view name) {
    return KDResource::Path(fmt::format("{}/{}", ResourcesData::SkinPath, name));
}

}  // namespace

void CharacterView::Init(int charaId) {
    InitSnowBall();
    if (charaId != CharacterModel::PlayerId) return SetBody(RivalBody, charaId, true);
    const SkinDTO* skin = Service::Skin()->GetSkinDTO(Service::Player()->PlayerSkinId());
    SetBody(SkinPath(skin ? skin->Name : DefaultSkin), charaId, false);
}

void CharacterView::HybridInit(int charaId, const CharacterDTO* charaDto, const ItemDTO* itemDto,
                               CharacterSkillType skillType) {
    InitSnowBall();
    const bool isOpponent = charaId != CharacterModel::PlayerId;
    if (isOpponent && Service::HybridStage()->CurrentStageType() == HybridStageType::Boss) {
        SetBossChara(charaId);
    } else {
        SetChara(charaDto, charaId);
    }
    if (itemDto) SetItem(*itemDto);
    // Comes after the body is made, because the figures are taken from the skin that SetBody
    // stored.
    if (skillType == CharacterSkillType::Family) _family.Init(Skin());
}

void CharacterView::SetChara(const CharacterDTO* charaDto, int charaId) {
    const std::string body = charaDto ? charaDto->IconPath : "";
    SetBody(ResourcesData::HybridCharacterPath + body, charaId, body == "HyperCasual" || body == "Muscle");
}

void CharacterView::SetBossChara(int charaId) {
    const int number = Random::Range(1, BossCount + 1);
    SetBody(fmt::format("{}Boss/Boss{}", ResourcesData::HybridCharacterPath, number), charaId, false);
}

void CharacterView::InitSnowBall() {
    _snowBallTrn->SetLocalScale(0);
    // Kept as the origin that SetNormalSnowBallPosition adds to, so shifts do not pile up from
    // call to call.
    _initialSnowBallPos = _snowBallTrn->LocalPosition();
    _snowBallDefaultScale = Service::Param()->GetParam("snow_ball_default_scale");
    _scaleDiff = Service::Param()->GetParam("snow_ball_scale_diff");
}

// A missing template is replaced by the default skin for the player and by the rival body for an
// opponent. An opponent on that fallback wears its lane's colour even if the caller asked for
// none, provided the lane has a material.
void CharacterView::SetBody(const std::string& path, int charaId, bool wearsLaneColor) {
    const bool isPlayer = charaId == CharacterModel::PlayerId;
    const bool exists = Templates::Find(path) != nullptr;
    const std::string fallback = isPlayer ? SkinPath(DefaultSkin) : RivalBody;
    _skin = Instantiate<CharacterSkin>(exists ? path : fallback, {.parent = &GetObject()});
    if (!_skin) return;
    if (isPlayer) {
        // The boards have to exist before they can be hidden.
        _skin->Initialize();
        _skin->HideSkiBoard();
    } else if (const Material* material = Lanes::MaterialOf(charaId); material && (wearsLaneColor || !exists)) {
        _skin->Wear(*material);
    }
}

void CharacterView::SetItem(const ItemDTO& itemDto) {
    const Template* item = Templates::Find(ResourcesData::HybridItemPath + itemDto.IconPath);
    // Leaves the plain snowball in view and the three models null, which ShowItemModels checks
    // for.
    if (!item) return;
    _snowBallModel->SetActive(false);
    for (Ref<Object>* model : {&_mainModel, &_subModel1, &_subModel2}) {
        *model = Instantiate(*item, {.parent = _snowBallTrn.Get()});
    }
    _subModel1->SetLocalPosition(Axis::Right * SubModelOffset);
    _subModel2->SetLocalPosition(Axis::Right * -SubModelOffset);
    ActiveMainModel();
}

void CharacterView::ShowItemModels(bool isMain) {
    if (!_mainModel) return;
    _mainModel->SetActive(isMain);
    _subModel1->SetActive(!isMain);
    _subModel2->SetActive(!isMain);
}

void CharacterView::SetSpike() {
    const std::string path = std::string(ResourcesData::HybridItemPath) + "Spike";
    if (Instantiate(path, {.parent = _snowBallTrn.Get()})) _snowBallModel->SetActive(false);
}

// The first unit of snow gives the default scale and each further one adds the step: with 1 and
// 0.1, a count of 5 gives 1 + 0.1 * 4 = 1.4. A count of 0 would fall a step below the default, so
// ChangeSnowTrn and SetSnowBallScale use 0 for it instead.
float CharacterView::SnowBallSize(int count) const {
    return _snowBallDefaultScale + _scaleDiff * (static_cast<float>(count) - 1);
}

void CharacterView::ChangeSnowTrn(int count) {
    _snowBallScale = count > 0 ? SnowBallSize(count) : 0;
    // Ends a growth still under way, or two tweens would set the scale at once.
    _scaleTween.Kill();
    _scaleTween = Tweens::Scale(*_snowBallTrn, _snowBallScale, GrowSeconds).SetEase(Ease::Linear);
    if (!_isCircus) SetNormalSnowBallPosition(count);
}

void CharacterView::SetSnowBallScale(int count) {
    _snowBallScale = count > 0 ? SnowBallSize(count) : 0;
    _snowBallTrn->SetLocalScale(_snowBallScale);
}

void CharacterView::ResetSnowScale() {
    _scaleTween.Kill();
    _snowBallTrn->SetLocalScale(0);
}

void CharacterView::SetNormalSnowBallPosition(int count) {
    // Half a step for each unit of snow, applied both upwards and forwards: a step of 0.1 and a
    // count of 10 shift the ball by 0.5 each way.
    const float growth = _scaleDiff * static_cast<float>(count) / 2;
    _snowBallTrn->SetLocalPosition(_initialSnowBallPos + Vec3(0, growth, growth));
}

void CharacterView::SetGondoraSnowBallPosition() {
    // The ball is 1 across at scale 1, so half the extra scale is the extra radius and the
    // underside stays at height 1.5: centre 2 less radius 0.5 at scale 1, centre 2.5 less radius 1
    // at scale 2.
    const float growth = _snowBallScale - 1;
    _snowBallTrn->SetLocalPosition({0, 2 + 0.5f * growth, 0.5f + 0.25f * growth});
}

void CharacterView::SetPlayerName(const std::string& name) {
    _nameCanvas->Init(name);
    _nameCanvas->SetPlayerName(name);
}

void CharacterView::SetSnowEffect(bool isActive) {
    _snowEffect->SetActive(isActive);
}

void CharacterView::ShowSpeedUp(bool isShown) {
    if (isShown) {
        if (_skin) _skin->ShowSkiBoard();
        PlaySpeedUpParticle();
    } else {
        if (_skin) _skin->HideSkiBoard();
        StopSpeedUpParticle();
    }
}

void CharacterView::PlaySpeedUpParticle() {
    _speedUpParticle->PlaySpeedUpParticle(*_snowBallTrn);
}

void CharacterView::StopSpeedUpParticle() {
    _speedUpParticle->StopSpeedUpParticle();
}

void CharacterView::PlaySnowBallRubParticle() {
    _snowBallRubParticle->Play(*_snowBallTrn);
}

void CharacterView::StopSnowBallRubParticle() {
    _snowBallRubParticle->Stop();
}

bool CharacterView::IsAliveSnowBallRubParticle() const {
    return _snowBallRubParticle->IsAlive();
}

void CharacterView::PlaySnowBallExplosionParticle(int snowCount) {
    _snowBallExplosionParticle->PlayParticle(snowCount, SnowBallSize(snowCount));
}

}  // namespace brisquel
