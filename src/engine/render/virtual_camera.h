#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/listed_component.h"

namespace brisquel {

/// A point of view that a `CameraRig` can take: its object's place, which it moves to follow and watch its targets.
class VirtualCamera : public ListedComponent<VirtualCamera> {
public:
    /// Null leaves the camera where it is.
    Ref<Object> follow;
    /// Null leaves the camera turned as it is.
    Ref<Object> lookAt;
    /// Both along the world's axes, so the view does not swing when a target turns.
    Vec3 followOffset;
    Vec3 aimOffset;
    /// The highest shows; among equals, the last activated.
    int priority = 0;
    /// How many seconds the camera trails behind its targets.
    float damping = 0.12f;
    /// How long the view takes to come here from another virtual camera; 0 cuts.
    float blendSeconds = 1;
    float fieldOfView = 60;

protected:
    void OnDisable() override;

private:
    friend class CameraRig;

    /// Trails a moving point by a distance that depends on its speed only, however uneven the frames are.
    class Trailer {
    public:
        Vec3 Step(Vec3 target, float damping);
        /// The next step starts on the target.
        void Reset() { _lastTarget.reset(); }

    private:
        std::optional<Vec3> _lastTarget;
        Vec3 _lag;
    };

    void Step();

    Trailer _position;
    Trailer _aim;
};

/// Put beside a `Camera`: moves it to the virtual camera that shows, and leaves it alone while there is none.
class CameraRig : public ListedComponent<CameraRig> {
public:
    /// Moves every virtual camera, and then the rigs. Driven by `Engine`.
    static void StepAll();

private:
    struct Shot {
        Vec3 position;
        Quat rotation;
        float fieldOfView = 0;
    };

    static Shot ShotOf(const VirtualCamera& camera);
    void Step();
    void SwitchTo(VirtualCamera& camera);
    void Show(const Shot& shot);

    Ref<VirtualCamera> _showing;
    /// While it is live, the blend starts from where it is now.
    Ref<VirtualCamera> _leaving;
    std::optional<Shot> _shown;
    Shot _from;
    float _blendSeconds = 0;
    float _blendTime = 0;
};

}  // namespace brisquel
