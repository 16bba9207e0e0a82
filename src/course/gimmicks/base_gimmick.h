#pragma once

#include <vector>

#include "engine/scene/object.h"

namespace brisquel {

class BaseAfterGimmick;
class MeshRenderer;

enum class GimmickType { Bridge, SkateWater, Stair, SkateMagma, CircusMagma, Slope };

/// What one racer has to build from snow to leave a field: the root of a template "Gimmicks/<name>". Its origin is on
/// the field's far edge, in the middle of its lane; lanes can be as close as 3.5. The racer's states do the building.
class BaseGimmick : public Component {
public:
    /// A racer that backs this far behind the start point is on its field again.
    static constexpr float ReturnDistance = 0.15f;

    virtual void Init(int charaId);
    /// Paints it in its owner's colour.
    void SetMaterial();
    /// Completes it at once.
    virtual void OnForcedClear() = 0;

    brisquel::GimmickType GimmickType() const { return _gimmickType; }
    float Depth() const { return _depth; }
    float Height() const { return _height; }
    Object& StartTransform() const { return *_startTransform; }
    Object& EndTransform() const { return *_endTransform; }
    Object& EndWall() const { return *_endWall; }
    /// The ride behind it; may be null.
    Ref<BaseAfterGimmick> AfterGimmick() const { return _afterGimmick; }
    void SetAfterGimmick(Ref<BaseAfterGimmick> ride) { _afterGimmick = ride; }

    /// The racer whose lane this is.
    int CharacterID() const { return _characterId; }
    float StartPosZ() const { return _startPosZ; }
    float CenterPosZ() const { return _startPosZ + _depth / 2; }
    bool IsComplete() const { return _isComplete; }
    /// Whether the player has built past the centre.
    bool ShouldPassedThroughCenter() const { return _hasPassedCenter; }
    void PassThroughCenter() { _hasPassedCenter = true; }

    /// Whether a flag stands at its end, for the racer to take down.
    bool IsAdsFlag() const { return _isAdsFlag; }
    void SetIsAdsFlag(bool hasFlag);
    void HideAdsFlag();

protected:
    explicit BaseGimmick(brisquel::GimmickType type) : _gimmickType(type) {}

    /// Marks it complete, and shows its end.
    void Open();

private:
    friend struct GimmickBlueprint;

    /// From its origin to that of the next field or of its ride. A road has no height.
    float _depth = 0;
    float _height = 0;
    /// On the field, at least 0.8 before the edge so that it is on the navigation mesh. On or below it is the trigger
    /// tagged "Start", which a racer's body must touch 0.1 behind this point and not at `ReturnDistance` behind it.
    Ref<Object> _startTransform;
    /// Shown once the gimmick is complete. On or below it is the trigger tagged "End": at least 2 deep, 8 high for
    /// a racer on top of its ball, and first touched about 0.5 beyond `_depth`.
    Ref<Object> _endTransform;
    /// A barrier that appears behind the racer as it leaves.
    Ref<Object> _endWall;
    /// These get the lane's material.
    std::vector<Ref<MeshRenderer>> _renderers;
    /// May be null.
    Ref<Object> _adsFlag;

    brisquel::GimmickType _gimmickType;
    Ref<BaseAfterGimmick> _afterGimmick;
    int _characterId = 0;
    float _startPosZ = 0;
    bool _isComplete = false;
    bool _hasPassedCenter = false;
    bool _isAdsFlag = false;
};

}  // namespace brisquel
