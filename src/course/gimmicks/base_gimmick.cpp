/*
 * Holds the state that a gimmick keeps for its lane's racer: `Init` hides the end objects, and
 * `Open` marks it complete and shows the end transform.
 */
#include "course/gimmicks/base_gimmick.h"

#include "course/lanes.h"

namespace brisquel {

void BaseGimmick::Init(int charaId) {
    _characterId = charaId;
    // A world position read once, so the gimmick must be in place before `Init`.
    _startPosZ = _startTransform->Position().z;
    _endTransform->SetActive(false);
    _endWall->SetActive(false);
}

void BaseGimmick::SetMaterial() {
    Lanes::Paint(_renderers, _characterId);
}

void BaseGimmick::SetIsAdsFlag(bool hasFlag) {
    // Passing false clears the field but hides nothing; `HideAdsFlag` hides the object and leaves
    // the field alone.
    _isAdsFlag = hasFlag;
    if (hasFlag && _adsFlag) _adsFlag->SetActive(true);
}

void BaseGimmick::HideAdsFlag() {
    if (_adsFlag) _adsFlag->SetActive(false);
}

void BaseGimmick::Open() {
    _isComplete = true;
    _endTransform->SetActive(true);
}

}  // namespace brisquel
