#include "engine/render/backdrop_pass.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace brisquel {
namespace {

constexpr int PatternSize = 256;
/// Along each side of the pattern.
constexpr int NetCells = 6;
/// The shaders' clock starts again after this many seconds, before a float gets too coarse for it.
constexpr double ClockPeriod = 3600;

/// A fixed random point of the unit square for each cell of a grid that repeats after `period` cells.
Vec2 Scatter(Pixels cell, int period) {
    const Pixels wrapped = (cell + period) % period;
    RandomStream random((period * PatternSize + wrapped.y) * PatternSize + wrapped.x);
    return {random.Value(), random.Value()};
}

/// Smooth noise from 0 to 1, with `period` bumps along each side of the unit square.
float Noise(Vec2 point, int period) {
    const Vec2 scaled = point * static_cast<float>(period);
    const Vec2 share = glm::smoothstep(0.0f, 1.0f, glm::fract(scaled));
    const auto corner = [&](int x, int y) { return Scatter(Pixels(scaled) + Pixels(x, y), period).x; };
    return glm::mix(glm::mix(corner(0, 0), corner(1, 0), share.x), glm::mix(corner(0, 1), corner(1, 1), share.x),
                    share.y);
}

/// 1 on the borders between scattered cells, falling to 0 inside them; the cells' corners are rounded.
float Net(Vec2 point) {
    constexpr float Sharpness = 9;
    const Vec2 scaled = point * static_cast<float>(NetCells);
    float sum = 0;
    float strongest = 0;
    for (int i = 0; i < 9; ++i) {
        const Pixels cell = Pixels(scaled) + Pixels(i % 3 - 1, i / 3 - 1);
        const Vec2 center = Vec2(cell) + 0.15f + 0.7f * Scatter(cell, NetCells);
        const float pull = std::exp(-Sharpness * glm::distance(scaled, center));
        sum += pull;
        strongest = std::max(strongest, pull);
    }
    return 1.5f * (1 - strongest / sum);
}

/// Repeats without a seam. Red is the net of wave crests, green broad swells, blue puffy clouds.
Bitmap PaintPattern() {
    Bitmap pattern{Pixels(PatternSize)};
    for (int y = 0; y < PatternSize; ++y) {
        for (int x = 0; x < PatternSize; ++x) {
            const Vec2 point = Vec2(x, y) / static_cast<float>(PatternSize);
            const float clouds = 0.6f * Noise(point, 5) + 0.28f * Noise(point, 13) + 0.12f * Noise(point, 29);
            pattern.At(x, y) = Bitmap::Pixel::From({Net(point), Noise(point, 4), clouds});
        }
    }
    return pattern;
}

float Clock() {
    return static_cast<float>(std::fmod(Time::Now(), ClockPeriod));
}

}  // namespace

BackdropPass::BackdropPass()
    : _pattern(Texture::FromPainter(Pixels(PatternSize), PaintPattern, {.repeats = true, .hasMipmaps = true})) {}

void BackdropPass::DrawSea(const Sea& sea, const SkyDef& sky, const Viewpoint& viewpoint) {
    const SeaDef& def = sea.def;
    const Color light = Mix(sky.lighting.ambient + sky.lighting.sun, Color(), def.glow).WithAlpha(1);
    const float patternWidth = def.cellSize * NetCells;
    _pattern->Bind();
    _sea.Use();
    ApplyView(_sea, viewpoint, sky);
    _sea.Set("uHeight", sea.GetObject().Position().y);
    _sea.Set("uPatternWidth", patternWidth);
    _sea.Set("uDrift", Clock() * def.speed / patternWidth);
    _sea.Set("uDeep", def.deep * light);
    _sea.Set("uShallow", def.shallow * light);
    _sea.Set("uCrest", def.crest * light);
    gl::DrawSquare();
}

void BackdropPass::DrawSky(const SkyDef& sky, const Viewpoint& viewpoint, bool isOverSea) {
    gl::Program& program = sky.stars.a > 0 || sky.aurora.a > 0 ? _starrySky : _sky;
    const Vec3 halfExtent(1 / viewpoint.Projection()[0][0], 1 / viewpoint.Projection()[1][1], 1);
    _pattern->Bind();
    program.Use();
    program.Set("uScreenToRay", Compose({}, viewpoint.Rotation(), halfExtent));
    program.Set("uMirroring", isOverSea ? 0.0f : 1.0f);
    program.Set("uTime", Clock());
    program.Set("uZenith", sky.zenith);
    program.Set("uHorizon", sky.horizon);
    program.Set("uClouds", sky.clouds);
    program.Set("uStars", sky.stars);
    program.Set("uAurora", sky.aurora);
    gl::DrawSquare();
}

void ApplyView(gl::Program& program, const Viewpoint& viewpoint, const SkyDef& sky) {
    program.Set("uViewProjection", viewpoint.Matrix());
    program.Set("uEye", viewpoint.Position());
    program.Set("uFogColor", sky.horizon);
    program.Set("uFogRange", Vec2(sky.fogStart, sky.fogEnd));
}

}  // namespace brisquel
