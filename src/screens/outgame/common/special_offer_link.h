#pragma once

#include "services/home_service.h"

namespace brisquel {

/// What every button that leads to the special offer does: the tap sound, a note of where it was, and the scene's load.
void OpenSpecialOffer(OpenSpecialOfferFromType from);

}  // namespace brisquel
