#pragma once

namespace brisquel {

class Object;

/// The drawn card and its placeholder.
void RegisterGachaTemplates();
/// `GachaManager`, with its hidden panel.
void AddGachaOpening(Object& overlay);

}  // namespace brisquel
