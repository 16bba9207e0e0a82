#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace brisquel {

class Button;
class Graphic;
class Text;

/// The full-screen animation that stands in for a rewarded video. It runs on unscaled time, and destroys its object
/// when it ends.
class HouseVideo : public Component {
public:
    static constexpr float Seconds = 3;

    /// Called once: with true at the video's end, with false when it is closed before that.
    void Play(std::function<void(bool isWatched)> ended);
    void Close() { End(false); }

private:
    friend struct HouseAdsBlueprint;

    void Update() override;
    void End(bool isWatched);

    Ref<Button> _closeVideoBtn;
    Ref<Text> _countDown;
    Ref<Graphic> _progress;
    std::function<void(bool)> _ended;
    float _elapsed = 0;
};

}  // namespace brisquel
