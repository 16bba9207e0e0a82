#pragma once

namespace brisquel {

class InGameManager;
class Object;

/// A hand that shows how to steer, from the start of the race until the player first does.
void AddDragHint(Object& parent, const InGameManager& race);

}  // namespace brisquel
