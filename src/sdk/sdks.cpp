/*
 * Keeps a pointer to the living `Sdks`, set before a derived constructor fills the members. `I`
 * dereferences it unchecked, so call it only while one exists.
 */
#include "sdk/sdks.h"

#include "sdk/ads_sdk.h"
#include "sdk/analytics_sdk.h"
#include "sdk/app_platform_sdk.h"
#include "sdk/attribution_sdk.h"
#include "sdk/device_sdk.h"
#include "sdk/haptics_sdk.h"
#include "sdk/notification_sdk.h"
#include "sdk/store_sdk.h"

namespace brisquel {
namespace {

Sdks* current = nullptr;

}  // namespace

Sdks::Sdks() {
    current = this;
}

Sdks::~Sdks() {
    current = nullptr;
}

Sdks& Sdks::I() {
    return *current;
}

}  // namespace brisquel
