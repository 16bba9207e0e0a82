#pragma once

#include "framework/constants.h"
#include "platform/common_native_plugin.h"

// What the two links do, in the settings and in the terms popup alike.
namespace brisquel {

inline void OnClickTermsOfUse() {
    CommonNativePlugin::OpenURL(GlobalWord::TermsURL);
}

inline void OnClickPrivacyPolicy() {
    CommonNativePlugin::OpenURL(GlobalWord::PrivacyPolicyURL);
}

}  // namespace brisquel
