/*
 * Renders a skin's figure into a texture of the popup's own and shows that texture as an image.
 * Derived popups call CreateRenderTexture once, then CreateFigure; hiding the popup releases the
 * texture.
 */
#include "screens/outgame/rewards/figure_popup.h"

#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/image.h"
#include "screens/outgame/skin/skin_resources.h"

namespace brisquel {
namespace {

constexpr int TextureSize = 1024;

}  // namespace

void FigurePopup::CreateRenderTexture() {
    _renderTexture = std::make_shared<RenderTexture>(Pixels(TextureSize));
    _renderTextureCamera->target = _renderTexture;
    _renderTextureCamera->SetEnabled(true);
    _rawImage->SetTexture(_renderTexture);
    OnHide().Subscribe(*this, [this] { ReleaseRenderTexture(); });
}

void FigurePopup::ReleaseRenderTexture() {
    // Without a target, the camera would take over the screen.
    _renderTextureCamera->SetEnabled(false);
    // The texture is shared, so it is freed only when the camera, the image and the popup have all
    // let go.
    _renderTextureCamera->target = nullptr;
    _rawImage->SetTexture(nullptr);
    _renderTexture = nullptr;
}

Object* FigurePopup::CreateFigure(const SkinDTO& skin, Vec3 localPosition) {
    return InstantiateSkin(skin, *_figureRoot, localPosition);
}

}  // namespace brisquel
