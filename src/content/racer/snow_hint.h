#pragma once

namespace brisquel {

class InGameManager;
class Object;

/// In the first stages, tells a player who is stuck on a gimmick without snow what to do about it.
void AddSnowHint(Object& parent, const InGameManager& race);

}  // namespace brisquel
