#pragma once

namespace brisquel {

/// Shields have no rules of their own: their count and damage are kept by `HybridPlayerService`.
class ShieldService {};

}  // namespace brisquel
