#pragma once

#include <utility>

namespace brisquel {

/// Runs an action when its scope is left. In a task, that includes being cancelled; what the action touches may then
/// be gone already, so it holds `Ref`s.
template <class Action>
class ScopeExit {
public:
    explicit ScopeExit(Action action) : _action(std::move(action)) {}
    ScopeExit(const ScopeExit&) = delete;
    ~ScopeExit() { _action(); }

private:
    Action _action;
};

}  // namespace brisquel
