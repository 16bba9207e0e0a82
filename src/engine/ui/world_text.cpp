/*
 * Shows a text in the world as one textured quad on a child object. Rebuild lays the text out,
 * picks a picture size and sets the mesh and a texture painted from the letters. Changes of text
 * or colour run it again, while alpha only alters the material's tint. Until OnAttach has made the
 * renderer, Rebuild does nothing, and the stored text and colour wait for that first run.
 */
#include "engine/ui/world_text.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/object.h"
#include "engine/ui/paint/font.h"

namespace brisquel {
namespace {

constexpr float PixelsPerEm = 64;
constexpr float MaxPictureSide = 2048;

MeshPtr QuadOver(const Area& area) {
    MeshData quad{.indices = {0, 1, 2, 0, 2, 3}};
    for (const Vec2& corner : {Anchor::TopLeft, Anchor::TopRight, Anchor::BottomRight, Anchor::BottomLeft}) {
        // The area's y runs up but the picture's rows run down, hence the flipped second texture
        // coordinate.
        quad.vertices.push_back({Vec3(area.At(corner), 0), -Axis::Forward, {corner.x, 1 - corner.y}});
    }
    return MakeMesh(std::move(quad));
}

/// `baseline` is in pixels from the picture's bottom left.
void Print(Bitmap& picture, const Glyph& glyph, Pixels baseline, Color color) {
    const Pixels corner = baseline + glyph.offset;
    // Turns a height from the bottom into a row from the top: in a picture 100 high, a glyph 30
    // high whose bottom is at 20 starts at row 50.
    const Pixels topLeft(corner.x, picture.size.y - corner.y - glyph.bitmap.size.y);
    const Pixels end = glm::min(glyph.bitmap.size, picture.size - topLeft);
    // The loop bounds cut off whatever part of the glyph hangs over the picture's edges.
    for (int y = std::max(0, -topLeft.y); y < end.y; ++y) {
        for (int x = std::max(0, -topLeft.x); x < end.x; ++x) {
            const float alpha = glyph.bitmap.At(x, y).ToColor().a * color.a;
            if (alpha <= 0) continue;
            Bitmap::Pixel& pixel = picture.At(topLeft.x + x, topLeft.y + y);
            // Half-covering ink on a half-covered pixel gives 0.75 in total, and the new colour
            // weighs 0.5 / 0.75, or two thirds. Skipping zero alpha above keeps this total from
            // being zero.
            const float total = std::lerp(pixel.ToColor().a, 1.0f, alpha);
            pixel = Bitmap::Pixel::From(Mix(pixel.ToColor(), color, alpha / total).WithAlpha(total));
        }
    }
}

Bitmap PaintText(const TextLayout& layout, const TextStyle& style, const Area& area, Pixels size) {
    const Vec2 scale = Vec2(size) / area.Size();
    const float em = layout.fontSize * scale.y;
    const auto baseline = [&](const Letter& letter) {
        return Pixels(glm::round((letter.position - area.min) * scale));
    };
    Bitmap picture(size);
    std::vector<Glyph> glyphs;
    for (const Letter& letter : layout.letters) {
        const Glyph& glyph = glyphs.emplace_back(Font::Rasterize(letter.code, em));
        // Outlines are all printed before the first letter's fill, so none covers a neighbouring
        // letter. The glyphs are kept for that second pass.
        if (style.outline + style.drop <= 0) continue;
        Print(picture, Font::Outline(glyph, style.outline * em, style.drop * em), baseline(letter), style.outlineColor);
    }
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        Print(picture, glyphs[i], baseline(layout.letters[i]), layout.letters[i].color.value_or(style.color));
    }
    return picture;
}

}  // namespace

void WorldText::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    Rebuild();
}

void WorldText::SetColor(Color color) {
    if (std::exchange(_def.style.color, color) != color) Rebuild();
}

float WorldText::Alpha() const {
    return _renderer ? _renderer->GetMaterial().tint.a : 0;
}

void WorldText::SetAlpha(float alpha) {
    if (_renderer) _renderer->GetMaterial().tint.a = alpha;
}

void WorldText::OnAttach() {
    _renderer = GetObject().AddChild("Letters").Add<MeshRenderer>(
        nullptr, Material{.isLit = false, .blend = Blend::Transparent});
    _renderer->SetCastsShadow(false);
    Rebuild();
}

void WorldText::OnEnable() {
    if (_renderer) _renderer->SetEnabled(true);
}

void WorldText::OnDisable() {
    if (_renderer && !IsEnabled()) _renderer->SetEnabled(false);
}

void WorldText::LateUpdate() {
    const Camera* camera = _def.isBillboard ? Camera::Main() : nullptr;
    // Only the child is turned, so the text's own object keeps its rotation.
    if (camera && _renderer) _renderer->GetObject().SetRotation(camera->GetObject().Rotation());
}

void WorldText::Rebuild() {
    if (!_renderer) return;
    const TextStyle& style = _def.style;
    const TextLayout layout = LayOutText(_text, style, Area::Around({}, _def.box));
    // A font size of zero must stop here, as the scale below divides by it.
    if (layout.letters.empty() || layout.fontSize <= 0) return _renderer->SetMesh(nullptr);

    const Area area = layout.bounds.Grown((style.outline + style.drop + 0.1f) * layout.fontSize);
    // At font size 1, an area 10 wide gets 64 pixels per unit, or 640 across. One 50 wide is held
    // to 2048 / 50 = 40.96 per unit.
    const float scale =
        std::min(PixelsPerEm / layout.fontSize, MaxPictureSide / std::max(area.Size().x, area.Size().y));
    const Pixels size = glm::ceil(area.Size() * scale);
    _renderer->SetMesh(QuadOver(area));
    // The painter captures copies of the layout, style, area and size, so it doesn't depend on
    // this call's locals or on later changes to `_def`.
    _renderer->GetMaterial().texture =
        Texture::FromPainter(size, [=] { return PaintText(layout, style, area, size); }, {.hasMipmaps = true});
}

}  // namespace brisquel
