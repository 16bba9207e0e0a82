#pragma once

#include "engine/render/program.h"
#include "engine/ui/paint/atlas.h"
#include "engine/ui/paint/canvas_mesh.h"

namespace brisquel {

/// Draws the canvases. Painting comes before the world is drawn, so that a world which is covered can be left out.
class CanvasRenderer {
public:
    /// Works out this frame's triangles.
    void Paint();
    bool CoversScreen() const;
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
