#pragma once

namespace brisquel {

/// The sprites that picture a model: skin thumbnails, card art, avatars and rivals.
void RegisterPortraits();

}  // namespace brisquel
