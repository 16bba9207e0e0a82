#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace brisquel {

class Button;
class Graphic;
class Image;
struct SkinDTO;

using SkinAction = std::function<void(const SkinDTO&)>;

/// One thumbnail of the wardrobe: a silhouette until the skin is owned.
class SkinCell : public Component {
public:
    /// `onClick` gets the skin when the player picks it, or has bought it if it is a special one.
    void Init(const SkinDTO& skin, SkinAction onClick);

private:
    friend struct SkinSceneBlueprint;

    void OnClick();

    Ref<Image> _skinImage;
    Ref<Button> _skinBtn;
    /// Marks the skin that is worn.
    Ref<Object> _selectImage;
    Ref<Graphic> _outLine;
    Ref<Object> _quetion;

    const SkinDTO* _skin = nullptr;
    SkinAction _onClick;
};

}  // namespace brisquel
