/*
 * Gives a section of the course its walkable bounds, fills it with gates and animals, and answers
 * questions about movement on it. `Init` or `HomeInit` has to run first, since random points,
 * clamping, sliding and the animals' starting place all rest on the bounds they compute. Fields of
 * a complex shape consult the active nav mesh for moves and directions, while others treat the
 * ground as open. Spawn points are drawn at random from those still enabled.
 */
#include "course/field.h"

#include "course/animal.h"
#include "course/gate_item.h"
#include "course/short_cut_gimmick.h"
#include "course/stage_manager.h"
#include "data/db_model.h"
#include "data/master/animal.h"
#include "data/master/gate.h"
#include "data/master/stage_content.h"
#include "engine/nav/nav_mesh_surface.h"
#include "framework/kd_text_util.h"
#include "framework/linq_ext.h"
#include "framework/resources_data.h"
#include "framework/service.h"
#include "services/stage_service.h"

namespace brisquel {
namespace {

constexpr float SideMargin = 1;
/// Random points keep this far from the far edge, where the gimmicks start.
constexpr float FarMargin = 1;
constexpr float SampleDistance = 5;
/// A corner of a path that is this near is as good as passed.
constexpr float CornerDistance = 0.4f;
constexpr float AnimalYaw = 240;

/// "0" and the empty text are empty lists.
std::vector<int> IdsOf(std::string_view list) {
    return list.empty() || list == "0" ? std::vector<int>() : KDUtil::ParseIdList(list);
}

/// One of the usable points under the root, or null.
ItemSpawnPoint* DrawSpawnPoint(Ref<Object> root) {
    if (!root) return nullptr;
    std::vector<ItemSpawnPoint*> points = root->GetAllInChildren<ItemSpawnPoint>();
    // This filter is what keeps two gates off one point, as `SetUpGate` disables each point it
    // draws.
    std::erase_if(points, [](const ItemSpawnPoint* point) { return point->IsSpawnDisabled(); });
    return LinqExt::RandomAt(points);
}

}  // namespace

void Field::Init(const StageContentDTO* row) {
    // Has to come before `SetUpAnimal`, which places the animals at the centre of these bounds.
    SetUpBounds();
    if (_snowParticle) StageManager::I()->SetSnowParent(*_snowParticle);
    // Without a row there are no gates or animals, and `_existNeedleTrap` keeps its value.
    if (row) {
        _existNeedleTrap = row->IsShowNeedle == 1;
        SetUpGate(row->GateList);
        SetUpAnimal(row->AnimalIdList);
    }
    HideShortCuts();
}

void Field::HomeInit() {
    SetUpBounds();
    HideShortCuts();
    HideNeedleTrap();
    HideSnowParticle();
}

void Field::SetUpBounds() {
    // Taken from the world position at this moment, so the field must already stand in its final
    // place. At (0, 0, 40), with width 12 and depth 30, the bounds run from (-5, 0, 40) to (5, 0,
    // 70). Both corners have the same y, which is why `Clamp` also brings a point to ground
    // height.
    const Vec3 origin = GetObject().Position();
    const float halfWidth = _width / 2 - SideMargin;
    _min = origin - Vec3(halfWidth, 0, 0);
    _max = origin + Vec3(halfWidth, 0, _depth);
}

void Field::HideShortCuts() {
    if (_entryShortCutGimmick) _entryShortCutGimmick->Hide();
    if (_exitShortCutGimmick) _exitShortCutGimmick->Hide();
}

Vec2 Field::GetRandomPosition() const {
    const float x = Random::Range(MinX(), MaxX());
    return {x, Random::Range(MinZ(), MaxZ() - FarMargin)};
}

Vec3 Field::GetRandomWalkablePoint() const {
    const Vec2 position = GetRandomPosition();
    const Vec3 point(position.x, _min.y, position.y);
    // If the mesh has nothing to offer near the point, the point itself is used. Clamping comes
    // last because a sampled position may lie outside the bounds or off the ground height.
    return Clamp(NavMeshSurface::Sample(point, SampleDistance).value_or(point));
}

Vec3 Field::Slide(Vec3 from, Vec3 to) const {
    const NavMesh* mesh = _isComplexShape ? NavMeshSurface::ActiveMesh() : nullptr;
    // Clamped even after the mesh has had its say, to keep the move within this field.
    return Clamp(mesh ? mesh->Slide(from, to) : to);
}

Vec2 Field::DirectionTo(Vec3 from, Vec3 to) const {
    if (const NavMesh* mesh = _isComplexShape ? NavMeshSurface::ActiveMesh() : nullptr) {
        const std::vector<Vec3> path = mesh->FindPath(from, to);
        const auto isAhead = [from](Vec3 corner) { return glm::distance(corner, from) > CornerDistance; };
        // Heads for the first corner more than 0.4 away. With corners at distances 0, 0.3 and 6,
        // the third is chosen; aiming at the nearer ones would make the direction swing about as
        // they are passed. If no corner qualifies, or the path is empty, the way is straight to
        // the target.
        if (const Vec3* corner = LinqExt::FirstOrNull(path, isAhead)) to = *corner;
    }
    return Normalized(Vec2(to.x - from.x, to.z - from.z));
}

void Field::CreateSpeedUpItem(const Template& item) {
    const ItemSpawnPoint* point = DrawSpawnPoint(_speedUpSpawnPointRoot);
    if (!point) return;
    // The point's own height is dropped, so the item lies at the level of the field's origin.
    Instantiate(item, {.parent = &GetObject(), .position = GetObject().ToWorld(WithY(point->SpawnLocalPosition(), 0))});
}

void Field::ShowNeedleTrap() {
    if (_needleTrapRoot) _needleTrapRoot->SetActive(true);
}

void Field::HideNeedleTrap() {
    if (_needleTrapRoot) _needleTrapRoot->SetActive(false);
}

void Field::HideSnowParticle() {
    if (_snowParticle) _snowParticle->SetActive(false);
}

void Field::SetUpGate(std::string_view gateList) {
    const GateDAO& gates = GD::M().Game.Gate;
    for (const int id : IdsOf(gateList)) {
        ItemSpawnPoint* point = DrawSpawnPoint(_gateSpawnPointRoot);
        // Ends the whole loop, because with no point left the remaining ids could not be placed
        // either.
        if (!point) return;
        // Disabled before the row is examined, so an id uses up its point even when no gate comes
        // of it.
        point->DisableSpawn();
        const GateDTO* row = gates.FindById(id);
        // An unknown id becomes a random gate, whereas `SetUpAnimal` skips an unknown animal.
        if (!row) row = LinqExt::RandomAt(gates.Values());
        const auto type = row ? EnumExt::TryParse<GateType>(row->Type) : std::nullopt;
        if (!type) continue;
        const Placement placement{.parent = &GetObject(), .position = point->GetObject().Position()};
        if (auto* gate = Instantiate<GateItem>("Item/GateItem", placement)) gate->Init(row->Number, *type);
    }
}

void Field::SetUpAnimal(std::string_view animalIdList) {
    // Shared by all animals of the list, so they start on the same spot, facing the same way.
    const Placement placement{&GetObject(), GetCenterPosition(), Euler({0, AnimalYaw, 0})};
    for (const int id : IdsOf(animalIdList)) {
        const AnimalDTO* row = Service::Stage()->GetAnimalDto(id);
        if (!row) continue;
        if (auto* animal = Instantiate<Animal>("Animals/" + row->Name, placement)) animal->Init(*this);
    }
}

void BonusField::BonusInit() {
    // Sets the bounds and hides the short cuts; the null row keeps gates and animals away.
    Init(nullptr);
    BonusHomeInit();
}

void BonusField::BonusHomeInit() {
    for (int row = 0; row < _verticalCoinCount; ++row) {
        for (int column = 0; column < _horizonCoinCount; ++column) {
            // With 5 coins across and 3 along, this makes 15, the last at (4, 0, 2) in the space
            // of `_coinRoot`.
            Instantiate("Hybrid/Prefabs/Coin",
                        {.parent = _coinRoot.Get(), .position = _coinRoot->ToWorld({column, 0, row})});
        }
    }
}

}  // namespace brisquel
