/*
 * Each step moves every layer's time on, then builds each joint's pose afresh from the clips and
 * writes it to the objects. For a joint, the base layer is sampled first, the upper layer is laid
 * over it by weight, and a running blend mixes the result with the pose kept when it began. Both
 * layers share that one blend. Clips are held as pointers into the clip set, so its vectors must
 * stay as they are while an animator uses them.
 */
#include "engine/anim/animator.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace brisquel {

Animator::Animator(const ClipSet& clips) : _clips(clips) {
    // `at` throws for an empty set, so the base layer has a clip from here on; `ShowPose` and
    // `ShowValues` use it without a null check.
    _layers[BaseLayer] = {.clip = &clips.clips.at(0), .weight = 1, .shownWeight = 1};
}

void Animator::Play(std::string_view state) {
    CrossFade(state, _clips.blendSeconds);
}

void Animator::Play(std::string_view state, int layer, float normalizedTime) {
    const Clip* clip = FindClip(state);
    if (!clip || clip->layer != layer) return;
    _layers[layer].clip = clip;
    _layers[layer].time = normalizedTime;
    // With no blend time left, `ShowPose` takes the new pose unmixed. This also ends a blend begun
    // on the other layer.
    _blendSeconds = 0;
    ShowPose();
}

void Animator::CrossFade(std::string_view state, float seconds) {
    const Clip* clip = FindClip(state);
    if (!clip || _layers[clip->layer].clip == clip) return;
    _layers[clip->layer].clip = clip;
    _layers[clip->layer].time = 0;
    _blendSeconds = seconds;
    _blendElapsed = 0;
    // Starting from what is shown, not from the old clip, keeps a blend that interrupts another
    // from jumping.
    for (Joint& joint : _joints) joint.blendStart = joint.shown;
}

std::string_view Animator::CurrentState(int layer) const {
    const Clip* clip = _layers.at(layer).clip;
    return clip ? clip->name : std::string_view();
}

void Animator::StepAll() {
    // The loop walks its own copy, so a change to the live list during a step doesn't disturb it.
    for (Animator* animator : std::vector(AllLive())) {
        animator->Advance((animator->_isUnscaled ? Time::UnscaledDelta() : Time::Delta()) * animator->_speed);
        animator->ShowPose();
    }
}

const Clip* Animator::FindClip(std::string_view state) const {
    const auto found = std::ranges::find(_clips.clips, state, &Clip::name);
    return found == _clips.clips.end() ? nullptr : &*found;
}

void Animator::BindJoints() {
    for (const Clip& clip : _clips.clips) {
        for (const Track& track : clip.tracks) {
            // Value tracks name setters, not objects. A joint that several clips or channels use
            // is bound once, so its rest pose is read once.
            if (track.channel == Channel::Value || std::ranges::count(_joints, track.joint, &Joint::name) > 0) continue;
            Object* object = track.joint.empty() ? &GetObject() : GetObject().Find(track.joint);
            if (!object) continue;
            _joints.push_back(
                {track.joint, object, {object->LocalPosition(), object->LocalRotation(), object->LocalScale()}});
        }
    }
}

void Animator::Advance(float seconds) {
    _blendElapsed += seconds;
    // With a blend time of 0.2, a step of 0.05 seconds moves the weight by 0.25, so a full change
    // takes four steps. Zero blend time changes it at once.
    const float weightStep = _clips.blendSeconds > 0 ? seconds / _clips.blendSeconds : 1;
    for (Layer& layer : _layers) {
        // A negative speed makes the step negative; the absolute values keep the lower bound of
        // the clamp below the upper.
        layer.shownWeight += std::clamp(layer.weight - layer.shownWeight, -std::abs(weightStep), std::abs(weightStep));
        if (!layer.clip) continue;
        const float before = layer.time;
        layer.time += seconds * SpeedOf(*layer.clip) / layer.clip->seconds;
        if (!_appliesRootMotion) continue;
        // A looping clip counts its raw passes, so wrapping round loses no travel. One that holds
        // its end stops there: from 0.9 to 1.2 it moves the object by only 0.1 of its travel.
        const float passes = layer.clip->loops ? layer.time - before : Clamp01(layer.time) - Clamp01(before);
        GetObject().Translate(GetObject().Rotation() * layer.clip->travel * passes);
    }
}

float Animator::SpeedOf(const Clip& clip) const {
    const auto parameter = _parameters.find(clip.speedParameter);
    return parameter == _parameters.end() ? 1 : parameter->second;
}

void Animator::ShowPose() {
    if (!std::exchange(_isBound, true)) BindJoints();
    const Layer& upper = _layers[UpperLayer];
    for (Joint& joint : _joints) {
        Pose pose = Sample(_layers[BaseLayer], joint.name, {});
        // The upper layer is sampled on top of the base pose, so channels it has no track for keep
        // the base value.
        if (upper.clip && upper.shownWeight > 0) pose = Mix(pose, Sample(upper, joint.name, pose), upper.shownWeight);
        joint.shown = _blendElapsed < _blendSeconds ? Mix(joint.blendStart, pose, _blendElapsed / _blendSeconds) : pose;
        if (!joint.object) continue;
        joint.object->SetLocalPosition(joint.rest.offset + joint.shown.offset);
        // The rest turn applies first and the clip's turn after it, about the parent's axes.
        joint.object->SetLocalRotation(joint.shown.turn * joint.rest.turn);
        joint.object->SetLocalScale(joint.rest.scale * joint.shown.scale);
    }
    ShowValues(_layers[BaseLayer]);
}

void Animator::ShowValues(const Layer& layer) const {
    for (const Track& track : layer.clip->tracks) {
        if (track.channel != Channel::Value) continue;
        const auto setter = _valueSetters.find(track.joint);
        if (setter != _valueSetters.end()) setter->second(track.Sample(ClipTime(layer)).x);
    }
}

float Animator::ClipTime(const Layer& layer) {
    // Looping, 2.25 passes give 0.25; otherwise they give 1, the last pose.
    return layer.clip->loops ? glm::fract(layer.time) : Clamp01(layer.time);
}

Animator::Pose Animator::Sample(const Layer& layer, std::string_view joint, Pose pose) {
    for (const Track& track : layer.clip->tracks) {
        if (track.joint != joint) continue;
        const Vec3 value = track.Sample(ClipTime(layer));
        if (track.channel == Channel::Offset) pose.offset = value;
        if (track.channel == Channel::Turn) pose.turn = Euler(value);
        if (track.channel == Channel::Scale) pose.scale = value;
    }
    return pose;
}

Animator::Pose Animator::Mix(const Pose& from, const Pose& to, float amount) {
    return {glm::mix(from.offset, to.offset, amount), glm::slerp(from.turn, to.turn, amount),
            glm::mix(from.scale, to.scale, amount)};
}

}  // namespace brisquel
