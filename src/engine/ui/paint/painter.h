#pragma once

#include <memory>
#include <optional>

#include "engine/ui/paint/atlas.h"
#include "engine/ui/paint/canvas_mesh.h"

namespace brisquel {

class Sprite;

/// From the top of a shape to its bottom.
struct Gradient {
    Gradient(Color color) : top(color), bottom(color) {}
    Gradient(Color top, Color bottom) : top(top), bottom(bottom) {}

    Gradient Part(float fromBottom, float toTop) const {
        return {Mix(bottom, top, toTop), Mix(bottom, top, fromBottom)};
    }

    Color top;
    Color bottom;
};

/// Turns shapes into the triangles of a mesh. It is a small value: each way of changing it gives a new painter.
/// Masks and fills cut the triangles themselves, so neither of them ends a batch or needs a costlier shader.
class Painter {
public:
    /// In world space, over the play area.
    Painter(CanvasMesh& mesh, Atlas& atlas);

    /// In the space that this matrix takes to the world.
    Painter Placed(const Mat4& toWorld) const;
    Painter Faded(float alpha) const;
    Painter Greyed() const;
    /// Paints silhouettes, as light of this colour added to what is there.
    Painter Glowing(Color light) const;
    /// Keeps the side of the line through `point` that `inward` faces. The edge fades over `softness`.
    Painter Cut(Vec2 point, Vec2 inward, float softness = 0) const;
    Painter Within(const Area& area, float cornerRadius = 0) const;

    /// False when nothing in the area can be seen.
    bool Reaches(const Area& area) const;
    /// The side of a real pixel, in local units.
    float PixelSize() const { return _pixelSize; }
    /// The pixels for each local unit at which to make pictures. It changes in steps, so that a scale tween reuses
    /// them.
    float RasterScale() const { return _rasterScale; }
    /// The nearest area with its sides between pixels; the same one under a scale or a turn.
    Area Snap(const Area& area) const;
    Atlas& GetAtlas() const { return *_atlas; }
    Patch PatchOf(const Sprite& sprite, Pixels size) const;

    void Fill(const Area& area, const Gradient& colors) const;
    void Quad(const Area& area, const Patch& patch, const Gradient& colors) const;
    /// `borders` of a patch that is `patchSize` large keep their size.
    void Sliced(const Area& area, const Patch& patch, Vec2 patchSize, const Insets& borders,
                const Gradient& colors) const;

private:
    /// A half plane in world space, and those that were cut before it.
    struct Edge {
        Vec2 inward;
        float offset;
        float softness;
        std::shared_ptr<const Edge> outer;

        float DepthOf(Vec2 point) const { return glm::dot(inward, point) - offset; }
    };

    Vec2 ToWorld(Vec2 point) const { return _origin + _axes * point; }
    Color Shade(Color color) const;
    void Emit(Polygon polygon, const Edge* edge, const Texture* texture) const;

    CanvasMesh* _mesh;
    Atlas* _atlas;
    glm::mat2 _axes{1};
    Vec2 _origin;
    /// What the origin lost by being moved onto the pixel grid.
    Vec2 _roundedOff;
    float _pixelSize;
    float _rasterScale;
    bool _isOnGrid = true;
    float _alpha = 1;
    bool _isGrey = false;
    std::optional<Color> _glow;
    std::shared_ptr<const Edge> _edge;
};

}  // namespace brisquel
