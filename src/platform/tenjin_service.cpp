/*
 * Keeps the app's start count in the preferences and sends chosen stage clears to the attribution
 * SDK.
 */
#include "platform/tenjin_service.h"

#include "data/db_model.h"
#include "engine/io/tagged_file.h"
#include "framework/constants.h"
#include "framework/service.h"
#include "sdk/attribution_sdk.h"
#include "sdk/sdks.h"
#include "services/parameter_service.h"

namespace brisquel {

void TenjinService::Init() {
    // A missing count reads as 0, so the first start stores 1.
    SetAppStartCount(AppStartCount() + 1);
    Sdks::I().attribution->Connect(GlobalWord::TENJIN_API_KEY);
    Sdks::I().attribution->SubscribeAdImpressions();
}

void TenjinService::SendTenjinClearEvent(int orderId) {
    const float interval = Service::Param()->GetParam("interval_tenjin_clear_event");
    const bool isListed = std::ranges::count(GD::M().Game.TenjinEvent.Values(), orderId, &TenjinEventDTO::OrderId) > 0;
    // With an interval of 10, stage 20 is reported, but 25 only if the table lists it. An interval
    // of 0 makes fmod return NaN, which equals nothing, so only listed stages remain.
    if (isListed || std::fmod(static_cast<float>(orderId), interval) == 0) {
        Sdks::I().attribution->SendEvent("Stage_Clear_" + std::to_string(orderId));
    }
}

int TenjinService::AppStartCount() const {
    return static_cast<int>(TaggedFile::Preferences().GetInt(GlobalWord::TENJIN_APP_START_COUNT_KEY).value_or(0));
}

void TenjinService::SetAppStartCount(int count) {
    TaggedFile::Preferences().Set(GlobalWord::TENJIN_APP_START_COUNT_KEY, std::int64_t{count});
}

}  // namespace brisquel
