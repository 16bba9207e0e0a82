#pragma once

namespace brisquel {

class Object;
class ParticleSystem;
struct RectDef;

/// The templates that `ParticleCanvasManager` makes its effects from.
void RegisterUiEffects();

/// That manager and `FrontCanvas`, each on a canvas of its own.
void AddEffectLayers(Object& scene);

/// A burst of stars and confetti from the middle of `rect`, drawn in its place among the children of `parent`.
ParticleSystem& AddFlash(Object& parent, const RectDef& rect);

/// Specks of light that drift up all over `parent`.
Object& AddLightMotes(Object& parent);

}  // namespace brisquel
