/*
 * Places a mesh's bounds in the world, and copies a renderer to another object with the mesh
 * shared and the material duplicated.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/object.h"

namespace brisquel {

Bounds MeshRenderer::WorldBounds() const {
    return _mesh ? _mesh->GetBounds().Transformed(GetObject().WorldMatrix()) : Bounds();
}

void MeshRenderer::CopyVisualTo(Object& copy) const {
    auto& renderer = copy.Add<MeshRenderer>(_mesh, _material);
    renderer.SetCastsShadow(_castsShadow);
    renderer.SetEnabled(IsEnabled());
}

}  // namespace brisquel
