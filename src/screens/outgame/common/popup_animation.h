#pragma once

#include <functional>

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace brisquel {

/// Pops its object in and out by scale. A new pop replaces a running one, whose `onFinished` then never runs.
class PopupAnimation : public Component {
public:
    /// The popup's buttons take no tap until it has popped in.
    void Show(std::function<void()> onFinished = {});
    void Hide(std::function<void()> onFinished = {}) { Pop(1, 0, Ease::InQuart, std::move(onFinished)); }

private:
    void Pop(float from, float to, Ease ease, std::function<void()> onFinished);

    Tween _animation;
};

}  // namespace brisquel
