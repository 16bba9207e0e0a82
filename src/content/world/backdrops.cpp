/*
 * Describes the skies and seas that a scene can be given, as plain values for the Sky and Sea
 * components. A call returns a fresh description, so a caller may change its copy without touching
 * the others. Fields that are left out keep the defaults of their types, so a change to those
 * defaults shows here too. The three dark skies share one set of lights.
 */
#include "content/world/backdrops.h"

#include "content/kit/palette.h"

namespace brisquel {
namespace {

/// Still bright enough to tell the lanes' colours apart.
Lighting Moonlight() {
    // The direction is close to unit length: 0.2025 + 0.64 + 0.16 = 1.0025.
    return {.direction = {0.45f, 0.8f, -0.4f},
            .sun = {0.28f, 0.26f, 0.16f},
            .ambient = {0.58f, 0.66f, 0.88f},
            .bounce = {0.42f, 0.47f, 0.72f}};
}

}  // namespace

// Sets no lighting, so the day is lit by the defaults of SkyDef.
SkyDef Skies::Day() {
    return {.zenith = Palette::Sky, .horizon = Palette::Haze, .clouds = Palette::White.WithAlpha(0.7f)};
}

SkyDef Skies::Evening() {
    return {.zenith = Color::Hex(0xE86A9A),
            .horizon = Color::Hex(0xFFD29A),
            .clouds = Color::Hex(0xFFDCC2, 0.65f),
            .lighting = {.direction = {-0.7f, 0.65f, -0.3f},
                         .sun = {0.38f, 0.28f, 0.02f},
                         .ambient = {0.80f, 0.75f, 0.90f},
                         .bounce = {0.72f, 0.60f, 0.76f}}};
}

SkyDef Skies::Night() {
    return {.zenith = Color::Hex(0x1A1450),
            .horizon = Color::Hex(0x5B4BAE),
            .clouds = Color::Hex(0x7468C4, 0.2f),
            .stars = Color::Hex(0xFFF4C8),
            .lighting = Moonlight()};
}

SkyDef Skies::BlueNight() {
    return {.zenith = Color::Hex(0x0A2470),
            .horizon = Color::Hex(0x3580DB),
            .clouds = Color::Hex(0x5FA0EC, 0.2f),
            .stars = Palette::White,
            .lighting = Moonlight()};
}

SkyDef Skies::Green() {
    // The light's direction is left at its default; just the three colours are tinted.
    return {
        .zenith = Color::Hex(0x1FC2A0),
        .horizon = Color::Hex(0xDDFBD8),
        .clouds = Color::Hex(0xF6FFEF, 0.65f),
        .lighting = {.sun = {0.32f, 0.17f, 0.06f}, .ambient = {0.71f, 0.86f, 0.93f}, .bounce = {0.56f, 0.74f, 0.80f}}};
}

SkyDef Skies::Aurora() {
    // A copy, so the greener ambient stays out of the other two night skies.
    Lighting lighting = Moonlight();
    lighting.ambient = {0.56f, 0.72f, 0.86f};
    return {.zenith = Color::Hex(0x0B1A4A),
            .horizon = Color::Hex(0x236A8F),
            .stars = Palette::White,
            .aurora = Color::Hex(0x30FFB0, 0.9f),
            .lighting = lighting};
}

SeaDef Seas::Blue() {
    // Towards turquoise, to keep clear of the player's blue.
    return {.deep = Color::Hex(0x1FB0EE), .shallow = Color::Hex(0x4FD6F7), .crest = Color::Hex(0xDDFAFF, 0.45f)};
}

SeaDef Seas::Green() {
    return {.deep = Color::Hex(0x0BA58F), .shallow = Color::Hex(0x36DDB0), .crest = Color::Hex(0xD8FFEA, 0.5f)};
}

SeaDef Seas::Dusk() {
    return {.deep = Color::Hex(0x8A6BE8), .shallow = Color::Hex(0xD08CEB), .crest = Color::Hex(0xFFE2C0, 0.6f)};
}

// The one sea here that sets its own cell size, speed and glow. Its crests are almost opaque, at
// 0.95 against 0.45 to 0.6 in the others.
SeaDef Seas::Magma() {
    return {.deep = Color::Hex(0x9E1414),
            .shallow = Color::Hex(0xFF5A14),
            .crest = Color::Hex(0xFFD23F, 0.95f),
            .cellSize = 6,
            .speed = 0.25f,
            .glow = 1};
}

}  // namespace brisquel
