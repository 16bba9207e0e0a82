#pragma once

namespace brisquel {

class Object;
class RankingPopup;

/// Hidden at first.
RankingPopup& AddRankingPopup(Object& layer);

}  // namespace brisquel
