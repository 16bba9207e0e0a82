/*
 * Changes to the offer scene and passes the origin through the home service, since the load is
 * given only a scene name.
 */
#include "screens/outgame/common/special_offer_link.h"

#include "framework/constants.h"
#include "framework/hybrid_const.h"
#include "framework/kd_audio_manager.h"
#include "framework/service.h"

namespace brisquel {

void OpenSpecialOffer(OpenSpecialOfferFromType from) {
    GAM::I()->PlaySE(HybridSeName::Tap);
    // Stored before the load, so that it is in place whenever the new scene reads it.
    Service::Home()->OpenSpecialOfferFromType = from;
    Scenes::Load(GlobalSceneName::SpecialOffer);
}

}  // namespace brisquel
