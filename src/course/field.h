#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/template.h"

namespace brisquel {

class ShortCutGimmick;
struct StageContentDTO;

/// Marks a place on a field for a speed-up item.
class ItemSpawnPoint : public Component {
public:
    bool IsSpawnDisabled() const { return _isSpawnDisabled; }
    void DisableSpawn() { _isSpawnDisabled = true; }
    Vec3 SpawnLocalPosition() const { return GetObject().LocalPosition(); }

private:
    bool _isSpawnDisabled = false;
};

/// Marks a place on a field for a gate.
class GateSpawnPoint : public ItemSpawnPoint {};

/// One section of a course, on which the racers roll up snow: the root of a template "Fields/<name>".
///
/// Its origin is the middle of its near edge, at the height of the ground. The ground is one or more solid box
/// colliders, on objects tagged "Field", that cover its `Width` and `Depth` but for holes; any other solid collider is
/// an obstacle. Racers arrive anywhere from x = -8 to 8 in its first 3 units and leave through the same part of its
/// last 3, so those two strips and the centre stay clear. A field with obstacles or holes within its bounds has a
/// complex shape; its holes are filled with obstacles, and every part of the ground can be walked to.
class Field : public Component {
public:
    /// For a race; the goal and bonus fields have no row.
    virtual void Init(const StageContentDTO* row);
    /// For the course behind the home screen: only the ground and what is fixed to it.
    void HomeInit();

    float Depth() const { return _depth; }
    float Width() const { return _width; }
    bool IsComplexShape() const { return _isComplexShape; }
    virtual bool IsGoal() const { return false; }
    /// The last before the goal field of a hybrid course.
    bool IsLastField() const { return _isLastField; }
    void SetIsLastField(bool isLast) { _isLastField = isLast; }
    bool ExistNeedleTrap() const { return _existNeedleTrap; }
    /// Null on the goal and bonus fields.
    Ref<ShortCutGimmick> EntryShortCutGimmick() const { return _entryShortCutGimmick; }
    Ref<ShortCutGimmick> ExitShortCutGimmick() const { return _exitShortCutGimmick; }

    /// The walkable bounds, in the world.
    float MinX() const { return _min.x; }
    float MaxX() const { return _max.x; }
    float MinZ() const { return _min.z; }
    float MaxZ() const { return _max.z; }
    Vec3 GetCenterPosition() const { return (_min + _max) / 2.0f; }
    /// (x, z) within the bounds, but never in their last unit.
    Vec2 GetRandomPosition() const;
    /// Such a point on the ground, moved out of any obstacle.
    Vec3 GetRandomWalkablePoint() const;
    /// The nearest point on the ground within the bounds.
    Vec3 Clamp(Vec3 point) const { return glm::clamp(point, _min, _max); }
    /// The same for the end of a straight move, which stops at obstacles.
    Vec3 Slide(Vec3 from, Vec3 to) const;
    /// The way to set out in, as (x, z), around any obstacle; zero on arrival.
    Vec2 DirectionTo(Vec3 from, Vec3 to) const;

    /// Places a copy at a random spawn point, if there is one.
    void CreateSpeedUpItem(const Template& item);
    void ShowNeedleTrap();
    void HideNeedleTrap();
    void HideSnowParticle();

private:
    friend struct FieldBlueprint;

    void SetUpBounds();
    void HideShortCuts();
    void SetUpGate(std::string_view gateList);
    void SetUpAnimal(std::string_view animalIdList);

    float _depth = 0;
    /// Centred on the origin. The bounds keep one unit from each side.
    float _width = 0;
    bool _isComplexShape = false;
    // Any of these may be null.
    /// The falling snow.
    Ref<Object> _snowParticle;
    Ref<ShortCutGimmick> _entryShortCutGimmick;
    Ref<ShortCutGimmick> _exitShortCutGimmick;
    /// At the origin; each child is an `ItemSpawnPoint`.
    Ref<Object> _speedUpSpawnPointRoot;
    /// Each child is a `GateSpawnPoint`.
    Ref<Object> _gateSpawnPointRoot;
    /// Holds the `NeedleTrapItem`s, which stand at least 4 apart so that no racer is in two at once.
    Ref<Object> _needleTrapRoot;

    Vec3 _min;
    Vec3 _max;
    bool _isLastField = false;
    bool _existNeedleTrap = false;
};

/// The field that ends a course: "Fields/Goal".
class Goal final : public Field {
public:
    bool IsGoal() const override { return true; }
};

/// The only field of a bonus course, covered with copies of "Hybrid/Prefabs/Coin": "Fields/Bonus".
/// A coin's root has a trigger and the tag "Coin".
class BonusField final : public Field {
public:
    void BonusInit();
    void BonusHomeInit();

private:
    friend struct FieldBlueprint;

    /// Where the first coin lies; the others follow one unit apart along +x and +z.
    Ref<Object> _coinRoot;
    int _horizonCoinCount = 0;
    int _verticalCoinCount = 0;
};

}  // namespace brisquel
