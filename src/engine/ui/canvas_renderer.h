#pragma once

#include "engine/render/program.h"
#include "engine/render/screen.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/paint/canvas_mesh.h"

namespace brisquel {

/// Draws the canvases. Painting comes before the world is drawn, so that a world which is covered can be left out.
class CanvasRenderer {
public:
    /// Works out this frame's triangles.
    void Paint();
    /// The largest part of the play area, in pixels from its bottom left, that this frame paints over with opaque
    /// colour. All of it when the interface hides the world.
    PixelRect Hidden() const;
    /// Over the play area of the bound screen.
    void Draw();

private:
    Atlas _atlas;
    CanvasMesh _mesh;
    gl::Geometry _geometry;
    gl::Program _plain{"canvas"};
    gl::Program _textured{"canvas", {"TEXTURED"}};
};

}  // namespace brisquel
