#pragma once

#include <string>

#include "engine/render/particle_system.h"
#include "engine/ui/text.h"

/// What keeps a screen alive. All of it only decorates: no presenter needs to know of it.
namespace brisquel::Ui {

/// Springs up from nothing, `delay` seconds after each time that it is shown. On a popup or panel (`Opening`), it is
/// part of that one's show.
Object& PopIn(Object& object, float delay = 0);
/// Swells and shrinks for ever, to draw the eye.
Object& Pulse(Object& object, float scale = 1.05f);
/// Jumps to that scale and settles again, whenever its words change.
Text& PopOnChange(Text& text, float scale = 1.3f);
/// Paper that rains over all of `parent` for a while, whenever it is shown.
Object& Confetti(Object& parent, std::string name = "Confetti");
/// Flakes that drift down over all of `parent`.
Object& Snowfall(Object& parent, std::string name = "Snowfall");

}  // namespace brisquel::Ui
