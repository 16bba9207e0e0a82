#pragma once

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace brisquel {

/// What a track moves. All are relative to the joint's rest pose, so one clip serves figures of any build.
enum class Channel {
    Offset,
    /// Euler angles.
    Turn,
    Scale,
    /// The x of each key goes to the setter that `Animator::BindValue` gave that name.
    Value,
};

struct Keyframe {
    /// From 0 to 1 over the clip.
    float time = 0;
    Vec3 value;
};

struct Track {
    /// The name of an object below the animator; empty for the animator's own.
    std::string joint;
    Channel channel = Channel::Turn;
    /// In order of time. A smooth curve runs through them, which never overshoots a key.
    std::vector<Keyframe> keys;

    Vec3 Sample(float time) const;
};

/// One named state of an animator.
struct Clip {
    std::string name;
    float seconds = 1;
    /// A clip that doesn't loop holds its last pose.
    bool loops = true;
    /// A clip of the upper layer overrides only the joints it has tracks for.
    int layer = 0;
    /// How far one pass carries the animator's object, while root motion is on.
    Vec3 travel;
    /// The animator parameter that scales the clip's speed, if any.
    std::string speedParameter;
    std::vector<Track> tracks;
};

/// The states of one kind of animator. The first clip plays from the start.
struct ClipSet {
    std::vector<Clip> clips;
    /// How long `Animator::Play` takes to blend from the pose shown before.
    float blendSeconds = 0;
};

}  // namespace brisquel
