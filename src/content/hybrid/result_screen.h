#pragma once

namespace brisquel {

class HybridResultPanel;
class Object;

/// The result screen of a hybrid race, hidden.
HybridResultPanel& AddResultScreen(Object& canvas);
/// The template of its reward cells.
void RegisterRewardCell();

}  // namespace brisquel
