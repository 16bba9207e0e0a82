#pragma once

namespace brisquel {

// What the parts of the hybrid home tell one another through the `Broker`.

/// A tab. Publishing one switches to it, even while its footer button is locked.
enum class MainScreenType { Home, Shop, Upgrade, Mission };

/// Asks that tab to redraw. The header redraws on every one, and `Common` means the header alone.
enum class RefreshType { Home, Shop, Upgrade, Mission, Common };

enum class MainScreenEventType { StartGame, ReceiveMissionReward, PlayGacha };

}  // namespace brisquel
