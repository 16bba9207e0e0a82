#pragma once

#include <vector>

#include "framework/kd_singleton_component.h"

namespace brisquel {

class Backdrop;
class Field;
struct HybridStageDTO;

/// Builds the coming hybrid stage as scenery behind the home screen: no items, traps, gates, animals or portals.
class HomeStageManager : public KDSingletonComponent<HomeStageManager> {
public:
    void CreateHomeStage(const HybridStageDTO& stage);
    void CreateHomeBonusStage();
    void Hide() { _stageRoot->SetActive(false); }

    /// Without the goal field; empty for a bonus stage.
    const std::vector<Ref<Field>>& FieldList() const { return _fieldList; }

private:
    friend struct RaceRigBlueprint;

    Ref<Object> _stageRoot;
    Ref<Backdrop> _backdrop;

    std::vector<Ref<Field>> _fieldList;
};

}  // namespace brisquel
