#pragma once

namespace brisquel {

/// The common popup, the settings of both modes, and the consent and terms popups.
void RegisterSystemPopups();

}  // namespace brisquel
