#pragma once

namespace brisquel {

void RegisterSpecialOfferScene();

}  // namespace brisquel
