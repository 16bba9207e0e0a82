#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace brisquel {

class MeshRenderer;

enum class AfterGimmickType { Gondora, SkiJump, Trolley, UpperLift, LowerLift };

/// A ride from the end of a lane's gimmick to the next field: the root of a template "AfterGimmicks/<name>". Its origin
/// is at the gimmick's end, on its floor. The racer's states do the riding, so it has no solid collider.
class BaseAfterGimmick : public Component {
public:
    virtual void Init(int charaId) { _characterId = charaId; }
    /// Paints it in its owner's colour.
    void SetMaterial();

    brisquel::AfterGimmickType AfterGimmickType() const { return _afterGimmickType; }
    float Depth() const { return _depth; }
    float Height() const { return _height; }
    int CharacterID() const { return _characterId; }

protected:
    explicit BaseAfterGimmick(brisquel::AfterGimmickType type) : _afterGimmickType(type) {}

private:
    friend struct RideBlueprint;

    /// From its origin to that of the next field; the height is negative for a ride down.
    float _depth = 0;
    float _height = 0;
    /// These get the lane's material: of a trolley, only a part of the rail.
    std::vector<Ref<MeshRenderer>> _renderers;

    brisquel::AfterGimmickType _afterGimmickType;
    int _characterId = 0;
};

}  // namespace brisquel
