/*
 * Sets interface objects in motion: entrances, pulses, pops on a changed text, and showers of
 * particles. Entrances and pops are components, because they must react to enabling or to new
 * text; a pulse is a bare endless tween. All three drive the local scale of the object they are
 * put on, so give each its own object, nested if need be, or they will fight over it.
 */
#include "content/kit/ui_motion.h"

#include "content/kit/ui_kit.h"
#include "engine/tween/tweens.h"
#include "engine/ui/ui_particles.h"
#include "framework/constants.h"
#include "framework/popup/opening.h"

namespace brisquel::Ui {
namespace {

using namespace Palette;

// Plays anew whenever the object is enabled, not just the first time.
class Entrance : public Component {
public:
    explicit Entrance(float delay) : _delay(delay) {}

private:
    void OnEnable() override {
        constexpr float Seconds = 0.35f;
        // Hidden from the start, so nothing shows during the delay. With a delay of 0.2 the object
        // is at full size after 0.55 seconds, having briefly overshot it.
        GetObject().SetLocalScale(0);
        _tween = Tweens::Scale(GetObject(), 1, Seconds).SetEase(Ease::OutBack).SetDelay(_delay).SetUnscaled();
        // Part of the show of the popup or panel that it is on.
        if (Opening* opening = Opening::Around(GetObject())) opening->Hold(_tween);
    }

    // Otherwise a tween cut short could still be running when the next enabling starts another.
    void OnDisable() override { _tween.Kill(); }

    float _delay;
    Tween _tween;
};

class ChangePop : public Component {
public:
    ChangePop(const Text& text, float scale) : _text(text), _scale(scale) {}

private:
    // Compares once a frame, so several changes within a frame make one pop, and setting the same
    // text again makes none.
    void LateUpdate() override {
        constexpr float Seconds = 0.25f;
        if (_text.GetText() == _shown) return;
        _shown = _text.GetText();
        // The old pop must end before the scale is set, or it would overwrite it.
        _tween.Kill();
        GetObject().SetLocalScale(_scale);
        _tween = Tweens::Scale(GetObject(), 1, Seconds).SetEase(Ease::OutBack);
    }

    /// On the same object.
    const Text& _text;
    float _scale;
    std::string _shown;
    Tween _tween;
};

/// Lets the particles go from just above the top edge.
Object& AddShower(Object& parent, std::string name, ParticleSettings settings) {
    Object& root = Node(parent, std::move(name));
    root.Add<UiParticles>();
    // A separate child, so that the turn aiming the particles downwards leaves the root upright.
    // At 30 above the edge, even the largest piece, 28 across, starts out of sight.
    Object& emitter = Node(root, "Emitter", RectDef::At(Anchor::Top, {0, 30}, {}));
    emitter.SetLocalEulerAngles({90, 0, 0});
    // Set here for both showers, over whatever the caller passed.
    settings.playsOnEnable = true;
    settings.shape = {.kind = ParticleShape::Box, .size = {GlobalParameter::ScreenSize.x, 0, 0}};
    emitter.Add<ParticleSystem>(std::move(settings));
    return root;
}

}  // namespace

Object& PopIn(Object& object, float delay) {
    object.Add<Entrance>(delay);
    return object;
}

Object& Pulse(Object& object, float scale) {
    constexpr float Seconds = 0.6f;
    // Swings between the scale the object has now and `scale`, 1.2 seconds there and back.
    Tweens::Scale(object, scale, Seconds).SetEase(Ease::InOutSine).SetLoops(LoopForever, LoopType::Yoyo).SetUnscaled();
    return object;
}

Text& PopOnChange(Text& text, float scale) {
    text.GetObject().Add<ChangePop>(text, scale);
    return text;
}

// 2.5 seconds at 22 a second make about 55 pieces on top of the opening burst of 40. Each lives
// for 4 seconds and fades at the end.
Object& Confetti(Object& parent, std::string name) {
    return AddShower(parent, std::move(name),
                     {.duration = 2.5f,
                      .rate = 22,
                      .bursts = {{0, 40}},
                      .lifetime = 4,
                      .speed = {160, 520},
                      .size = {16, 28},
                      .spin = {90, 360},
                      .colors = {Red, Gold, Green, Palette::Sky, Purple, White},
                      .colorOverLife = {White, White, White, White.WithAlpha(0)},
                      .look = ParticleLook::Confetti});
}

// 5 flakes a second living 9 seconds keep about 45 in the air. Prewarming has them spread over the
// screen from the first frame, instead of trickling in from the top.
Object& Snowfall(Object& parent, std::string name) {
    return AddShower(parent, std::move(name),
                     {.loops = true,
                      .prewarms = true,
                      .rate = 5,
                      .lifetime = 9,
                      .speed = {80, 160},
                      .size = {8, 20},
                      .acceleration = {3, 0, 0},
                      .colorOverLife = {White, White, White, White.WithAlpha(0)},
                      .look = ParticleLook::Ball});
}

}  // namespace brisquel::Ui
