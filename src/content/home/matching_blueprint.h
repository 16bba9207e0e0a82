#pragma once

namespace brisquel {

class MatchingPanel;
class Object;

/// The racers' card, and the pictures of the gardens.
void RegisterMatchingTemplates();
/// Hidden until a race starts.
MatchingPanel& AddMatchingPanel(Object& overlay);

}  // namespace brisquel
