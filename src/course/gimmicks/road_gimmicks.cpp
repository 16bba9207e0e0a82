/*
 * Grows a road across a gap by stretching one root along z to the racer's position, then snaps it
 * to full length and opens the gimmick.
 */
#include "course/gimmicks/road_gimmicks.h"

namespace brisquel {

void RoadGimmick::Init(int charaId) {
    BaseGimmick::Init(charaId);
    _maxPosZ = StartPosZ();
    _roadRoot->SetActive(false);
}

void RoadGimmick::OnForcedClear() {
    _roadRoot->SetActive(true);
    Complete();
}

void RoadGimmick::UpdateRoadLength(float posZ) {
    _roadRoot->SetActive(true);
    _maxPosZ = posZ;
    // With a depth of 10 and a lead of 0.02, a racer 5 past the start gives 0.52.
    const float length = (posZ - StartPosZ()) / Depth() + _lead;
    _roadRoot->SetLocalScale({1, 1, length});
    if (length >= _completeLength) Complete();
}

void RoadGimmick::Complete() {
    _roadRoot->SetLocalScale(1);
    Open();
}

}  // namespace brisquel
