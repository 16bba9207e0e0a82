#pragma once

#include <functional>
#include <map>

#include "engine/render/draw_list.h"
#include "engine/render/program.h"

namespace brisquel {

/// Draws the items of a draw list into the bound target, a batch a call.
class MeshPass {
public:
    using Items = std::span<const DrawList::Item>;
    /// Sets the uniforms that hold for a whole picture.
    using Setup = std::function<void(gl::Program&)>;

    void DrawShaded(Items items, const Setup& setup);
    void DrawBlended(const DrawList& list, const Setup& setup);
    /// Only the depth of the opaque items.
    void DrawDepth(const DrawList& list);

private:
    /// `isShapeOnly` binds the meshes' positions alone, for a program that reads nothing else of a vertex.
    void DrawBatches(Items items, const std::function<void(const Material&)>& prepare, bool isShapeOnly = false);
    void UploadInstances(Items items);
    void PointAtInstance(std::size_t index);
    gl::Program& ProgramFor(const Material& material);

    std::map<std::array<bool, 3>, gl::Program> _programs;
    gl::Program _depthProgram{"depth"};
    gl::Handle _instances{gl::Handle::Buffer};
    gl::Geometry _generated;
};

}  // namespace brisquel
