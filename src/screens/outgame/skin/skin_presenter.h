#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "screens/outgame/skin/skin_scene_model.h"

namespace brisquel {

class SkinView;

/// Runs the wardrobe, the scene "Skin", which lies over "InGame" until it loads that anew. Whichever skin becomes
/// the selected one is owned and worn from then on.
class SkinPresenter : public Component {
private:
    friend struct SkinSceneBlueprint;

    void Awake() override;
    void Bind();
    void SetEvents();
    void ChangeSkin(const SkinDTO& skin) { _model->SetSkin(skin); }
    void Wear(const SkinDTO& skin);
    void UnlockByVideo();
    void Purchase();

    Ref<SkinView> _view;
    std::optional<SkinSceneModel> _model;
};

}  // namespace brisquel
