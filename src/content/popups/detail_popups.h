#pragma once

namespace brisquel {

class LeaguePopup;
class Object;
class SelectPopup;
class ShieldPopup;

/// The hybrid home's three smaller popups, each hidden at first.
LeaguePopup& AddLeaguePopup(Object& layer);
SelectPopup& AddSelectPopup(Object& layer);
ShieldPopup& AddShieldPopup(Object& layer);

}  // namespace brisquel
