#pragma once

#include "engine/render/environment.h"

/// What a course can hang in, and over.
namespace brisquel {

namespace Skies {
SkyDef Day();
SkyDef Evening();
SkyDef Night();
SkyDef BlueNight();
SkyDef Green();
SkyDef Aurora();
}  // namespace Skies

namespace Seas {
SeaDef Blue();
SeaDef Green();
SeaDef Dusk();
SeaDef Magma();
}  // namespace Seas

}  // namespace brisquel
