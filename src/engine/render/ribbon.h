#pragma once

#include <deque>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/listed_component.h"

namespace brisquel {

class Viewpoint;

/// One of the lines that run along a ribbon.
struct RibbonRail {
    /// Across the ribbon, in widths: its edges are usually at -0.5 and 0.5.
    float offset = 0;
    Color color;
    /// Shades the rail as if the surface rose by this much for each unit towards higher offsets.
    float slope = 0;
};

struct RibbonDef {
    /// At least two, by rising offset.
    std::vector<RibbonRail> rails = {{-0.5f}, {0.5f}};
    Material material{.isLit = false, .blend = Blend::Transparent, .isTwoSided = true};
    float width = 1;
    /// How long each stretch lasts, in seconds.
    float lifetime = 1;
    /// The last part of that time, over which it fades.
    float fadeSeconds = 1;
    /// Whether it narrows as it fades.
    bool tapers = false;
    /// The distance between its joints.
    float spacing = 0.3f;
    /// Lies level, like a track in snow; otherwise it turns its face to the camera.
    bool isLevel = false;
};

/// A band that its object leaves behind in the world as it moves. A leap of the object breaks the band.
class Ribbon : public ListedComponent<Ribbon> {
public:
    explicit Ribbon(RibbonDef def = {}) : _def(std::move(def)) {}

    const RibbonDef& Def() const { return _def; }
    /// For what is laid from now on.
    void SetWidth(float width) { _def.width = width; }
    /// While off, nothing is added, and what lies there fades as usual.
    void SetDrawing(bool isDrawing) { _isDrawing = isDrawing; }

    /// Adds the stretches in view, in world space.
    void AppendGeometry(const Viewpoint& viewpoint, MeshData& mesh) const;

protected:
    void OnDisable() override;

private:
    struct Joint {
        Vec3 position;
        float width;
        double time;
        /// Not joined to the one before.
        bool isStart;
    };

    void LateUpdate() override;
    void Extend();
    bool IsJoined(std::size_t index) const { return index > 0 && index < _joints.size() && !_joints[index].isStart; }
    void AppendRow(std::size_t index, const Viewpoint& viewpoint, MeshData& mesh) const;

    RibbonDef _def;
    std::deque<Joint> _joints;
    bool _isDrawing = true;
    bool _wasDrawing = false;
};

}  // namespace brisquel
