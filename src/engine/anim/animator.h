#pragma once

#include <array>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/clip.h"
#include "engine/scene/listed_component.h"

namespace brisquel {

/// Plays named clips on the objects below it, on a base layer and an upper-body layer. It takes the joints' rest pose
/// when it first poses them. An unknown state name is ignored.
class Animator : public ListedComponent<Animator> {
public:
    static constexpr int BaseLayer = 0;
    static constexpr int UpperLayer = 1;

    /// `clips` must outlive the animator.
    explicit Animator(const ClipSet& clips);

    /// Plays on the layer that has the state, unless it is already the current state there.
    void Play(std::string_view state);
    /// Jumps to that point of the state, whatever is playing, and shows it at once.
    void Play(std::string_view state, int layer, float normalizedTime);
    void CrossFade(std::string_view state, float seconds);

    bool HasState(std::string_view state) const { return FindClip(state) != nullptr; }
    /// Empty while the layer has none.
    std::string_view CurrentState(int layer = BaseLayer) const;
    /// Passes played of the current state; goes on rising past 1.
    float NormalizedTime(int layer = BaseLayer) const { return _layers.at(layer).time; }

    void SetLayerWeight(int layer, float weight) { _layers.at(layer).weight = Clamp01(weight); }
    void SetSpeed(float speed) { _speed = speed; }
    void SetFloat(std::string_view parameter, float value) { _parameters[std::string(parameter)] = value; }
    void SetApplyRootMotion(bool applies) { _appliesRootMotion = applies; }
    /// Ignores the time scale, as the interface does.
    void SetUnscaled(bool isUnscaled) { _isUnscaled = isUnscaled; }
    /// Receives the `Channel::Value` tracks of that name.
    void BindValue(std::string name, std::function<void(float)> set) {
        _valueSetters[std::move(name)] = std::move(set);
    }

    static void StepAll();

private:
    struct Pose {
        Vec3 offset;
        Quat turn;
        Vec3 scale{1};
    };

    struct Joint {
        std::string_view name;
        Ref<Object> object;
        Pose rest;
        Pose shown;
        /// What was shown when the running blend began.
        Pose blendStart;
    };

    struct Layer {
        const Clip* clip = nullptr;
        float time = 0;
        float weight = 0;
        /// Follows `weight`, so that the arms never snap.
        float shownWeight = 0;
    };

    void Awake() override { ShowPose(); }
    const Clip* FindClip(std::string_view state) const;
    void BindJoints();
    void Advance(float seconds);
    float SpeedOf(const Clip& clip) const;
    void ShowPose();
    void ShowValues(const Layer& layer) const;
    static float ClipTime(const Layer& layer);
    static Pose Sample(const Layer& layer, std::string_view joint, Pose pose);
    static Pose Mix(const Pose& from, const Pose& to, float amount);

    const ClipSet& _clips;
    std::array<Layer, 2> _layers;
    std::vector<Joint> _joints;
    std::map<std::string, float> _parameters;
    std::map<std::string, std::function<void(float)>> _valueSetters;
    float _speed = 1;
    float _blendSeconds = 0;
    float _blendElapsed = 0;
    bool _isBound = false;
    bool _appliesRootMotion = false;
    bool _isUnscaled = false;
};

}  // namespace brisquel
