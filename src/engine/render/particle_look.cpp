/*
 * Paints the built-in particle pictures in code and turns live particles into quads that face the
 * viewpoint. The material takes a picture from a cache that is filled on first use, or the texture
 * from the settings. For the geometry, each particle in view gets two axes in the picture plane,
 * which are turned into world space and spanned around its centre.
 */
#include "engine/render/particle_look.h"

#include "engine/render/texture.h"
#include "engine/scene/object.h"

namespace brisquel {
namespace {

constexpr int PictureSize = 64;
constexpr float StreakLength = 5;
constexpr float FlutterRate = 9;

/// 1 inside a shape and 0 outside, given the distance from its edge, with a pixel or two in between.
float Coverage(float distanceInside) {
    // A pixel is 2 / 64 wide in these units, so full coverage comes at 3 / 64, one and a half
    // pixels inside the edge.
    return Clamp01(distanceInside * PictureSize / 3);
}

/// `point` runs from -1 to 1, from the top left.
Color Shade(ParticleLook look, Vec2 point) {
    const float radius = glm::length(point);
    const Vec2 away = glm::abs(point);
    switch (look) {
        case ParticleLook::Ball: {
            // The shade grows away from a point up and left of the centre, which makes the ball
            // look lit from there.
            const float shade = glm::smoothstep(0.5f, 1.5f, glm::distance(point, Vec2(-0.3f, -0.4f)));
            return Mix(Color(), Color{0.68f, 0.79f, 0.95f}, shade).WithAlpha(Coverage(0.95f - radius));
        }
        case ParticleLook::Star:
            // The exponent below 1 bends the sides inward: the edge lies at about 0.93 along an
            // axis, but only at (0.29, 0.29) on the diagonal. That makes four points.
            return Color().WithAlpha(Coverage(0.96f - std::pow(away.x, 0.6f) - std::pow(away.y, 0.6f)));
        case ParticleLook::Confetti: return Color().WithAlpha(Coverage(std::min(0.9f - away.x, 0.55f - away.y)));
        case ParticleLook::SoftDisc:
        case ParticleLook::Streak: break;
    }
    // A streak has the same round picture; its long quad stretches it.
    return Color().WithAlpha(1 - glm::smoothstep(0.3f, 0.97f, radius));
}

Bitmap Paint(ParticleLook look) {
    Bitmap picture{Pixels(PictureSize)};
    for (int y = 0; y < PictureSize; ++y) {
        for (int x = 0; x < PictureSize; ++x) {
            // Samples pixel centres: x = 0 gives -0.984 and x = 63 gives 0.984.
            picture.At(x, y) = Bitmap::Pixel::From(Shade(look, (Vec2(x, y) + 0.5f) * (2.0f / PictureSize) - 1.0f));
        }
    }
    return picture;
}

TexturePtr PictureOf(ParticleLook look) {
    static std::map<ParticleLook, TexturePtr> pictures;
    // Inserts null for a new look, which is then painted once and kept in the static map.
    TexturePtr& picture = pictures[look];
    if (!picture)
        picture = Texture::FromPainter(Pixels(PictureSize), [look] { return Paint(look); }, {.hasMipmaps = true});
    return picture;
}

/// The quad's two axes on the screen, for a particle of size 1.
std::pair<Vec2, Vec2> Axes(ParticleLook look, const Particle& particle, Vec2 screenVelocity) {
    if (look == ParticleLook::Streak) {
        const Vec2 along = Normalized(screenVelocity);
        // Ten times as long as it is wide, and laid along the motion seen on the screen.
        return {along * StreakLength, Vec2(-along.y, along.x) * 0.5f};
    }
    const float angle = glm::radians(particle.angle);
    const Vec2 right(std::cos(angle), std::sin(angle));
    // The height swings between 1 and -1, so the piece seems to tumble; `spin` shifts the phase.
    const float height = look == ParticleLook::Confetti ? std::cos(particle.age * FlutterRate + particle.spin) : 1;
    return {right, Vec2(-right.y, right.x) * height};
}

void AppendQuad(MeshData& mesh, Vec3 center, Vec3 right, Vec3 up, Color color) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
        // The axes are full side lengths, so each corner lies half of both from the centre. The v
        // coordinate runs downward, hence the opposite sign for `up`.
        mesh.vertices.push_back(
            {.position = center + right * (uv.x - 0.5f) + up * (0.5f - uv.y), .uv = uv, .color = color});
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) mesh.indices.push_back(base + corner);
}

}  // namespace

Material ParticleMaterial(const ParticleSettings& settings) {
    // The settings' texture replaces only the picture; `look` still shapes the quad.
    return {.texture = settings.texture ? settings.texture : PictureOf(settings.look),
            .isLit = false,
            .blend = settings.isAdditive ? Blend::Additive : Blend::Transparent,
            .isTwoSided = true};
}

void AppendBillboards(const ParticleSystem& system, const Viewpoint& viewpoint, MeshData& mesh) {
    const ParticleSettings& settings = system.Settings();
    // Particles in world space need no transform; the others follow their object.
    const Mat4 toWorld = settings.isWorldSpace ? Mat4() : system.GetObject().WorldMatrix();
    // Taken from the x axis alone, so an uneven scale sizes particles by its x part.
    const float scale = glm::length(toWorld[0]);
    const glm::mat3 fromScreen = glm::mat3_cast(viewpoint.Rotation());
    // For a rotation the transpose is the inverse.
    const glm::mat3 toScreen = glm::transpose(fromScreen) * glm::mat3(toWorld);

    for (const Particle& particle : system.Particles()) {
        const Vec3 center = toWorld * Vec4(particle.position, 1);
        const float size = system.SizeOf(particle) * scale;
        if (!viewpoint.Sees({center - size, center + size})) continue;
        const auto [right, up] = Axes(settings.look, particle, toScreen * particle.velocity);
        AppendQuad(mesh, center, fromScreen * Vec3(right * size, 0), fromScreen * Vec3(up * size, 0),
                   system.ColorOf(particle));
    }
}

}  // namespace brisquel
