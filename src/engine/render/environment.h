#pragma once

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/listed_component.h"

namespace brisquel {

/// One key light over an ambient light. A white surface in full light shows `sun` + `ambient`.
struct Lighting {
    /// Towards the sun.
    Vec3 direction{-0.5f, 0.8f, -0.35f};
    Color sun{0.30f, 0.20f, 0.04f};
    /// From above: the colour of a shadow on snow.
    Color ambient{0.73f, 0.83f, 0.97f};
    /// From below.
    Color bounce{0.60f, 0.69f, 0.88f};
};

/// A gradient with what floats in it. Without a sea it goes on below the horizon, mirrored.
struct SkyDef {
    Color zenith = Color::Hex(0x3FA9FF);
    /// The colour of the fog too.
    Color horizon = Color::Hex(0xD6F1FF);
    // The alpha of each is its strength.
    Color clouds{1, 1, 1, 0};
    Color stars{1, 1, 1, 0};
    Color aurora{1, 1, 1, 0};
    Lighting lighting;
    /// Distances from the camera.
    float fogStart = 45;
    float fogEnd = 190;
};

/// The scene's sky, light and fog. The last one enabled counts; without any, a clear day does.
class Sky : public ListedComponent<Sky> {
public:
    explicit Sky(const SkyDef& def = {}) : def(def) {}

    static SkyDef Current() { return AllLive().empty() ? SkyDef() : AllLive().back()->def; }

    SkyDef def;
};

struct SeaDef {
    Color deep = Color::Hex(0x1C86E8);
    Color shallow = Color::Hex(0x38B6F5);
    /// The net of bright lines that drifts over it; the alpha is its strength.
    Color crest = Color::Hex(0xC8F4FF, 0.5f);
    /// The width of one mesh of that net.
    float cellSize = 5;
    /// Units a second.
    float speed = 0.6f;
    /// From 0 to 1: how far it shines by itself, whatever the sky's light.
    float glow = 0;
};

/// An endless moving surface at its object's height. The last one enabled counts.
class Sea : public ListedComponent<Sea> {
public:
    explicit Sea(const SeaDef& def = {}) : def(def) {}

    /// May be null.
    static const Sea* Current() { return AllLive().empty() ? nullptr : AllLive().back(); }

    SeaDef def;
};

}  // namespace brisquel
