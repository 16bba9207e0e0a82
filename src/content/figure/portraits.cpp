/*
 * Registers sprites that are painted from live models at whatever size is asked for. Picture wraps
 * a template and its camera settings in a sprite; Waving uses it for whole figures, and Headshot
 * for a bust that OnTile then sets on a coloured tile. RegisterPortraits files the results by look
 * or ball name, while avatars and rivals are filed by number.
 */
#include "content/figure/portraits.h"

#include <algorithm>

#include <fmt/format.h>

#include "content/figure/balls.h"
#include "content/figure/looks.h"
#include "engine/anim/animator.h"
#include "engine/render/thumbnail.h"
#include "engine/ui/sprite.h"

namespace brisquel {
namespace {

using namespace Palette;

constexpr float NaturalSize = 256;
constexpr std::array AvatarNames{"HyperCasual", "Penguin", "Cat", "Ninja", "Bunny", "Panda", "Robot", "Frog"};
constexpr std::array Backgrounds{Ice, Gold, Lanes[3], Pink, Purple, Orange, Sky};
constexpr std::array SkinTones{Color::Hex(0xFFD2AE), Color::Hex(0xC98B5E), Color::Hex(0xEDB083), Color::Hex(0x96603C)};
constexpr std::size_t RivalPictureCount = 39;

Sprite Picture(const Template& model, const ThumbnailDef& def) {
    // The sprite paints later, so it holds copies of the template and settings and replaces just
    // the size.
    return {Vec2(NaturalSize), [model, def](Pixels size) {
                ThumbnailDef sized = def;
                sized.size = size;
                return PaintThumbnail(model, sized);
            }};
}

Sprite Waving(const Look& look, float margin) {
    // The look is captured by reference and read when the picture is painted, so it must come from
    // a list that lives on, not from a local.
    const auto model = [&look](Object& root) { BuildFigure(root, look).animator.Play("Kick", Animator::BaseLayer, 1); };
    return Picture(model, {.viewAngles = {8, 200, 0}, .margin = margin});
}

/// Lays the picture on a square of colour with round corners.
Bitmap OnTile(Bitmap picture, Color color) {
    const Vec2 half = Vec2(picture.size) / 2.0f;
    const float radius = half.x * 0.44f;
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            // How far the pixel's centre lies into the corner zone, zero along the straight parts.
            // At 256 pixels the radius is 56.3: pixel (0, 0) is 78.9 from the corner's centre and
            // turns transparent, while (0, 128) is 55.8 away and stays opaque. The extra half
            // pixel below softens the edge.
            const Vec2 intoCorner = glm::max(glm::abs(Vec2(x, y) + 0.5f - half) - (half - radius), 0.0f);
            const Color front = picture.At(x, y).ToColor();
            const Color back = color.Lighter(0.45f * (1 - y / (2 * half.y)));
            const float coverage = Clamp01(radius + 0.5f - glm::length(intoCorner));
            picture.At(x, y) = Bitmap::Pixel::From(Mix(back, front, front.a).WithAlpha(coverage));
        }
    }
    return picture;
}

Sprite Headshot(const Look& look, Color background) {
    // The look is copied here, since RegisterAvatarsAndRivals passes lists that are gone by the
    // time the sprite is painted.
    const auto model = [look](Object& root) {
        root.Add<MeshRenderer>(HeadModel(look).Add(Shape::Sphere(0.42f, 14), look.suit, {.at = {0, -0.72f, 0}}).Build(),
                               Material{.emissive = 0.35f, .gloss = look.gloss});
    };
    const Sprite head = Picture(
        model, {.viewAngles = {4, 192, 0}, .subject = Bounds{{-0.7f, -0.62f, 0}, {0.7f, 0.8f, 0}}, .margin = 0});
    return {head.Size(), [head, background](Pixels size) { return OnTile(head.Rasterize(size), background); }};
}

void RegisterHeadshots(std::string_view folder, const std::vector<Look>& looks) {
    for (std::size_t i = 0; i < looks.size(); ++i) {
        Resources<Sprite>::Register(fmt::format("{}/{}", folder, i + 1),
                                    Headshot(looks[i], Backgrounds[i % Backgrounds.size()]));
    }
}

void RegisterAvatarsAndRivals() {
    std::vector<Look> rivals = SkinLooks();
    rivals.insert(rivals.end(), CharacterLooks().begin(), CharacterLooks().end());
    std::vector<Look> avatars;
    for (const char* name : AvatarNames) {
        // The result is used unchecked, so each avatar name must exist in one of the two lists.
        // "HyperCasual" and "Ninja" are not skins and must come from CharacterLooks().
        avatars.push_back(*std::ranges::find(rivals, name, &Look::name));
        std::erase_if(rivals, [name](const Look& look) { return look.name == name; });
    }
    // Tops the list up to 39 with recoloured rivals. They share one name, but headshots are
    // numbered by position, so their paths don't clash. If the list is already long enough,
    // nothing is added or cut.
    for (std::size_t i = 0; rivals.size() < RivalPictureCount; ++i) {
        Look& rival = rivals.emplace_back(RivalLook());
        rival.suit = Lanes[i % Lanes.size()];
        rival.skin = SkinTones[i % SkinTones.size()];
    }
    RegisterHeadshots("Hybrid/UI/Sprites/Thumbnail/Avatar", avatars);
    RegisterHeadshots("Hybrid/UI/Sprites/Thumbnail/NPC", rivals);
}

/// The "_Mask" picture is the one that stands in a card's window.
void RegisterCardArt(const std::string& name, const Sprite& whole, const Sprite& onCard) {
    const std::string path = "Hybrid/UI/Sprites/CharaItem/" + name;
    Resources<Sprite>::Register(path, whole);
    Resources<Sprite>::Register(path + "_Mask", onCard);
}

}  // namespace

void RegisterPortraits() {
    for (const Look& look : SkinLooks())
        Resources<Sprite>::Register("BuildIn/Sprites/Skin/" + look.name, Waving(look, 0.03f));
    for (const Look& look : CharacterLooks()) RegisterCardArt(look.name, Waving(look, 0.04f), Waving(look, 0.01f));
    for (const Ball& ball : Balls()) {
        const auto model = [&ball](Object& root) { root.Add<MeshRenderer>(ball.GetMesh(), ball.material); };
        // The card's window gets the same picture as the whole item.
        const Sprite picture = Picture(model, {.viewAngles = {18, 235, 0}, .margin = 0.1f});
        RegisterCardArt(ball.name, picture, picture);
    }
    RegisterAvatarsAndRivals();
}

}  // namespace brisquel
