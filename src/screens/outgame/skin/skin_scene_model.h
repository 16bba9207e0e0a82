#pragma once

#include "engine/core/observable.h"

namespace brisquel {

class Object;
struct SkinDTO;

/// The skin that is selected in the wardrobe, and its preview in front of the race scene's playing camera.
class SkinSceneModel {
public:
    static constexpr char BackdropPath[] = "Prefabs/SkinBg";

    explicit SkinSceneModel(const SkinDTO* skin) : _skinReactiveProperty(skin) {}

    const Observable<const SkinDTO*>& SkinReactiveProperty() const { return _skinReactiveProperty; }
    /// Null only while the skin that is worn is missing from the table.
    const SkinDTO* Skin() const { return _skinReactiveProperty.Value(); }
    void SetSkin(const SkinDTO& skin) { _skinReactiveProperty.Set(&skin); }

    /// Replaces the preview.
    void CreateSkinObject();
    Ref<Object> SkinObject() const { return _skinObject; }
    Ref<Object> SkinBg() const { return _skinBg; }

private:
    Observable<const SkinDTO*> _skinReactiveProperty;
    Ref<Object> _skinObject;
    Ref<Object> _skinBg;
};

}  // namespace brisquel
