/*
 * Leaves a fading band behind a moving object. Each frame `LateUpdate` drops expired joints from
 * the front of the queue and, while drawing, `Extend` adds one at the back. `AppendGeometry` turns
 * the joints into rows of vertices, one vertex for each rail, and joins neighbouring rows with
 * triangles. Joints marked as a start separate strokes, so no band spans a pause or a leap.
 */
#include "engine/render/ribbon.h"

#include "engine/core/time.h"
#include "engine/render/viewpoint.h"
#include "engine/scene/object.h"

namespace brisquel {
namespace {

/// Further than anything runs in one frame.
constexpr float LeapDistance = 4;

/// Fills the gap between the last two rows of vertices.
void JoinRows(MeshData& mesh, std::size_t rowLength) {
    // Both rows must already be the last in the mesh. With three rails and nine vertices, `start`
    // is 3 and the first gap gets the triangles 3, 6, 4 and 4, 6, 7.
    const auto width = static_cast<std::uint32_t>(rowLength);
    const auto start = static_cast<std::uint32_t>(mesh.vertices.size()) - 2 * width;
    for (std::uint32_t i = start; i + 1 < start + width; ++i) {
        mesh.indices.insert(mesh.indices.end(), {i, i + width, i + 1, i + 1, i + width, i + width + 1});
    }
}

}  // namespace

void Ribbon::OnDisable() {
    ListedComponent::OnDisable();
    _joints.clear();
}

void Ribbon::LateUpdate() {
    while (!_joints.empty() && Time::Now() - _joints.front().time >= _def.lifetime) _joints.pop_front();
    if (_isDrawing) Extend();
    // Remembered so that the first joint after a pause begins a new stroke.
    _wasDrawing = _isDrawing;
}

void Ribbon::Extend() {
    const Vec3 position = GetObject().Position();
    const std::size_t count = _joints.size();
    const bool isStart = !_wasDrawing || count == 0 || glm::distance(_joints.back().position, position) > LeapDistance;
    // The last joint travels with the object until it is a full step from the one before.
    if (!isStart && IsJoined(count - 1) &&
        glm::distance(_joints[count - 2].position, _joints.back().position) < _def.spacing) {
        // With a spacing of 0.5 and the object at 0, 0.2, 0.4, 0.6 and 0.8, the joints at 0.2 and
        // 0.4 are replaced, while 0.6 stays and 0.8 follows it.
        _joints.pop_back();
    }
    _joints.push_back({position, _def.width, Time::Now(), isStart});
}

void Ribbon::AppendGeometry(const Viewpoint& viewpoint, MeshData& mesh) const {
    bool hasRow = false;
    for (std::size_t i = 1; i < _joints.size(); ++i) {
        const Joint& joint = _joints[i];
        // Large enough for the box around this joint to hold the whole piece back to the previous
        // one.
        const float reach = joint.width + glm::distance(joint.position, _joints[i - 1].position);
        if (!IsJoined(i) || !viewpoint.Sees({joint.position - reach, joint.position + reach})) {
            hasRow = false;
            continue;
        }
        // Neighbouring pieces share a row. After a gap or an unseen piece, the earlier row has to
        // be added first, or `JoinRows` would bridge the gap.
        if (!std::exchange(hasRow, true)) AppendRow(i - 1, viewpoint, mesh);
        AppendRow(i, viewpoint, mesh);
        JoinRows(mesh, _def.rails.size());
    }
}

void Ribbon::AppendRow(std::size_t index, const Viewpoint& viewpoint, MeshData& mesh) const {
    const Joint& joint = _joints[index];
    // The direction runs between both neighbours, which smooths bends; at the end of a stroke the
    // joint stands in for the missing one.
    const Vec3 behind = _joints[IsJoined(index) ? index - 1 : index].position;
    const Vec3 ahead = _joints[IsJoined(index + 1) ? index + 1 : index].position;
    const Vec3 facing = _def.isLevel ? Axis::Up : Normalized(viewpoint.Position() - joint.position);
    const Vec3 across = Normalized(glm::cross(facing, ahead - behind));

    const auto secondsLeft = static_cast<float>(joint.time + _def.lifetime - Time::Now());
    // With a lifetime of 2 and a fade of 0.5 seconds, a joint aged 1.75 has 0.25 left and half its
    // strength.
    const float strength = Clamp01(secondsLeft / _def.fadeSeconds);
    const float width = joint.width * (_def.tapers ? strength : 1);
    // The first row of a stroke is transparent, so the band has no hard edge there.
    const float alpha = IsJoined(index) ? strength : 0;
    for (const RibbonRail& rail : _def.rails) {
        mesh.vertices.push_back({.position = joint.position + across * rail.offset * width,
                                 .normal = facing - across * rail.slope,
                                 .color = rail.color.WithAlpha(rail.color.a * alpha)});
    }
}

}  // namespace brisquel
