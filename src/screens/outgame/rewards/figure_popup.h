#pragma once

#include <memory>

#include "engine/core/math.h"
#include "framework/popup/base_popup.h"

namespace brisquel {

class Camera;
class RawImage;
class RenderTexture;
struct SkinDTO;

/// Base of the popups that show a skin as a live figure, through a camera and a render target of their own.
class FigurePopup : public BasePopup {
protected:
    friend struct RewardPopupsBlueprint;

    /// It lasts until the popup is hidden.
    void CreateRenderTexture();
    void ReleaseRenderTexture();
    /// Null when the skin has no template.
    Object* CreateFigure(const SkinDTO& skin, Vec3 localPosition = {});

    /// What the figure is placed under, in the camera's view.
    Ref<Object> _figureRoot;
    Ref<Camera> _renderTextureCamera;
    Ref<RawImage> _rawImage;
    std::shared_ptr<RenderTexture> _renderTexture;
};

}  // namespace brisquel
