#pragma once

namespace brisquel {

class AfterRaceSequence;
class HomeScreenView;
class Object;

/// With its three panels, which are hidden until it shows them.
AfterRaceSequence& AddAfterRaceSequence(Object& overlay, HomeScreenView& view);

}  // namespace brisquel
