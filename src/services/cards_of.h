#pragma once

#include <type_traits>

#include "framework/service.h"
#include "services/chara_service.h"
#include "services/item_service.h"

namespace brisquel {

/// The character or the item service, for code that is written once for both kinds.
template <class Kind>
CardService<Kind>& CardsOf() {
    if constexpr (std::is_same_v<Kind, CharaKind>) {
        return *Service::Chara();
    } else {
        return *Service::Item();
    }
}

}  // namespace brisquel
